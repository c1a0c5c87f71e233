// The part of `AdvertisingManager` that defines the framework's own parameters and placements.

#include "advertising/manager/advertising_manager.h"
#include "advertising/placements/ad_availability_names.h"

namespace Modules::Advertising {
namespace {

using Name = AdAvailabilityParameterType;
using Placement = AdPlacementType;

// Pairs a parameter name with the rule that switches it. The table holds pointers to members, not
// values, so a rule is read when the check runs. A further on/off rule needs a row here and a
// placement that lists its name.
constexpr std::pair<const char*, bool AdRules::*> flagParameters[] = {
    {Name::GalleryOpenInterstitialAvailable, &AdRules::isNeedShowGalleryOpenInterstitials},
    {Name::GalleryCloseInterstitialAvailable, &AdRules::isNeedShowGalleryCloseInterstitials},
    {Name::SettingsOpenInterstitialAvailable, &AdRules::isNeedShowSettingsOpenInterstitials},
    {Name::SettingsCloseInterstitialAvailable, &AdRules::isNeedShowSettingsCloseInterstitials},
    {Name::AfterBackgroundInterstitialAvailable, &AdRules::isNeedShowInterstitialAfterBackground},
    {Name::BeforeResultInterstitialAvailable, &AdRules::isNeedShowInterstitialBeforeResult},
    {Name::AfterResultInterstitialAvailable, &AdRules::isNeedShowInterstitialAfterResult},
    {Name::InGameRestartInterstitialAvailable, &AdRules::isNeedShowInGameRestartInterstitial},
    {Name::NineChestInterstitialAvailable, &AdRules::isNeedShow9ChestInterstitial},
    {Name::InterstitialBetweenLevelSegmentsAvailable, &AdRules::isNeedShowInterstitialAfterSegment},
};

}  // namespace

// Adapts a check without arguments to the library's form, which passes a text that is ignored
// here. The lambda keeps its own copy of `check`, because the parameter is gone when the library
// calls it.
void AdvertisingManager::AddParameter(AdModule module, const char* name, std::function<bool()> check, int priority) {
    availabilityParametersLib.Add(
        AdAvailabilityParameter(module, name, {this, [check](TextRef) { return check(); }}, priority));
}

void AdvertisingManager::FillPreDefinedAvailabilityParameters() {
    BaseAdvertisingManager::FillPreDefinedAvailabilityParameters();
    // Parameters belong to a module, so the same check is registered once for each of the three.
    for (AdModule module : {AdModule::RewardedVideo, AdModule::Banner, AdModule::Interstitial}) {
        AddParameter(module, Name::PersonalDataNotDeleted, [this] { return !Info().IsPersonalDataDeleted(); });
    }
    // The comparison is strict: with a minimum of 5, level 5 gets no banner and level 6 is the
    // first that does.
    AddParameter(AdModule::Banner, Name::MinLevelForBannerShowing,
                 [this] { return Rules().minLevelForBannerShowing < Info().CurrentPlayerLevel(); });
    AddCrossPromoParameters();
    AddInterstitialParameters();
}

void AdvertisingManager::AddCrossPromoParameters() {
    constexpr AdModule module = AdModule::Interstitial;
    // The smallest int goes to the refresh and the next one to the data check, so no other
    // parameter can sort below the refresh. Using the limit itself leaves no room beneath it.
    constexpr int first = std::numeric_limits<int>::min();
    // Registered as a parameter for its side effect: it updates the daily data while the placement
    // is being checked. It returns true so that it never blocks the ad itself.
    const auto refresh = [this] {
        crossPromoController.UpdateInterstitialDailyData();
        return true;
    };
    const auto hasData = [this] { return crossPromoAdvertisingAbTestData != nullptr; };
    AddParameter(module, Name::CrossPromoAbTestDataExist, hasData, first + 1);
    AddParameter(module, Name::UpdateCrossPromoDailyData, refresh, first);
    AddParameter(module, Name::CrossPromoPresentationOffset, [this] { return IsCrossPromoTurn(); });
    // With a maximum of 3, the counts 0, 1 and 2 pass and 3 is refused. A maximum of 0 turns these
    // ads off.
    AddParameter(module, Name::CrossPromoDailyLimit, [this] {
        return crossPromoController.CountInterstitialShownPerDay() < CrossPromoData().xPromoInterstitialMaxPerDay();
    });
}

void AdvertisingManager::AddInterstitialParameters() {
    constexpr AdModule module = AdModule::Interstitial;
    // The member pointer is copied into the lambda, as the loop variable does not live on until
    // the check is called.
    for (const auto& parameter : flagParameters) {
        AddParameter(module, parameter.first, [this, flag = parameter.second] { return Rules().*flag; });
    }
    AddParameter(module, Name::DelayBetweenInterstitials, [this] { return IsInterstitialDelayEnded(); });
    // Inclusive, unlike the banner's check: with a minimum of 5, level 5 is enough.
    AddParameter(module, Name::MinLevelForIntestitialShowing,
                 [this] { return Info().CurrentPlayerLevel() >= Rules().minLevelForInterstitialShowing; });
    AddParameter(module, Name::CanShowInactivityInterstitial, [this] { return CanShowInactivityInterstitial(); });
    AddParameter(module, Name::ResultScreenInterstitialLevelRate, [this] { return CanShowResultInterstitial(); });
    // The force flag overrides the rule here and the waiting time in the next check. It does not
    // touch the other conditions of the inactivity placement.
    AddParameter(module, Name::InactivityInterstitialAvailable,
                 [this] { return Rules().isNeedShowInactivityInterstitial || ForceShowInactivityInterstitial; });
    // With a delay of 30, an inactivity of 29.9 is refused and 30 passes.
    AddParameter(module, Name::DelayBetweenInactivityInterstitials, [this] {
        return ForceShowInactivityInterstitial || InactivityTime() >= Rules().delayBetweenInactivityInterstitials;
    });
}

// Builds the placements as a chain: each names a base and adds its own parameters to those of the
// base. Bases are defined before the placements that refer to them. A parameter added to a base
// therefore restricts all that is built on it.
void AdvertisingManager::FillPreDefinedPlacements() {
    BaseAdvertisingManager::FillPreDefinedPlacements();
    constexpr const char* standard = Placement::DefaultPlacement;
    constexpr const char* unpaced = Placement::DefaultPlacementWithoutTimeAndMinLevelLimit;
    // Fixes the module, so the calls below give just the name, the base and the additional
    // parameters.
    const auto interstitial = [this](const char* name, const char* base, std::vector<std::string> parameters) {
        AddPlacement({AdModule::Interstitial, name, base, std::move(parameters)});
    };

    AddPlacement({AdModule::Banner,
                  standard,
                  {},
                  {Name::PersonalDataNotDeleted, Name::MinLevelForBannerShowing, Name::DefaultParameter}});
    AddPlacement({AdModule::RewardedVideo, standard, {}, {Name::PersonalDataNotDeleted, Name::DefaultParameter}});
    // The first four names are those registered in `AddCrossPromoParameters`. This placement is
    // built on neither `unpaced` nor `standard`, so the delay between interstitials and the
    // minimum level are not among its conditions.
    interstitial(Placement::DefaultCrossPromoPlacement, "",
                 {Name::CrossPromoAbTestDataExist, Name::UpdateCrossPromoDailyData, Name::CrossPromoPresentationOffset,
                  Name::CrossPromoDailyLimit, Name::DefaultCrossPromoAvailability});
    // Without the module's default parameter, so interstitial locks restrict none of what follows.
    interstitial(unpaced, "", {Name::PersonalDataNotDeleted});
    // Adds the pacing that most interstitials share. Gallery opening, for example, needs its own
    // flag, the delay, the minimum level and, through `unpaced`, personal data that is not
    // deleted.
    interstitial(standard, unpaced, {Name::DelayBetweenInterstitials, Name::MinLevelForIntestitialShowing});
    // Built on `unpaced`, so it may show soon after another interstitial and below the minimum
    // level.
    interstitial(Placement::NineChests, unpaced, {Name::NineChestInterstitialAvailable});
    interstitial(Placement::GalleryOpen, standard, {Name::GalleryOpenInterstitialAvailable});
    interstitial(Placement::GalleryClose, standard, {Name::GalleryCloseInterstitialAvailable});
    interstitial(Placement::SettingsOpen, standard, {Name::SettingsOpenInterstitialAvailable});
    interstitial(Placement::SettingsClose, standard, {Name::SettingsCloseInterstitialAvailable});
    interstitial(Placement::Background, standard, {Name::AfterBackgroundInterstitialAvailable});
    // Forcing lifts the first two of these conditions. The third still applies, as do the delay
    // between interstitials and the minimum level that come from `standard`.
    interstitial(Placement::Inactivity, standard,
                 {Name::InactivityInterstitialAvailable, Name::DelayBetweenInactivityInterstitials,
                  Name::CanShowInactivityInterstitial});
    interstitial(Placement::InGameRestart, standard, {Name::InGameRestartInterstitialAvailable});
    // Shares the level rate with the placement after the result, while each of the two has its own
    // flag.
    interstitial(Placement::BeforeResult, standard,
                 {Name::BeforeResultInterstitialAvailable, Name::ResultScreenInterstitialLevelRate});
    interstitial(Placement::AfterResult, standard,
                 {Name::AfterResultInterstitialAvailable, Name::ResultScreenInterstitialLevelRate});
    interstitial(Placement::NextLevelSegment, standard, {Name::InterstitialBetweenLevelSegmentsAvailable});
}

}  // namespace Modules::Advertising
