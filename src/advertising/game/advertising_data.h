/*
 * Holds the game's defaults for when ads may appear, and the strings that name its own placements
 * and availability parameters. AdvertisingData is itself the AdRules it hands out, so whoever
 * holds the reference from Rules sees a later SetRules at once.
 */
#pragma once

#include "advertising/manager/ad_rules.h"

namespace Modules::Advertising {

/// The game's ad rules. Only the minimum level and the result rate can be changed while it runs.
class AdvertisingData : public Asset, public IInGameAdvertisingAbTestData, public AdRules {
public:
    // Set in the body because these fields belong to AdRules, and a constructor's initializer list
    // cannot name the members of a base.
    AdvertisingData() {
        minLevelForGadsmeBannerShowing = 3;
        minLevelForInterstitialShowing = 2;
        delayBetweenInterstitials = 30;
    }

    const AdRules& Rules() const override { return *this; }
    // Other rules in the argument are ignored: passing a delayBetweenInterstitials of 60 leaves
    // the default of 30 in place.
    void SetRules(const AdRules& value) override {
        minLevelForInterstitialShowing = value.minLevelForInterstitialShowing;
        resultInterstitialShowingRate = value.resultInterstitialShowingRate;
    }

    bool isNeedShowInterstitialBeforeFail = false;
    bool isNeedShowInterstitialAfterFail = true;
    bool isNeedShowInterstitialToMenu = true;
    bool isNeedShowInterstitialBeforeSegment = false;
    bool isNeedShowCrossPromo = false;

    // The flags are listed by hand next to the base, so a new one needs an entry here too.
    AUTHORED_FIELDS(AdvertisingData, AdRules, isNeedShowInterstitialBeforeFail, isNeedShowInterstitialAfterFail,
                    isNeedShowInterstitialToMenu, isNeedShowInterstitialBeforeSegment, isNeedShowCrossPromo);
};

/// The names of the game's own availability parameters.
struct CustomAdParametersType {
    static constexpr const char* BeforeFailInterstitialAvailable = "BeforeFailInterstitialAvailable";
    static constexpr const char* AfterFailInterstitialAvailable = "AfterFailInterstitialAvailable";
    static constexpr const char* ToMenuInterstitialAvailable = "ToMenuInterstitialAvailable";
    static constexpr const char* BeforeSegmentInterstitialAvailable = "BeforeSegmentInterstitialAvailable";
    static constexpr const char* AfterSegmentInterstitialAvailable = "AfterSegmentInterstitialAvailable";
};

/// The names of the game's own interstitial placements.
struct CustomAdPlacementType {
    // A placement's name followed by InterstitialAvailable gives its parameter above, as AfterFail
    // gives AfterFailInterstitialAvailable, so the two lists have to be changed together.
    static constexpr const char* BeforeFail = "BeforeFail";
    static constexpr const char* AfterFail = "AfterFail";
    static constexpr const char* ToMenu = "ToMenu";
    static constexpr const char* BeforeSegment = "BeforeSegment";
    static constexpr const char* AfterSegment = "AfterSegment";
};

}  // namespace Modules::Advertising
