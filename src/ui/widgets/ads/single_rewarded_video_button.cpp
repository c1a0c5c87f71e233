/*
 * Carries a rewarded-video button through tap, request, result and, if no video is ready, a wait.
 * An accepted tap disables the button until the result comes back. An Error or NotAvailable result
 * starts the countdown, during which every frame checks for a video and requests it once
 * available. Other results bring back the ready look. isTimerStarted marks the wait, and
 * _actionFrame limits taps to one per frame.
 */
#include "ui/widgets/ads/single_rewarded_video_button.h"

#include "ui/core/ui_manager.h"

namespace Modules::UiKit {

using General::AdModule;

void SingleRewardedVideoButton::Initialize(const std::string& buttonPlacement) {
    placement = buttonPlacement;
    ResetButtonCondition();
}

void SingleRewardedVideoButton::ResetButtonCondition() {
    ShowVideoIcon();
    ResetWait();
}

void SingleRewardedVideoButton::ShowVideoIcon() {
    videoImageComponent->SetActive(true);
    counter->GetObject()->SetActive(true);
    advertisingLoaderComponent->SetActive(false);
}

void SingleRewardedVideoButton::ResetWait() {
    isTimerStarted = false;
    // The label starts one below the timer so that each digit lasts about a second: 9 stays while
    // the time runs from 10 down to 9, then 8 appears.
    currentCounterValue = ButtonLabelCounterValue;
    remainingTime = ButtonTimerValue;
    UpdateLabelValue();
}

void SingleRewardedVideoButton::Cancel() {
    // A request in progress has already cleared the flag, so cancelling then doesn't enable the
    // button early.
    if (!isTimerStarted) return;
    SetInteractable(true);
    ResetButtonCondition();
}

void SingleRewardedVideoButton::RewardButton_OnClick() {
    if (_actionFrame == Time::FrameCount() || !AdvertisingManager() || isTimerStarted) return;
    OnClick();
    // Disabled before the request, so a result delivered during the call can enable it again
    // without being overridden here.
    SetInteractable(false);
    RequestVideo();
    _actionFrame = Time::FrameCount();
}

void SingleRewardedVideoButton::RequestVideo() {
    // Ends the wait while the request is out, so the following frames don't ask again.
    isTimerStarted = false;
    AdvertisingManager()->TryShowAdByModule(AdModule::RewardedVideo, placement,
                                            {this, &SingleRewardedVideoButton::OnRewardedVideoShow});
}

void SingleRewardedVideoButton::OnRewardedVideoShow(AdActionResultType type) {
    SetInteractable(true);
    // Only these two results lead to waiting. NoInternet resets the button and opens its popup
    // instead.
    if (type == AdActionResultType::Error || type == AdActionResultType::NotAvailable) {
        if (isTimerStarted) {
            currentCounterValue = Mathf::FloorToInt(remainingTime);
        } else {
            // Leaves the remaining time as it was, so a repeated request that fails resumes the
            // countdown instead of restarting it at 10.
            StartTimerAction();
        }
        UpdateLabelValue();
    } else {
        ResetButtonCondition();
    }
    if (type == AdActionResultType::NoInternet && GetUiManager())
        GetUiManager()->PopupManager()->Show(UiPopupType::NoInternet, "rewarded_ad");
    // Raised last, when the button has already settled into its next state.
    OnRewardedVideoShown.Raise(type);
}

void SingleRewardedVideoButton::OnFrame() {
    if (!isTimerStarted) return;
    TryToShowRewardedVideo();
    // Touches the label only when the whole second drops: at 8.9 left the floor is 8, below 9, so
    // the text changes once.
    if (const int seconds = Mathf::FloorToInt(remainingTime); seconds < currentCounterValue) {
        currentCounterValue = seconds;
        UpdateLabelValue();
    }
    remainingTime -= Time::Delta();
}

void SingleRewardedVideoButton::TryToShowRewardedVideo() {
    if (AdvertisingManager() && AdvertisingManager()->IsVideoAvailable(AdModule::RewardedVideo)) RequestVideo();
}

void SingleRewardedVideoButton::StartTimerAction() {
    videoImageComponent->SetActive(false);
    advertisingLoaderComponent->SetActive(true);
    isTimerStarted = true;
}

void SingleRewardedVideoButton::UpdateLabelValue() {
    // Reached when the time falls below zero and the floor is -1. Only the counter disappears; the
    // wait and the checks for a video go on.
    if (currentCounterValue < 0) return counter->GetObject()->SetActive(false);
    counter->SetText(std::to_string(currentCounterValue));
}

Ref<General::IAdvertisingManager> SingleRewardedVideoButton::AdvertisingManager() {
    // Keeps the first manager found; while there is none, each call looks again.
    if (!advertisingManager) advertisingManager = General::Services::GetService<General::IAdvertisingManager>();
    return advertisingManager;
}

Ref<IUiManager> SingleRewardedVideoButton::GetUiManager() {
    if (!uiManager) uiManager = General::Services::GetService<IUiManager>();
    // Falls back to the UiManager instance when no UI manager is registered as a service.
    if (!uiManager) uiManager = UiManager::Instance();
    return uiManager;
}

}  // namespace Modules::UiKit
