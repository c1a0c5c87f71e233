/*
 * Keeps the ad rules as one plain record and passes them around through an A/B data interface.
 * Readers take a const reference from Rules, and writers hand a whole changed record to SetRules,
 * which an implementation may accept in part. AdvertisingManager finds such a record by type among
 * its A/B data and reads its pacing from there.
 */
#pragma once

#include "advertising/vocabulary.h"

namespace Modules::Advertising {

/// Which moments may show an ad, and how often. Times are in seconds.
struct AdRules {
    OrderedMap<AdModule, float> advertisingAvailabilityEventInfo{
        {AdModule::RewardedVideo, 10}, {AdModule::Interstitial, 15}, {AdModule::Banner, 5}};
    int minLevelForGadsmeBannerShowing = 1;
    int minLevelForBannerShowing = 0;
    int minLevelForInterstitialShowing = 0;
    // Counted in player levels from minLevelForInterstitialShowing: with 0 and 3,
    // CanShowResultInterstitial passes at levels 0, 3, 6 and so on.
    int resultInterstitialShowingRate = 3;
    // Measured from the moment a full-screen ad was hidden or an in-game ad was clicked; exactly
    // 60 seconds is already enough.
    float delayBetweenInterstitials = 60;
    bool isNeedShowInterstitialBeforeResult = true;
    bool isNeedShowInterstitialAfterResult = false;
    bool isNeedShowInterstitialAfterBackground = true;
    bool isNeedShowInactivityInterstitial = true;
    float delayBetweenInactivityInterstitials = 60;
    bool isNeedShowSettingsOpenInterstitials = false;
    bool isNeedShowSettingsCloseInterstitials = false;
    bool isNeedShowGalleryOpenInterstitials = false;
    bool isNeedShowGalleryCloseInterstitials = false;
    bool isNeedShowInGameRestartInterstitial = false;
    bool isNeedShow9ChestInterstitial = true;
    bool isNeedShowInterstitialAfterSegment = true;

    // Names every field above, in the same order; a new rule needs an entry here too, or the macro
    // will not know of it.
    AUTHORED_RECORD(AdRules, advertisingAvailabilityEventInfo, minLevelForGadsmeBannerShowing, minLevelForBannerShowing,
                    minLevelForInterstitialShowing, resultInterstitialShowingRate, delayBetweenInterstitials,
                    isNeedShowInterstitialBeforeResult, isNeedShowInterstitialAfterResult,
                    isNeedShowInterstitialAfterBackground, isNeedShowInactivityInterstitial,
                    delayBetweenInactivityInterstitials, isNeedShowSettingsOpenInterstitials,
                    isNeedShowSettingsCloseInterstitials, isNeedShowGalleryOpenInterstitials,
                    isNeedShowGalleryCloseInterstitials, isNeedShowInGameRestartInterstitial,
                    isNeedShow9ChestInterstitial, isNeedShowInterstitialAfterSegment);
};

/// The A/B record that holds the ad rules.
class IInGameAdvertisingAbTestData : public General::IAdvertisingAbTestData {
public:
    virtual const AdRules& Rules() const = 0;
    /// A record may keep some of its rules as they are.
    virtual void SetRules(const AdRules& value) = 0;

    int MinLevelForGadsmeBannerShowing() const { return Rules().minLevelForGadsmeBannerShowing; }

    void SetMinLevelForInterstitialShowing(int level) {
        // Works on a copy, because Rules gives read-only access. The caller cannot assume that the
        // new level was taken, since SetRules may keep the old one.
        AdRules changed = Rules();
        changed.minLevelForInterstitialShowing = level;
        SetRules(changed);
    }
};

/// The framework's defaults, all of which can be changed.
class DefaultAdvertisingTestData : public IInGameAdvertisingAbTestData {
public:
    const AdRules& Rules() const override { return rules; }
    void SetRules(const AdRules& value) override { rules = value; }

private:
    AdRules rules;
};

}  // namespace Modules::Advertising
