#pragma once

#include "ui/widgets/ads/single_rewarded_video_button.h"

namespace Modules::UiKit {

/// A rewarded-video button with an optional skip button.
class BaseRewardVideoButton : public SingleRewardedVideoButton {
public:
    void SetInteractable(bool isOn) override;

    Event<> OnSkipButtonClick;

protected:
    void OnActivated() override;
    void SkipButton_OnClick();

    Ref<Button> skipButton;

    AUTHORED_FIELDS(BaseRewardVideoButton, SingleRewardedVideoButton, skipButton);
};

/// Offers the video, the reward for free, or nothing, as its placement's settings say.
class RewardedVideoButton : public BaseRewardVideoButton {
public:
    void Initialize(const std::string& buttonPlacement) override;
    void SetInteractable(bool isOn) override;
    void ResetButtonCondition() override;

    bool IsFreeReward() const { return placementSettings.showAdsState == RewardedVideoShowingAdsState::FreeReward; }

    /// Passes the placement's reward last.
    Event<RewardedVideoShowingAdsState, AdActionResultType, float> OnRewardedVideoButtonShow;

protected:
    void OnActivated() override;
    void OnRewardedVideoShow(AdActionResultType type) override;
    virtual void FreeRewardButton_OnClick();

    bool IsRewarded() const { return placementSettings.showAdsState == RewardedVideoShowingAdsState::Rewarded; }

    Ref<Button> freeRewardButton;
    Ref<SceneObject> rewardButtonComponent;
    Ref<SceneObject> secondaryButtonComponent;
    Ref<SceneObject> freeRewardButtonComponent;
    General::RewardedVideoPlacementSettings placementSettings;

    AUTHORED_FIELDS(RewardedVideoButton, BaseRewardVideoButton, freeRewardButton, rewardButtonComponent,
                    secondaryButtonComponent, freeRewardButtonComponent);
};

/// Shows a second skip button in place of the offer when its placement has none.
class CompositeRewardedVideoButton : public RewardedVideoButton {
public:
    void SetInteractable(bool isOn) override;
    void ResetButtonCondition() override;

protected:
    void OnActivated() override;

    Ref<Button> compositeSkipButton;
    Ref<SceneObject> compositeSkipButtonComponent;

    AUTHORED_FIELDS(CompositeRewardedVideoButton, RewardedVideoButton, compositeSkipButton,
                    compositeSkipButtonComponent);
};

/// Always offers the video, whatever its placement's settings.
class RewardedVideoAdvertisingButton : public BaseRewardVideoButton {
public:
    /// The loader stays until the next reset.
    void StopRewardRequest() { isTimerStarted = false; }

    Event<AdActionResultType> OnRewardedVideoButtonShow;

protected:
    void OnRewardedVideoShow(AdActionResultType type) override;

    AUTHORED_FIELDS(RewardedVideoAdvertisingButton, BaseRewardVideoButton);
};

}  // namespace Modules::UiKit
