/*
 * Runs a screen with one gift chest, from choosing the reward to reporting the claim. Initialize
 * picks the reward and shows the video button; its success opens the chest, and after a fixed
 * delay OnChestOpened either plays the icon's sequence, which ends with the claim button, or shows
 * the unlock popup. Both ways lead to ClaimButton_OnClick. isReceived carries the outcome to
 * HideScreen, which passes it to the settings.
 */
#include "rewards/chests/ui_screen_single_chest.h"

#include "engine/particles/particle_system.h"
#include "engine/tween/tween.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/text/text.h"
#include "framework/extensions/scene_object_extension.h"
#include "rewards/chests/chest_animator.h"
#include "rewards/pool/rewards_pool.h"
#include "rewards/unlock/popup_unlock_settings.h"
#include "ui/core/ui_manager.h"
#include "ui/widgets/ads/rewarded_video_buttons.h"
#include "ui/widgets/dynamic/dynamic_element.h"

namespace Kestro::Gui {

using Modules::General::AdActionResultType;
using Modules::General::RewardedVideoShowingAdsState;

void UiScreenSingleChest::OnCreated() {
    UiScreen::OnCreated();
    // Built once with the screen and reused by each Initialize.
    const Ref<SceneObject> chest = Instantiate(chestModel, chestRoot);
    // Drawn by the screen's camera, like the screen itself.
    Modules::General::SceneObjectExtension::SetLayerRecursively(chest, chestRoot->GetObject()->Layer());
    chestAnimator = chest->GetComponentInChildren<Gui::ChestAnimator>(true);
}

void UiScreenSingleChest::Initialize(const Modules::UiKit::ScreenSettings& screenSettings,
                                     const Modules::UiKit::StateEvents& stateEvents) {
    UiScreen::Initialize(screenSettings, stateEvents);
    if (!screenSettings) throw ArgumentError("The single chest needs its settings");
    settings = Modules::UiKit::SettingsAs<ISingleChestSettings>(screenSettings);
    isReceived = false;
    currentReward = Reward::CreateFromPool(RewardsPoolSlot, settings->RewardPoolLists(),
                                           settings->ShouldSkipReservedReward(), settings->ShouldReserveReward());
    if (!currentReward) {
        currentReward = settings->GetCurrencyForReward();
        rewardAmountText->SetText(std::to_string(currentReward->Amount));
    }
    // An amount of 1 shows no number; 2 or more does.
    rewardAmountText->GetObject()->SetActive(currentReward->Amount > 1);
    rewardPanel->SetActive(false);
    rewardButton->Initialize(settings->Placement());
    giftImage->SetSprite(currentReward->Icon());
    rewardIcon->SetSprite(currentReward->Icon());
    SetState(State::AdsClaim);
}

// Without the unlock popup, the claim panel is on in both AdsClaim and Claim, and only the button
// changes. With the popup the panel stays off, as hiding the popup does the claiming.
void UiScreenSingleChest::SetState(State state) {
    rewardButton->GetObject()->SetActive(state == State::AdsClaim);
    claimButton->GetObject()->SetActive(state == State::Claim);
    giftClaimPanel->SetActive(state != State::Gifts && !settings->ShouldUseUnlockPopup());
    if (state != State::Gifts) giftOpenConfetti->SetActive(true);
}

void UiScreenSingleChest::RewardedVideoButton_OnRewardedVideoButtonShow(RewardedVideoShowingAdsState,
                                                                        AdActionResultType result, float) {
    if (result != AdActionResultType::Success) return;
    // Hidden at once, so a second video cannot be started from it while the chest opens.
    rewardButton->GetObject()->SetActive(false);
    chestAnimator->Open();
    settings->OnGiftOpenStart();
    openChestSoundSettings.Play();
    Tween::DelayedCall(this, openDuration, [this] { OnChestOpened(); }).SetTarget(this);
}

void UiScreenSingleChest::OnChestOpened() {
    for (const Ref<ParticleSystem>& particles : chestParticleSystems) {
        particles->Clear();
        particles->Play();
    }
    if (!settings->ShouldUseUnlockPopup()) return PlayRewardSequence();
    auto popupSettings = std::make_shared<PopupUnlockSettings>();
    popupSettings->RewardAmount = currentReward->Amount;
    popupSettings->RewardObject = currentReward->PreviewObject();
    if (!popupSettings->RewardObject) popupSettings->RewardSprite = currentReward->Icon();
    // Hiding the popup counts as pressing the claim button, so this way never enters the Claim
    // state.
    popupSettings->OnScreenHide = {this, &UiScreenSingleChest::ClaimButton_OnClick};
    CreatePopupUnlock(popupSettings);
}

void UiScreenSingleChest::PlayRewardSequence() {
    rewardPanel->SetActive(true);
    const Ref<Transform> icon = rewardIcon->GetTransform();
    icon->SetLocalScale(Vector3(0));
    // Taken before the jumps start, so that both are measured from the resting height.
    const float y0 = icon->LocalPosition().y;
    // Each of the two loops takes half the duration: with an offset of 100 and 0.4 seconds, the
    // icon rises for 0.2 and the yoyo loop brings it back to y0 in another 0.2.
    const auto jump = [&](float offset, float duration) {
        return Tween::LocalPosition(this, icon, Coordinate::Y, y0 + offset, duration * 0.5f)
            .SetEase(iconJumpCurve)
            .SetLoops(2, LoopType::Yoyo);
    };
    const Sequence sequence = Tween::NewSequence(this);
    sequence.SetTarget(this);
    // With the default times the icon grows from 0 to 0.1 seconds, jumps from 0.1 to 0.5 and again
    // from 0.5 to 0.9. The idle animation starts then, and the claim button follows 0.5 later, at
    // 1.4.
    sequence.Insert(0, Tween::Scale(this, icon, 1, iconScaleDuration))
        .Insert(iconJumpDelay, jump(iconFirstJumpOffset, iconFirstJumpDuration))
        .Insert(iconJumpDelay + iconFirstJumpDuration, jump(iconSecondJumpOffset, iconSecondJumpDuration))
        .AppendCallback([this] {
            if (iconIdleAnimation) iconIdleAnimation->StartAnimationFromStartValue();
        })
        .AppendInterval(shineScaleDelay)
        .OnComplete([this] { SetState(State::Claim); });
}

void UiScreenSingleChest::ClaimButton_OnClick() {
    // Only content is marked in the pool; a currency reward is reported to the settings alone.
    if (currentReward->Type == RewardType::Content) RewardsPool::Service()->MarkAsReceived(currentReward->Id);
    settings->OnClaimedCallback(currentReward);
    // Must come before HideScreen, which passes the flag on to the settings.
    isReceived = true;
    HideScreen("get");
}

void UiScreenSingleChest::RewardedVideoButton_OnSkipButtonClick() {
    isReceived = false;
    HideScreen("close");
}

void UiScreenSingleChest::HideScreen(const std::string& result) {
    GetUiManager()->Hide(ItemType(), result);
    settings->OnScreenHide(isReceived);
}

void UiScreenSingleChest::CreatePopupUnlock(const Modules::UiKit::ScreenSettings& popupSettings) {
    GetUiManager()->Show("Unlock", "unlock_by_single_chest", popupSettings, nullptr);
}

void UiScreenSingleChest::OnActivated() {
    UiScreen::OnActivated();
    clicks.Add(claimButton, {this, &UiScreenSingleChest::ClaimButton_OnClick});
    rewardButton->OnSkipButtonClick.Add(this, &UiScreenSingleChest::RewardedVideoButton_OnSkipButtonClick);
    rewardButton->OnRewardedVideoButtonShow.Add(this,
                                                &UiScreenSingleChest::RewardedVideoButton_OnRewardedVideoButtonShow);
    shineSystem->Play();
}

void UiScreenSingleChest::OnDeactivated() {
    UiScreen::OnDeactivated();
    // Mirrors OnActivated, so that activating the screen again does not register a listener twice.
    clicks.Clear();
    rewardButton->OnSkipButtonClick.RemoveAll(this);
    rewardButton->OnRewardedVideoButtonShow.RemoveAll(this);
}

void UiScreenSingleChest::OnDestroyed() {
    // Stops the opening delay and the reward sequence, whose callbacks use this screen.
    Tween::KillByTarget(this);
    UiScreen::OnDestroyed();
}

}  // namespace Kestro::Gui
