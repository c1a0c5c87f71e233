/*
 * Builds the variants of the rewarded-video button by extending the single button's steps.
 * Overrides of OnActivated and SetInteractable call the parent first and then treat their own
 * extra buttons alike. In the placement-driven variants, showAdsState decides which parts of the
 * layout are visible. Results arrive in OnRewardedVideoShow, where the parent settles the button
 * before the variant raises its own event.
 */
#include "ui/widgets/ads/rewarded_video_buttons.h"

#include "ui/widgets/helpers/extension_methods.h"

namespace Modules::UiKit {

using ExtensionMethods::SetActiveIfSet;

void BaseRewardVideoButton::OnActivated() {
    SingleRewardedVideoButton::OnActivated();
    clicks.Add(skipButton, {this, &BaseRewardVideoButton::SkipButton_OnClick});
}

void BaseRewardVideoButton::SetInteractable(bool isOn) {
    SingleRewardedVideoButton::SetInteractable(isOn);
    if (skipButton) skipButton->SetInteractable(isOn);
}

void BaseRewardVideoButton::SkipButton_OnClick() {
    // The frame number is shared with the reward button, so a skip in the same frame as an
    // accepted tap on the video is ignored, and the other way round.
    if (_actionFrame == Time::FrameCount()) return;
    OnSkipButtonClick.Raise();
    ResetButtonCondition();
    _actionFrame = Time::FrameCount();
}

void RewardedVideoButton::OnActivated() {
    BaseRewardVideoButton::OnActivated();
    clicks.Add(freeRewardButton, {this, &RewardedVideoButton::FreeRewardButton_OnClick});
}

void RewardedVideoButton::Initialize(const std::string& buttonPlacement) {
    // Must precede the base call, which runs the virtual ResetButtonCondition, and that reads
    // these settings to choose the visible parts.
    placementSettings = AdvertisingManager()->GetPlacementSettings(buttonPlacement);
    BaseRewardVideoButton::Initialize(buttonPlacement);
}

void RewardedVideoButton::SetInteractable(bool isOn) {
    BaseRewardVideoButton::SetInteractable(isOn);
    freeRewardButton->SetInteractable(isOn);
}

void RewardedVideoButton::ResetButtonCondition() {
    // Rewarded shows the reward and secondary parts, FreeReward only the free one, and any other
    // state leaves just the secondary part.
    SetActiveIfSet(rewardButtonComponent, IsRewarded());
    SetActiveIfSet(secondaryButtonComponent, !IsFreeReward());
    SetActiveIfSet(freeRewardButtonComponent, IsFreeReward());
    BaseRewardVideoButton::ResetButtonCondition();
}

void RewardedVideoButton::OnRewardedVideoShow(AdActionResultType type) {
    BaseRewardVideoButton::OnRewardedVideoShow(type);
    // Raised for failed results too, with the same reward value, so a listener must check the type
    // before granting anything.
    OnRewardedVideoButtonShow.Raise(RewardedVideoShowingAdsState::Rewarded, type, placementSettings.reward);
}

void RewardedVideoButton::FreeRewardButton_OnClick() {
    // Requests no ad and reports success at once, so listeners can handle it like a watched video.
    OnRewardedVideoButtonShow.Raise(RewardedVideoShowingAdsState::FreeReward, AdActionResultType::Success,
                                    placementSettings.reward);
}

void CompositeRewardedVideoButton::OnActivated() {
    RewardedVideoButton::OnActivated();
    // Shares the handler of the first skip button, and with it the limit of one action per frame.
    clicks.Add(compositeSkipButton, {this, &CompositeRewardedVideoButton::SkipButton_OnClick});
}

void CompositeRewardedVideoButton::SetInteractable(bool isOn) {
    RewardedVideoButton::SetInteractable(isOn);
    compositeSkipButton->SetInteractable(isOn);
}

// Doesn't call the parent version, because here the secondary part shows only for Rewarded and the
// second skip button takes over when there is neither a video nor a free reward. The wait is reset
// in every state, the video icon only where a video is offered.
void CompositeRewardedVideoButton::ResetButtonCondition() {
    SetActiveIfSet(rewardButtonComponent, IsRewarded());
    SetActiveIfSet(secondaryButtonComponent, IsRewarded());
    SetActiveIfSet(freeRewardButtonComponent, IsFreeReward());
    SetActiveIfSet(compositeSkipButtonComponent, !IsRewarded() && !IsFreeReward());
    if (IsRewarded()) ShowVideoIcon();
    ResetWait();
}

void RewardedVideoAdvertisingButton::OnRewardedVideoShow(AdActionResultType type) {
    BaseRewardVideoButton::OnRewardedVideoShow(type);
    OnRewardedVideoButtonShow.Raise(type);
}

}  // namespace Modules::UiKit
