/*
 * Runs a board of chests that are opened with keys, from the entrance animation to the automatic
 * hide. Initialize builds the chests and the prize list, and a click spends a key and hands the
 * next prize to the tapped chest. Once that chest is open, OnChestOpened claims the prize, and the
 * best prize also goes through the unlock popup. UpdatePanels is the shared step after such
 * changes: it reads the key count again, switches the keys panel and the video offer, and decides
 * whether the screen can hide.
 */
#include "rewards/chests/ui_screen_chest_room.h"

#include "engine/tween/tween.h"
#include "engine/ui/canvas/canvas_group.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/image.h"
#include "framework/extensions/scene_object_extension.h"
#include "framework/logging/custom_debug.h"
#include "rewards/chests/chest_animator.h"
#include "rewards/chests/chest_item.h"
#include "rewards/chests/keys_panel.h"
#include "rewards/pool/rewards_pool.h"
#include "rewards/unlock/popup_unlock_settings.h"
#include "ui/core/ui_manager.h"
#include "ui/widgets/ads/rewarded_video_buttons.h"
#include "ui/widgets/money/money_widget.h"

namespace Kestro::Gui {

using Modules::General::AdActionResultType;
using Modules::General::CustomDebug;

namespace {

// One fewer than chestsCount: 8 coins and the best prize fill 9 chests.
constexpr std::size_t coinPrizesCount = 8;

bool IsValidCoinPrizes(const std::vector<RewardPtr>& prizes) {
    return prizes.size() == coinPrizesCount &&
           std::ranges::all_of(prizes, [](const RewardPtr& prize) { return prize && prize->Icon(); });
}

}  // namespace

void UiScreenChestRoom::Initialize(const Modules::UiKit::ScreenSettings& screenSettings,
                                   const Modules::UiKit::StateEvents& stateEvents) {
    UiScreen::Initialize(screenSettings, stateEvents);
    canBeClosed = false;
    if (!screenSettings) throw ArgumentError("The chest room needs its settings");
    settings = Modules::UiKit::SettingsAs<IChestRoomSettings>(screenSettings);
    openedChests = 0;
    inInterstitialProgress = alreadyClosing = false;
    chests.clear();
    moneyWidget->Initialize(settings->GetMoney());
    CreateChests();
    UpdatePanels();
    PreparePrizes();
    bestPrizeIcon->SetSprite(bestPrize->Icon());
    // UpdatePanels may have just shown the panel. It is hidden for the entrance, and the
    // UpdatePanels call at the end of PlayAppearance finds it inactive and shows it if there are
    // keys.
    keysPanel->GetObject()->SetActive(false);
    PlayAppearance();
}

void UiScreenChestRoom::CreateChests() {
    for (int i = 0; i < chestsCount; ++i) {
        chests.push_back(Instantiate(chestItem, chestTransform));
        // Drawn by the screen's camera, like the screen itself.
        Modules::General::SceneObjectExtension::SetLayerRecursively(chests.back()->GetObject(),
                                                                    chestTransform->GetObject()->Layer());
    }
    for (int i = 0; i < chestsCount; ++i) {
        const Ref<ChestItem>& chest = chests[static_cast<std::size_t>(i)];
        chest->Initialize();
        chest->ChestAnimator()->GetObject()->SetActive(false);
        // i is captured by value and equals the chest's place in chests.
        chest->GetButton()->Clicked.Add(this, [this, i] { OnChestClicked(i); });
    }
}

void UiScreenChestRoom::PreparePrizes() {
    const std::vector<RewardPtr> coins = settings->CurrencyRewards();
    // Bad data is only logged. Nulls are dropped below, and the screen goes on with the coins that
    // remain.
    if (!IsValidCoinPrizes(coins)) {
        CustomDebug::LogError("Settings are empty or have incorrect setup! Check UiScreenChestRoom chestPrizes list!",
                              this);
    }
    chestScreenItems = coins;
    std::erase(chestScreenItems, nullptr);
    bestPrize = Reward::CreateFromPool(RewardsPoolSlot, settings->RewardsPoolLists(),
                                       settings->ShouldSkipReservedReward(), settings->ShouldReserveReward());
    if (!bestPrize) bestPrize = settings->GetCurrencyForBestReward();
    // Shuffles from the end: with 8 coins, n = 8 swaps index 7 with a random one, then n = 7 swaps
    // index 6, down to n = 2. The best prize goes in afterwards, so the shuffle cannot move it
    // from its place.
    for (auto n = static_cast<int>(chestScreenItems.size()); n >= 2; --n) {
        std::swap(chestScreenItems[static_cast<std::size_t>(n - 1)],
                  chestScreenItems[static_cast<std::size_t>(Random::Range(0, n))]);
    }
    // The data promises a place among the coins; a wrong one must not reach past them.
    const int place = std::clamp(settings->BestPrizeOpenIndex(), 0, static_cast<int>(chestScreenItems.size()));
    chestScreenItems.insert(chestScreenItems.begin() + place, bestPrize);
}

void UiScreenChestRoom::PlayAppearance() {
    const Sequence sequence = Tween::NewSequence(this);
    sequence.SetTarget(this);
    auto appeared = std::make_shared<std::size_t>(0);
    for (std::size_t i = 0; i < chests.size(); ++i) {
        chests[i]->TurnOffButtonUntilAnimationEvent();
        sequence.InsertCallback(chestsAppearanceOffset * static_cast<float>(i), [this, appeared] {
            // The callbacks share one counter, so each shows the next chest in line. With an
            // offset of 0.1, chest 0 appears at once and chest 8 after 0.8 seconds.
            const std::size_t next = (*appeared)++;
            if (next < chests.size() && chests[next]) chests[next]->ChestAnimator()->GetObject()->SetActive(true);
        });
    }
    sequence.AppendCallback([this] { UpdatePanels(); });
}

// The panels are not updated here; that waits for the end of the opening, so spending the last key
// does not bring up the video offer at once.
void UiScreenChestRoom::OnChestClicked(int chestIndex) {
    const Ref<ChestItem>& chest = chests.at(static_cast<std::size_t>(chestIndex));
    if (chest->State() != ChestItemState::Closed) return;
    // Short coin data leaves fewer prizes than chests.
    if (openedChests >= static_cast<int>(chestScreenItems.size())) return;
    if (settings->GetKeys() <= 0) return TryToShowInterstitialForKeys(chestIndex);
    settings->AddKeys(-1);
    keysPanel->TryHideLastKey();
    OpenChest(chestIndex);
}

void UiScreenChestRoom::TryToShowInterstitialForKeys(int) {
    if (!inInterstitialProgress) inInterstitialProgress = true;
}

// The prize follows the order of opening, not chestIndex: if chest 7 is tapped first, it gets
// prize 0. The count rises at once, so a second chest tapped during the animation takes prize 1,
// and the lambda keeps its own prize until its chest is open.
void UiScreenChestRoom::OpenChest(int chestIndex) {
    const RewardPtr prize = chestScreenItems.at(static_cast<std::size_t>(openedChests));
    openChestSoundSettings.Play();
    chests.at(static_cast<std::size_t>(chestIndex))
        ->Open(prize->Icon(), {this, [this, prize] { OnChestOpened(prize); }}, prize->Amount);
    ++openedChests;
}

void UiScreenChestRoom::OnChestOpened(const RewardPtr& prize) {
    settings->OnClaimedCallback(prize);
    moneyWidget->Initialize(settings->GetMoney());
    // This compares pointers, so a coin prize with equal content is not taken for the best one.
    // The branch returns without UpdatePanels, which OnUnlockPopupHidden calls instead.
    if (prize == bestPrize) {
        if (prize->Type == RewardType::Content) RewardsPool::Service()->MarkAsReceived(prize->Id);
        auto popupSettings = std::make_shared<PopupUnlockSettings>();
        popupSettings->RewardAmount = prize->Amount;
        popupSettings->RewardObject = prize->PreviewObject();
        if (!popupSettings->RewardObject) popupSettings->RewardSprite = prize->Icon();
        popupSettings->OnScreenHide = {this, &UiScreenChestRoom::OnUnlockPopupHidden};
        return CreatePopupUnlock(popupSettings);
    }
    // With several chests opening at once, the panels wait for the last of them.
    if (std::ranges::none_of(chests, [](const Ref<ChestItem>& chest) { return chest && chest->IsOpening(); })) {
        UpdatePanels();
    }
}

// The only place that lets the screen hide by itself. If the best prize is opened fourth, the
// screen still waits for the ninth chest; if it is opened ninth, this call starts the hide.
void UiScreenChestRoom::OnUnlockPopupHidden() {
    canBeClosed = true;
    UpdatePanels();
}

void UiScreenChestRoom::CreatePopupUnlock(const Modules::UiKit::ScreenSettings& popupSettings) {
    GetUiManager()->Show("Unlock", "unlock_in_chest_room", popupSettings, nullptr);
}

void UiScreenChestRoom::UpdatePanels() {
    const int keys = settings->GetKeys();
    UpdateKeysPanel(keys);
    UpdateOffer(keys);
    if (alreadyClosing || openedChests != chestsCount || !canBeClosed) return;
    // Keeps later calls from scheduling a second hide.
    alreadyClosing = true;
    buttonsRoot->SetActive(false);
    Tween::DelayedCall(this, screenAutomaticHideDuration, [this] { HideScreen("opened"); }).SetTarget(this);
}

// Acts only when the panel's active state disagrees with the key count. Going from 3 keys to 2
// changes nothing here, as OnChestClicked tells the panel about a spent key.
void UiScreenChestRoom::UpdateKeysPanel(int keys) {
    const Ref<SceneObject> panel = keysPanel->GetObject();
    if (keys > 0 && !panel->ActiveSelf()) {
        panel->SetActive(true);
        keysPanel->Show(keys, nullptr);
        keysShowSoundSettings.Play();
    } else if (keys <= 0 && panel->ActiveSelf()) {
        keysPanel->Hide({this, [panel] { panel->SetActive(false); }});
    }
}

void UiScreenChestRoom::UpdateOffer(int keys) {
    // Read before SetActive, so the delay and the fade run only when the offer newly appears. A
    // call during the offer just initializes the video button again.
    const bool wasActive = buttonsRoot->ActiveSelf();
    const bool offer = keys <= 0 && openedChests != chestsCount;
    buttonsRoot->SetActive(offer);
    if (!offer) return;
    rewardVideoAdvertisingButton->Initialize(videoPlacement);
    if (wasActive) return;
    noThanksGroup->SetAlpha(0);
    Tween::DelayedCall(this, noThanksDelay, [this] { NoThanksButtonAppearance(); }).SetTarget(this);
}

void UiScreenChestRoom::NoThanksButtonAppearance() {
    Tween::Fade(this, noThanksGroup, 1, noThanksFadeDuration).SetTarget(this);
}

void UiScreenChestRoom::RewardVideoButton_OnRewardedVideoButtonShow(AdActionResultType result) {
    if (result != AdActionResultType::Success) return;
    settings->AddKeys(MaxKeysValue);
    UpdatePanels();
}

void UiScreenChestRoom::RewardVideoButton_OnSkipButtonClick() {
    rewardVideoAdvertisingButton->StopRewardRequest();
    HideScreen("close");
}

void UiScreenChestRoom::HideScreen(const std::string& result) {
    for (const Ref<ChestItem>& chest : chests) {
        if (chest) Destroy(chest->GetObject());
    }
    GetUiManager()->Hide(ItemType(), result);
    settings->OnScreenHide();
}

void UiScreenChestRoom::OnActivated() {
    UiScreen::OnActivated();
    rewardVideoAdvertisingButton->OnSkipButtonClick.Add(this, &UiScreenChestRoom::RewardVideoButton_OnSkipButtonClick);
    rewardVideoAdvertisingButton->OnRewardedVideoButtonShow.Add(
        this, &UiScreenChestRoom::RewardVideoButton_OnRewardedVideoButtonShow);
}

void UiScreenChestRoom::OnDeactivated() {
    UiScreen::OnDeactivated();
    rewardVideoAdvertisingButton->OnSkipButtonClick.RemoveAll(this);
    rewardVideoAdvertisingButton->OnRewardedVideoButtonShow.RemoveAll(this);
    for (const Ref<ChestItem>& chest : chests) {
        // These clicks were added by CreateChests, not by OnActivated, so only a new Initialize
        // adds them again.
        if (chest) chest->GetButton()->Clicked.RemoveAll(this);
    }
}

void UiScreenChestRoom::OnDestroyed() {
    UiScreen::OnDestroyed();
    // Each tween of this screen has it as the target, so no delayed callback that captured this
    // runs after it is gone.
    Tween::KillByTarget(this);
}

}  // namespace Kestro::Gui
