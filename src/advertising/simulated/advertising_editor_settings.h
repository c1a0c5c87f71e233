/*
 * Holds the settings that drive the simulated ads: one record per module, one for full-screen
 * timing, and the singleton asset that groups them. The modules read their load delays from here,
 * the canvas reads the hot keys and times, and the banner view reads size, position and density.
 * The singleton hands its records out by const reference, so readers see the asset's own values,
 * not copies.
 */
#pragma once

#include "advertising/vocabulary.h"
#include "engine/ui/input/input.h"
#include "framework/singletons/scriptable_singleton.h"

namespace Modules::Advertising {

// clang-format off
enum class BannerSizeType { BannerType_320x50, BannerType_300x250, BannerType_728x90, BannerType_160x600, BannerType_Custom };
// The banner view uses the value as an index into its table of sizes. A new fixed size needs a
// table entry at the same place, and BannerType_Custom must stay last because it has no entry.
ENUM_NAMES(BannerSizeType, BannerType_320x50, BannerType_300x250, BannerType_728x90, BannerType_160x600, BannerType_Custom);

enum class BannerPosition { Top, Bottom, TopLeft, TopRight, BottomLeft, BottomRight };
// Also a table index: the order must match the banner view's anchors.
ENUM_NAMES(BannerPosition, Top, Bottom, TopLeft, TopRight, BottomLeft, BottomRight);

// The values are dots per inch and are used as numbers through a cast. None and Custom are the
// exceptions: CurrentDeviceDPI replaces them, so 465 is never returned as a density.
enum class DeviceDPI { None = 0, Iphone5 = 326, Iphone7Plus = 401, IphoneX = 463, IphoneXr = 324, IphoneXsMax = 456, SamsungS8 = 568, XiaomiRN5 = 403, Custom = 465 };
ENUM_NAMES(DeviceDPI, None, Iphone5, Iphone7Plus, IphoneX, IphoneXr, IphoneXsMax, SamsungS8, XiaomiRN5, Custom);
// clang-format on

// Marks on settings fields, for an editor.

struct DeviceDpiAttribute {
    DeviceDPI DpiType;
};

struct ModuleAttribute {
    AdModule AdModuleType;
};

/// A key that closes a simulated ad, and the result that it reports.
struct AdCloseStatusHotKey {
    KeyCode hotkey = KeyCode::Escape;
    AdActionResultType closeResultType = AdActionResultType::Success;

    AUTHORED_RECORD(AdCloseStatusHotKey, hotkey, closeResultType);
};

/// How one simulated module behaves. Delays are in seconds.
struct AdModuleSettings {
    virtual ~AdModuleSettings() = default;
    // Names the module that a record belongs to. The canvas files the hot keys under it, and
    // SupportedModules tests it against the mask.
    virtual AdModule ModuleType() const = 0;

    // Wait between the service's initialization and the first successful load.
    int firstLoadDelay = 1;
    // Wait between an ad's hide event and the next successful load.
    int reloadDelay = 2;
    std::vector<AdCloseStatusHotKey> hotKeys{AdCloseStatusHotKey()};

    AUTHORED_RECORD(AdModuleSettings, firstLoadDelay, reloadDelay, hotKeys);
};

struct InterstitialSettings : AdModuleSettings {
    AdModule ModuleType() const override { return AdModule::Interstitial; }
};

struct RewardedVideoSettings : AdModuleSettings {
    AdModule ModuleType() const override { return AdModule::RewardedVideo; }
};

/// The simulated banner, and the device that it is laid out for.
struct CustomBannerSettings : AdModuleSettings {
    AdModule ModuleType() const override { return AdModule::Banner; }

    // A switched-off area counts as 0, so the layout can add it without a check of its own.
    float NotchAreaSize() const { return useNotchArea ? notchAreaSize : 0; }
    float HomeButtonAreaSize() const { return useHomeButtonArea ? homeButtonAreaSize : 0; }
    int CurrentDeviceDPI() const;

    BannerSizeType sizeType = BannerSizeType::BannerType_320x50;
    BannerPosition position = BannerPosition::Bottom;
    // In points, and read only for BannerType_Custom. It is multiplied for density like the fixed
    // sizes, whereas the notch and home button areas are added to the offset unscaled.
    Vector2 customBannerSize{0};
    bool useNotchArea = true;
    float notchAreaSize = 63;
    bool useHomeButtonArea = true;
    float homeButtonAreaSize = 44;
    DeviceDPI currentDeviceDPI = DeviceDPI::IphoneX;
    // Read only when currentDeviceDPI is None or Custom; 0 means not set.
    int customDeviceDPI = 0;

    AUTHORED_FIELDS(CustomBannerSettings, AdModuleSettings, sizeType, position, customBannerSize, useNotchArea,
                    notchAreaSize, useHomeButtonArea, homeButtonAreaSize, currentDeviceDPI, customDeviceDPI);
};

/// The simulated full-screen ads. Times are in seconds.
struct VideoSettings {
    float fullScreenAdDuration = 15;
    // With the defaults, the close button appears after 5 seconds; closing by it reports Skip
    // until the 15 seconds are over, and Success from then on. Rewarded videos ignore this delay
    // and show the button at once.
    float interstitialCloseButtonDelay = 5;
    // Scaled time stands still while the time scale is 0, and the countdown with it; unscaled time
    // keeps both timers running.
    bool shouldUseUnscaledDeltaTime = false;

    AUTHORED_RECORD(VideoSettings, fullScreenAdDuration, interstitialCloseButtonDelay, shouldUseUnscaledDeltaTime);
};

/// The simulated network's settings.
class AdvertisingEditorSettings : public General::ScriptableSingleton<AdvertisingEditorSettings> {
public:
    const CustomBannerSettings& EditorBannerSettings() const { return customBannerSettings; }
    const VideoSettings& EditorVideoSettings() const { return videoSettings; }
    const InterstitialSettings& EditorInterstitialModuleSettings() const { return interstitialModuleSettings; }
    const RewardedVideoSettings& EditorRewardedVideoModuleSettings() const { return rewardedVideoModuleSettings; }
    std::vector<AdModule> SupportedModules() const;

private:
    // Each module takes one bit, and SupportedModules tests them one by one; the default of 7 sets
    // the lowest three.
    int supportedModules = 7;  ///< A sum of `AdModule` values.
    CustomBannerSettings customBannerSettings;
    VideoSettings videoSettings;
    InterstitialSettings interstitialModuleSettings;
    RewardedVideoSettings rewardedVideoModuleSettings;

    AUTHORED_FIELDS(AdvertisingEditorSettings, Asset, supportedModules, customBannerSettings, videoSettings,
                    interstitialModuleSettings, rewardedVideoModuleSettings);
};

}  // namespace Modules::Advertising
