/*
 * Declares the screen's states, the steps that a derived screen can override, and the authored
 * parts and timings. A State value goes through SetState, which switches objects on and off and
 * does not store it. The reward, the settings and isReceived are what one showing keeps between
 * calls, and Initialize sets them anew.
 */
#pragma once

#include "engine/particles/particle_system.h"
#include "engine/ui/canvas/canvas.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/text/text.h"
#include "rewards/chests/chest_animator.h"
#include "rewards/chests/single_chest_settings.h"
#include "ui/core/ui_base_item.h"
#include "ui/sound/ui_sound_settings.h"
#include "ui/widgets/ads/rewarded_video_buttons.h"
#include "ui/widgets/buttons/click_listeners.h"
#include "ui/widgets/dynamic/dynamic_element.h"

namespace Kestro::Gui {

/// One gift chest that opens for a video or for free, as its placement says; the gift is then claimed.
class UiScreenSingleChest : public Modules::UiKit::UiScreen {
public:
    // Initialize enters AdsClaim, and the end of the reward sequence enters Claim.
    enum class State { None = 0, Gifts = 1, AdsClaim = 2, Claim = 3 };

    static constexpr const char* RewardsPoolSlot = "single_chest";

    void Initialize(const Modules::UiKit::ScreenSettings& settings,
                    const Modules::UiKit::StateEvents& stateEvents) override;

protected:
    void OnCreated() override;
    void OnDestroyed() override;
    void OnActivated() override;
    void OnDeactivated() override;

    virtual void SetState(State state);
    virtual void HideScreen(const std::string& result);
    virtual void ClaimButton_OnClick();
    virtual void RewardedVideoButton_OnSkipButtonClick();
    // This implementation reads only result; anything but success leaves the screen as it was.
    virtual void RewardedVideoButton_OnRewardedVideoButtonShow(Modules::General::RewardedVideoShowingAdsState state,
                                                               Modules::General::AdActionResultType result,
                                                               float reward);
    virtual void CreatePopupUnlock(const Modules::UiKit::ScreenSettings& settings);

    const Ref<Modules::UiKit::RewardedVideoButton>& RewardButton() const { return rewardButton; }
    const RewardPtr& CurrentReward() const { return currentReward; }

private:
    // Seconds from the start of the chest's animation to the reward. It is a constant, not an
    // authored field, so an animation of another length needs a change here.
    static constexpr float openDuration = 1;

    void OnChestOpened();
    void PlayRewardSequence();

    Ref<Modules::UiKit::RewardedVideoButton> rewardButton;
    Ref<SceneObject> giftClaimPanel;
    Ref<Button> claimButton;
    Ref<Image> giftImage;
    Ref<SceneObject> giftOpenConfetti;
    std::vector<Ref<ParticleSystem>> chestParticleSystems;
    Ref<ParticleSystem> shineSystem;
    Ref<SceneObject> rewardPanel;
    Ref<Image> rewardIcon;
    Ref<Text> rewardAmountText;
    // May be empty; the reward sequence checks it before starting it.
    Ref<Modules::UiKit::DynamicElement> iconIdleAnimation;
    // Prototype that OnCreated clones under chestRoot; chestAnimator is found in the clone.
    Ref<SceneObject> chestModel;
    Ref<Transform> chestRoot;
    Modules::UiKit::SoundSettings openChestSoundSettings;
    Ref<Text> headerText;  ///< Authored; the screen leaves it as it is.
    // Seconds between the start of the icon's idle animation and the claim button.
    float shineScaleDelay = 0.5f;
    Curve iconJumpCurve;
    float iconFirstJumpOffset = 100;
    float iconSecondJumpOffset = 50;
    // For the whole jump, up and down.
    float iconFirstJumpDuration = 0.4f;
    float iconSecondJumpDuration = 0.4f;
    // Counted from the start of the sequence, like the scaling, so a delay below iconScaleDuration
    // lets the jump begin while the icon still grows.
    float iconJumpDelay = 0.1f;
    float iconScaleDuration = 0.1f;

    Ref<Gui::ChestAnimator> chestAnimator;
    RewardPtr currentReward;
    // Tells the settings whether the hide followed a claim or a skip.
    bool isReceived = false;
    std::shared_ptr<ISingleChestSettings> settings;
    Modules::UiKit::ClickListeners clicks;

    AUTHORED_FIELDS(UiScreenSingleChest, UiScreen, rewardButton, giftClaimPanel, claimButton, giftImage,
                    giftOpenConfetti, chestParticleSystems, shineSystem, rewardPanel, rewardIcon, rewardAmountText,
                    iconIdleAnimation, chestModel, chestRoot, openChestSoundSettings, headerText, shineScaleDelay,
                    iconJumpCurve, iconFirstJumpOffset, iconSecondJumpOffset, iconFirstJumpDuration,
                    iconSecondJumpDuration, iconJumpDelay, iconScaleDuration);
};

}  // namespace Kestro::Gui
