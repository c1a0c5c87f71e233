/*
 * Plays the simulated ads on one shared overlay canvas. Each show call passes through Begin, which
 * makes its module the current one and schedules the success report; a full-screen ad then starts
 * a countdown that OnFrame advances. The close button, the hot keys and outside callers all end an
 * ad through HideAdView, which hides the view and schedules the hide event. Both reports go
 * through the scheduler with a delay of 0 and carry copies of their values.
 */
#include "advertising/simulated/advertising_editor_canvas.h"

#include "advertising/simulated/resource_instance.h"
#include "engine/ui/canvas/canvas.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/text/text.h"
#include "framework/scheduler/scheduler.h"

namespace Modules::Advertising {
namespace {

struct SharedCanvas {
    ResourceInstance<AdvertisingEditorCanvas> resource{"AdvertisingEditorCanvas"};
    // Kept beside the canvas instance, not inside it: subscribing does not load the template, and
    // listeners stay attached when the canvas is made anew.
    Event<AdModule, AdActionResultType> adHidden;
};

}  // namespace

Ref<AdvertisingEditorCanvas> AdvertisingEditorCanvas::Instance() {
    return Slot<SharedCanvas>().resource.Instance();
}

Event<AdModule, AdActionResultType>& AdvertisingEditorCanvas::OnEditorAdHide() {
    return Slot<SharedCanvas>().adHidden;
}

void AdvertisingEditorCanvas::OnCreated() {
    fullScreenAdView->SetActive(false);
    bannerView->Hide();
    canvasScaler->SetReferenceResolution(Screen::Size());
}

void AdvertisingEditorCanvas::OnActivated() {
    closeButton->Clicked.Add(this, &AdvertisingEditorCanvas::CloseButton_OnClick);
}

void AdvertisingEditorCanvas::OnDeactivated() {
    closeButton->Clicked.Remove(this, &AdvertisingEditorCanvas::CloseButton_OnClick);
}

void AdvertisingEditorCanvas::ShowBanner(TextRef placement, const CustomBannerSettings& bannerSettings,
                                         ShowCallback showCallback) {
    Begin(bannerSettings, std::move(showCallback));
    bannerView->Show(bannerSettings, placement);
}

void AdvertisingEditorCanvas::ShowInterstitial(TextRef placement, const VideoSettings& videoSettings,
                                               const AdModuleSettings& moduleSettings, ShowCallback showCallback) {
    Begin(moduleSettings, std::move(showCallback));
    // The button is hidden before the timer is set, because a delay of 0 runs the callback inside
    // ResetTimer. In the other order the button would be shown first and then stay hidden.
    ChangeCloseButtonActivity(false);
    interstitialCloseButtonTimer.ResetTimer(videoSettings.interstitialCloseButtonDelay,
                                            {this, [this] { ChangeCloseButtonActivity(true); }});
    ShowFullScreen(placement, videoSettings);
}

void AdvertisingEditorCanvas::ShowRewardedVideo(TextRef placement, const VideoSettings& videoSettings,
                                                const AdModuleSettings& moduleSettings, ShowCallback showCallback) {
    Begin(moduleSettings, std::move(showCallback));
    ChangeCloseButtonActivity(true);
    ShowFullScreen(placement, videoSettings);
}

void AdvertisingEditorCanvas::Begin(const AdModuleSettings& moduleSettings, ShowCallback showCallback) {
    // Must precede ShowFullScreen, which writes the current module's name on the label.
    currentModule = moduleSettings.ModuleType();
    moduleHotKeys.Set(currentModule, moduleSettings.hotKeys);
    const auto report = [showCallback] { showCallback(AdActionResultType::Success, 0, "", adIdentifier, {}); };
    General::Scheduler::Instance()->CallMethodWithDelay(this, {this, report}, 0);
}

void AdvertisingEditorCanvas::ShowFullScreen(TextRef placement, const VideoSettings& videoSettings) {
    shouldTimersUseUnscaledDeltaTime = videoSettings.shouldUseUnscaledDeltaTime;
    timer.ResetTimer(videoSettings.fullScreenAdDuration);
    adTypeLabel->SetText(EnumName(currentModule));
    placementLabel->SetText(placement);
    fullScreenAdView->SetActive(true);
}

void AdvertisingEditorCanvas::ChangeCloseButtonActivity(bool isActive) {
    closeButton->GetObject()->SetActive(isActive);
}

void AdvertisingEditorCanvas::OnFrame() {
    const float delta = shouldTimersUseUnscaledDeltaTime ? Time::UnscaledDelta() : Time::Delta();
    interstitialCloseButtonTimer.CustomUpdate(delta);
    timer.CustomUpdate(delta);
    // Rounded up, so 14.2 seconds left reads 15, and 0 appears only once the countdown has ended.
    countdownLabel->SetText(std::to_string(Mathf::CeilToInt(timer.RemainingTime())));
    CheckHotKeys();
}

void AdvertisingEditorCanvas::CheckHotKeys() {
    for (const AdCloseStatusHotKey& key : moduleHotKeys.GetOr(currentModule)) {
        // IsShowing is asked again for each key: after Close has hidden the view, a second key
        // pressed in the same frame reports nothing more.
        if (Input::KeyWentDown(key.hotkey) && IsShowing(currentModule)) Close(key.closeResultType);
    }
}

bool AdvertisingEditorCanvas::IsShowing(AdModule module) const {
    return (module == AdModule::Banner ? bannerView->GetObject() : fullScreenAdView)->ActiveSelf();
}

void AdvertisingEditorCanvas::CloseButton_OnClick() {
    // With a 15 second ad, a click after 6 seconds leaves 9 and reports Skip; a click once the
    // countdown is at 0 reports Success.
    Close(timer.RemainingTime() <= 0 ? AdActionResultType::Success : AdActionResultType::Skip);
}

void AdvertisingEditorCanvas::Close(AdActionResultType result) {
    HideAdView(currentModule, result);
    // Stops the countdown of an ad closed early. Callers must work out the result before Close,
    // since the remaining time is lost here.
    timer.ResetTimer(0);
}

void AdvertisingEditorCanvas::HideAdView(AdModule module, AdActionResultType result) {
    if (module == AdModule::Banner) {
        bannerView->Hide();
    } else if (module == AdModule::Interstitial || module == AdModule::RewardedVideo) {
        fullScreenAdView->SetActive(false);
    } else {
        // None or an unknown module ends here, so no hide event follows.
        return General::CustomDebug::LogError("Try to hide advertising with unknown type!");
    }
    // Module and result are captured by value, so a show call made before the event is raised
    // cannot change what it reports. The event follows even if the view was already hidden.
    General::Scheduler::Instance()->CallMethodWithDelay(this, {this, [=] { OnEditorAdHide().Raise(module, result); }},
                                                        0);
}

}  // namespace Modules::Advertising
