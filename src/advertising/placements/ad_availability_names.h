/*
 * Gathers the text keys for availability parameters and for the reasons in availability reports,
 * so that the code that registers a parameter and the code that asks for it share one spelling.
 * The parameter library files by module first and then by name, and it throws for a name that it
 * lacks.
 */
#pragma once

namespace Modules::Advertising {

/// The names of the framework's own availability parameters.
struct AdAvailabilityParameterType {
    // clang-format off
    static constexpr const char* DefaultParameter = "Default";
    static constexpr const char* DefaultCrossPromoAvailability = "DefaultCrossPromoAvailability";
    static constexpr const char* PersonalDataNotDeleted = "PersonalDataNotDeleted";
    static constexpr const char* MinLevelForBannerShowing = "MinLevelForBannerShowing";
    static constexpr const char* CrossPromoAbTestDataExist = "CrossPromoAbTestDataExist";
    static constexpr const char* UpdateCrossPromoDailyData = "UpdateCrossPromoDailyData";
    static constexpr const char* CrossPromoPresentationOffset = "CrossPromoPresentationOffset";
    static constexpr const char* CrossPromoDailyLimit = "CrossPromoDailyLimit";
    // Separate from `DelayBetweenInactivityInterstitials`: replacing the parameter under one key
    // leaves the other as it was.
    static constexpr const char* DelayBetweenInterstitials = "DelayBetweenInterstitials";
    // Keys are matched letter by letter, so a change to this spelling has to reach each place that
    // holds the text itself, such as stored data.
    static constexpr const char* MinLevelForIntestitialShowing = "MinLevelForIntestitialShowing";
    // Opening and closing have keys of their own, so a placement can be barred at one and allowed
    // at the other.
    static constexpr const char* GalleryOpenInterstitialAvailable = "GalleryOpenInterstitialAvailable";
    static constexpr const char* GalleryCloseInterstitialAvailable = "GalleryCloseInterstitialAvailable";
    static constexpr const char* SettingsOpenInterstitialAvailable = "SettingsOpenInterstitialAvailable";
    static constexpr const char* SettingsCloseInterstitialAvailable = "SettingsCloseInterstitialAvailable";
    static constexpr const char* AfterBackgroundInterstitialAvailable = "AfterBackgroundInterstitialAvailable";
    // Not the same key as `InactivityInterstitialAvailable`; a placement that lists both needs
    // both to pass.
    static constexpr const char* CanShowInactivityInterstitial = "CanShowInactivityInterstitial";
    static constexpr const char* BeforeResultInterstitialAvailable = "BeforeResultInterstitialAvailable";
    static constexpr const char* AfterResultInterstitialAvailable = "AfterResultInterstitialAvailable";
    // Just the name is kept here; the rate and the test belong to the parameter registered under
    // it.
    static constexpr const char* ResultScreenInterstitialLevelRate = "ResultScreenInterstitialLevelRate";
    static constexpr const char* InGameRestartInterstitialAvailable = "InGameRestartInterstitialAvailable";
    static constexpr const char* NineChestInterstitialAvailable = "NineChestInterstitialAvailable";
    static constexpr const char* InactivityInterstitialAvailable = "InactivityInterstitialAvailable";
    static constexpr const char* DelayBetweenInactivityInterstitials = "DelayBetweenInactivityInterstitials";
    static constexpr const char* InterstitialBetweenLevelSegmentsAvailable = "InterstitialBetweenLevelSegmentsAvailable";
    // clang-format on
};

/// Why an availability report says no.
struct AdAvailabilityErrorType {
    // These are C strings: `==` between two `const char*` compares addresses, so compare through
    // `std::string` to match the text.
    static constexpr const char* NoAdAvailable = "NoAdAvailable";
    static constexpr const char* AdIsShowing = "AdIsShowing";
    static constexpr const char* NoAdServiceAvailable = "NoAdServiceAvailable";
    static constexpr const char* NoInternet = "NoInternet";
};

}  // namespace Modules::Advertising
