/*
 * Declares the overlay canvas that stands in for an ad network's own screens. Callers get the
 * shared instance, call one of the show methods with settings and a callback, and learn of the
 * closing through the static hide event rather than through that callback. The instance keeps a
 * single current module and one countdown, so each show call replaces the state left by the one
 * before.
 */
#pragma once

#include "advertising/simulated/banner_view.h"
#include "advertising/simulated/simple_timer.h"

namespace Engine {
class Button;
class CanvasScaler;
}  // namespace Engine

namespace Modules::Advertising {

/// Shows the simulated network's ads as plain overlays.
class AdvertisingEditorCanvas : public Behaviour {
public:
    using TextRef = const std::string&;
    /// Hears the result, the delay, the error, the ad's identifier and its data.
    using ShowCallback = Callback<AdActionResultType, int, TextRef, TextRef, const AdData&>;

    static constexpr const char* adIdentifier = "adIdentifier";

    static Ref<AdvertisingEditorCanvas> Instance();
    static Event<AdModule, AdActionResultType>& OnEditorAdHide();

    void ShowBanner(TextRef placement, const CustomBannerSettings& bannerSettings, ShowCallback showCallback);
    void ShowInterstitial(TextRef placement, const VideoSettings& videoSettings, const AdModuleSettings& moduleSettings,
                          ShowCallback showCallback);
    void ShowRewardedVideo(TextRef placement, const VideoSettings& videoSettings,
                           const AdModuleSettings& moduleSettings, ShowCallback showCallback);
    // Hides the module's view and raises the hide event with this result. It leaves the countdown
    // running; the private Close also clears it.
    void HideAdView(AdModule module, AdActionResultType result);
    void ChangeCloseButtonActivity(bool isActive);

private:
    void OnCreated() override;
    void OnActivated() override;
    void OnDeactivated() override;
    void OnFrame() override;

    void Begin(const AdModuleSettings& moduleSettings, ShowCallback showCallback);
    void ShowFullScreen(TextRef placement, const VideoSettings& videoSettings);
    bool IsShowing(AdModule module) const;
    void CheckHotKeys();
    void CloseButton_OnClick();
    void Close(AdActionResultType result);

    Ref<Button> closeButton;
    Ref<BannerView> bannerView;
    Ref<SceneObject> fullScreenAdView;
    Ref<Text> adTypeLabel;
    Ref<Text> countdownLabel;
    Ref<Text> placementLabel;
    Ref<CanvasScaler> canvasScaler;

    SimpleTimer timer;
    // Counts down to the moment when an interstitial's close button appears; it runs beside the
    // ad's own timer.
    SimpleTimer interstitialCloseButtonTimer;
    // The module shown last. The hot keys, the close button and the type label go by it.
    AdModule currentModule = AdModule::None;
    OrderedMap<AdModule, std::vector<AdCloseStatusHotKey>> moduleHotKeys;
    // Taken from the video settings at each full-screen show, and applied to both timers.
    bool shouldTimersUseUnscaledDeltaTime = false;

    AUTHORED_FIELDS(AdvertisingEditorCanvas, Behaviour, closeButton, bannerView, fullScreenAdView, adTypeLabel,
                    countdownLabel, placementLabel, canvasScaler);
};

}  // namespace Modules::Advertising
