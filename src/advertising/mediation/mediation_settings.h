/*
 * Holds the authored settings of the mediation and header-bidding SDKs as two singletons that the
 * start-up code reads through `Instance()`. The identifiers start out empty and have to come from
 * the asset, while the switches and banner sizes have defaults.
 */
#pragma once

#include "framework/singletons/scriptable_singleton.h"
#include "platform/ads/mediation_sdk.h"

namespace Modules::Advertising {

/// How the mediation SDK knows the app, and its ad units.
class ZoMaxSettings : public General::ScriptableSingleton<ZoMaxSettings> {
public:
    // While this is empty, `ZoMaxManager::Initialize` reports failure before it touches the SDK.
    std::string SdkKey;
    /// Suggestions for the list of consent receivers; nothing reads them.
    std::vector<std::string> ConsentApiClassesNames{
        "ZoAppsFlyerManager",       "ZoFirebaseManager",   "ZoFacebookManager",      "ZoAppMetricaManager",
        "ZoAmazonManager",          "ZoGadsmeManager",     "ZoCrashReportsManager",  "ZoCrossPromoManager",
        "ZoAttributionManager",     "ZoStatisticsManager", "ZoBannerNetworkManager", "ZoVideoNetworkManager",
        "ZoPlayableNetworkManager", "ZoOfferwallManager",  "ZoAudioAdsManager",      "ZoAdQualityManager"};
    // The switch is not enough by itself: the service builds a module when the matching id is
    // filled in too. With the defaults, three switches are on and no module is built.
    bool IsBannerEnabled = true;
    std::string BannerId;
    bool IsInterstitialEnabled = true;
    std::string InterstitialId;
    bool IsRewardedEnabled = true;
    std::string RewardedId;
    Platform::MediationBannerPosition BannerPosition = Platform::MediationBannerPosition::BottomCenter;
    // The defaults are the common banner sizes, 320 by 50 and 728 by 90.
    int PhoneBannerWidth = 320;
    int PhoneBannerHeight = 50;
    int TabletBannerWidth = 728;
    int TabletBannerHeight = 90;
    bool EnableAdaptiveBanners = false;
    bool ForceBanners = false;
    bool ShouldStopAutoRefreshOnAdExpand = true;
    // Walked in order by `MaxPrivacyManager::SetUserConsent`; a name listed twice has its receiver
    // called twice.
    std::vector<std::string> consentApiClassesNamesIncludingAssemblies;  ///< Names in `ConsentReceivers`.

    // Repeats the fields above, so a new setting needs an entry here besides its declaration.
    AUTHORED_FIELDS(ZoMaxSettings, Asset, SdkKey, ConsentApiClassesNames, IsBannerEnabled, BannerId,
                    IsInterstitialEnabled, InterstitialId, IsRewardedEnabled, RewardedId, BannerPosition,
                    PhoneBannerWidth, PhoneBannerHeight, TabletBannerWidth, TabletBannerHeight, EnableAdaptiveBanners,
                    ForceBanners, ShouldStopAutoRefreshOnAdExpand, consentApiClassesNamesIncludingAssemblies);
};

/// How the header-bidding SDK knows the app, and its slots.
class AmazonSettings : public General::ScriptableSingleton<AmazonSettings> {
public:
    // Handed to the SDK at its start, whereas the slot ids below are just logged there.
    std::string AppId;
    std::string BannerSlotId;
    std::string InterstitialSlotId;
    std::string RewardedVideoSlotId;
    int RewardedVideoWidth = 0;
    int RewardedVideoHeight = 0;

    AUTHORED_FIELDS(AmazonSettings, Asset, AppId, BannerSlotId, InterstitialSlotId, RewardedVideoSlotId,
                    RewardedVideoWidth, RewardedVideoHeight);
};

}  // namespace Modules::Advertising
