#pragma once

#include "framework/contracts/ab_testing.h"

namespace Modules::General {

enum class AdModule { None = 0, RewardedVideo = 1, Interstitial = 2, Banner = 4 };
ENUM_NAMES(AdModule, None, RewardedVideo, Interstitial, Banner);

enum class AdActionResultType { Error = 0, Success = 1, Skip = 2, NoInternet = 3, NotAvailable = 4 };
ENUM_NAMES(AdActionResultType, Error, Success, Skip, NoInternet, NotAvailable);

/// Whether an offer is left out, shows a video, or gives its reward without one.
enum class RewardedVideoShowingAdsState { None = 0, Rewarded = 1, FreeReward = 2 };
ENUM_NAMES(RewardedVideoShowingAdsState, None, Rewarded, FreeReward);

/// The names of the framework's standard placements.
struct AdPlacementType {
    static constexpr const char* GalleryOpen = "GalleryOpen";
    static constexpr const char* GalleryClose = "GalleryClose";
    static constexpr const char* SettingsOpen = "SettingsOpen";
    static constexpr const char* SettingsClose = "SettingsClose";
    static constexpr const char* Background = "Background";
    static constexpr const char* Inactivity = "Inactivity";
    static constexpr const char* BeforeResult = "BeforeResult";
    static constexpr const char* AfterResult = "AfterResult";
    static constexpr const char* InGameRestart = "InGameRestart";
    static constexpr const char* NineChests = "9ChestInterstitial";
    static constexpr const char* NextLevelSegment = "NextLevelSegment";
    static constexpr const char* DefaultPlacement = "Default";
    static constexpr const char* DefaultPlacementWithoutTimeAndMinLevelLimit = "Default_WithoutTimeAndMinLevelLimit";
    static constexpr const char* DefaultCrossPromoPlacement = "DefaultCrossPromo";
};

/// Answers for a placement's name.
using PlacementCheck = Delegate<bool(const std::string&)>;

/// One named condition for showing a module's ads.
class AdAvailabilityParameter {
public:
    AdAvailabilityParameter(AdModule module, std::string name, PlacementCheck function, int priority = 0)
        : ParameterModule(module), ParameterName(std::move(name)), Priority(priority), check(std::move(function)) {}

    bool IsAvailable(const std::string& placement) const {
        if (!check) throw NullReferenceError("The availability parameter " + ParameterName + " has no check");
        return check(placement);
    }

    AdModule ParameterModule;
    std::string ParameterName;
    int Priority;

private:
    PlacementCheck check;
};

/// A placement for the advertising layer to build.
struct AdPlacementModel {
    AdModule PlacementModule = AdModule::None;
    std::string PlacementName;
    std::optional<std::string> ExistedPlacementName;  ///< A placement whose definition this one copies.
    std::vector<std::string> AvailabilityParametersKeys;
    PlacementCheck PlacementAvailabilityChecker;  ///< One more condition; may be empty.
};

/// A placement's first uses follow `RewardedMain`; later ones cycle through `RewardedLoop`.
struct AbTestRvSettings {
    using State = RewardedVideoShowingAdsState;

    std::vector<State> RewardedMain{State::None, State::FreeReward, State::None, State::Rewarded};
    std::vector<State> RewardedLoop{State::Rewarded, State::None};
    float RewardValue = 50;

    AUTHORED_RECORD(AbTestRvSettings, RewardedMain, RewardedLoop, RewardValue);
};

struct RvPlacementAbTestData {
    std::string PlacementName;
    AbTestRvSettings RvSettings;

    AUTHORED_RECORD(RvPlacementAbTestData, PlacementName, RvSettings);
};

/// What one use of a rewarded placement offers.
struct RewardedVideoPlacementSettings {
    RewardedVideoShowingAdsState showAdsState = RewardedVideoShowingAdsState::Rewarded;
    float reward = 0;
};

class IAbTestRewardSettingsData : public IAdvertisingAbTestData {
public:
    virtual std::vector<RvPlacementAbTestData> GetRewardsSettings() const = 0;
};

class ICrossPromoAdvertisingAbTestData : public IAdvertisingAbTestData {
public:
    virtual int xPromoIntersititalPresentationOffset() const = 0;
    virtual void SetXPromoIntersititalPresentationOffset(int value) = 0;
    virtual int xPromoInterstitialMaxPerDay() const = 0;
    virtual void SetXPromoInterstitialMaxPerDay(int value) = 0;
    virtual int xPromoFirstInterstitialShowNumber() const = 0;
    virtual void SetXPromoFirstInterstitialShowNumber(int value) = 0;
};

}  // namespace Modules::General
