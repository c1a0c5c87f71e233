#pragma once

#include "engine/engine.h"

namespace Platform {

class TestAdCard;

enum class AdFormat { Interstitial, Rewarded, Banner, MediumRectangle };
ENUM_NAMES(AdFormat, Interstitial, Rewarded, Banner, MediumRectangle);

// clang-format off
enum class MediationBannerPosition { TopLeft, TopCenter, TopRight, Centered, CenterLeft, CenterRight, BottomLeft, BottomCenter, BottomRight };
ENUM_NAMES(MediationBannerPosition, TopLeft, TopCenter, TopRight, Centered, CenterLeft, CenterRight, BottomLeft, BottomCenter, BottomRight);
// clang-format on

struct AdInfo {
    std::string adUnitIdentifier;
    std::string adFormat;
    std::string networkName;
    std::string networkPlacement;
    std::string placement;
    std::string creativeIdentifier;
    double revenue = 0;  ///< In US dollars.
};

struct AdError {
    std::string message;
    std::string adLoadFailureInfo;
};

/// What the SDK reports of one format's ads, the ad unit's id first. None comes on the main thread.
struct AdCallbacks {
    using AdEvent = Event<const std::string&, const AdInfo&>;
    using ErrorEvent = Event<const std::string&, const AdError&>;

    AdEvent Loaded;
    ErrorEvent LoadFailed;
    AdEvent Displayed;
    ErrorEvent DisplayFailed;
    AdEvent RevenuePaid;
    AdEvent Clicked;
    AdEvent RewardReceived;
    AdEvent Hidden;
};

/// The "mediation" service: serves test ads, one ad unit for each format.
class MediationSdk : public Object {
public:
    /// How it answers; tests change these. Times are real seconds.
    struct Script {
        float startSeconds = 0;
        float loadSeconds = 1;
        float bannerRefreshSeconds = 30;
        bool hasFill = true;
        bool failsToDisplay = false;
        bool isTablet = false;
    };

    static MediationSdk& Get() { return Slot<MediationSdk>(); }

    AdCallbacks& Callbacks(AdFormat format) { return UnitOf(format).callbacks; }
    std::string CountryCode() const;
    std::string UserSegmentName() const { return "default"; }
    bool IsTablet() const { return script.isTablet; }

    void SetVerboseLogging(bool isOn);
    void SetCreativeDebuggerEnabled(bool isOn);
    void SetSdkKey(const std::string& key);
    /// Leads to `Initialized`, offline too, if there is a key.
    void Initialize();
    void SetHasUserConsent(bool value);
    void SetIsAgeRestrictedUser(bool value);
    void SetDoNotSell(bool value);
    void ShowMediationDebugger();

    void SetLocalExtraParameter(const std::string& adUnitId, const std::string& key, const std::string& value);
    /// Ends in `Loaded` or `LoadFailed`.
    void Load(AdFormat format, const std::string& adUnitId);
    /// Ends in `Hidden` or `DisplayFailed`.
    void Show(AdFormat format, const std::string& adUnitId, const std::string& placement);

    void SetBannerWidth(const std::string& adUnitId, int width);
    void SetBannerExtraParameter(const std::string& adUnitId, const std::string& key, const std::string& value);
    /// Loads it, hidden, and from then on refreshes it.
    void CreateBanner(const std::string& adUnitId, MediationBannerPosition position);
    void ShowBanner(const std::string& adUnitId);
    void HideBanner(const std::string& adUnitId);

    Event<> Initialized;  ///< Not on the main thread.
    Script script;

private:
    struct Unit {
        AdCallbacks callbacks;
        AdInfo info;
        bool isLoaded = false;
        bool isPaid = false;
    };

    Unit& UnitOf(AdFormat format) { return units.at(static_cast<std::size_t>(format)); }
    void FinishLoad(AdFormat format, const std::string& adUnitId);
    Task RefreshBanner(std::string adUnitId);
    void Report(AdFormat format, AdCallbacks::AdEvent AdCallbacks::*event);
    void PayOnce(AdFormat format);

    std::array<Unit, 4> units;
    Ref<TestAdCard> card;
    Ref<SceneObject> banner;
    bool hasKey = false;
    int creativeCount = 0;
};

}  // namespace Platform
