/*
 * Declares the hub between the game's ad requests and the controllers that carry them out. A
 * request names a module and a placement, and the placement's availability parameters and the
 * module's lock reasons are what it is judged by. Controller events come back through the
 * `Controller_On...` handlers, which subclasses can partly override, and go on to outside
 * listeners as this class's own events. The placements refer to parameters by name, so the two
 * libraries filled by the `FillPreDefined...` hooks have to agree on those names.
 */
#pragma once

#include "advertising/controllers/banner_controller.h"
#include "advertising/controllers/cross_promo_controller.h"
#include "advertising/controllers/full_screen_controllers.h"
#include "advertising/placements/ad_placements.h"
#include "framework/startup/services_initializer.h"

namespace Modules::Advertising {

/// Starts the ad networks, and takes each request through its placement's rules to the module's controller.
class BaseAdvertisingManager : public General::ServicesInitializer, public virtual General::IAdRequests {
public:
    using TextRef = const std::string&;
    using IAdRequests::GetService;

    static Ref<BaseAdvertisingManager> Instance() { return &Slot<BaseAdvertisingManager>(); }
    BaseAdvertisingManager();

    /// The result comes through `OnInitialized`.
    void Initialize(const Ioc::ServiceList<IAdvertisingService>& adServices,
                    const std::vector<AdAvailabilityParameter>& availabilityParameters,
                    const std::vector<AdPlacementModel>& placements);

    bool IsVideoAvailable(AdModule module) override;
    // Default arguments follow the type through which the call is made, not the override that
    // runs. An override with another default than `nullptr` would behave differently from one
    // caller to the next.
    void TryShowAdByModule(AdModule module, TextRef placementName, AdResultCallback callback = nullptr) override;
    void TryHideAdByModule(AdModule module, AdResultCallback callback = nullptr) override;
    bool IsAdModuleByPlacementAvailable(AdModule module, TextRef placementName) override;
    /// Restricts only the placements that carry the module's default parameter.
    void LockAd(AdModule module, TextRef reason) override;
    void UnlockAd(AdModule module, TextRef reason) override;
    // Declaring this overload would hide the inherited ones of the same name. The
    // using-declaration at the top of the class keeps them callable.
    Ref<IAdvertisingService> GetService(std::type_index type) override;
    bool IsFullScreenAdShowing() const override;
    bool IsBannerShowing() const { return bannerController.IsShowing(); }

    bool IsInterstitialAvailable(TextRef placementName);
    bool IsRewardedVideoAvailable(TextRef placementName);
    bool IsBannerAvailable(TextRef placementName);
    virtual bool IsCrossPromoInterstitialAvailable(TextRef placementName);

    Event<AdModule> OnAdBeforeShow;
    Event<AdModule, AdActionResultType> OnAdStarted;

protected:
    static bool IsReachable();

    void AvailableServices_OnCollectionChanged(const CollectionChange& change) override;
    // An override calls the base version first and then adds its own entries, as
    // `AdvertisingManager` does.
    virtual void FillPreDefinedAvailabilityParameters();
    virtual void FillPreDefinedPlacements();
    virtual void Controller_OnAdHide(AdModule module, AdActionResultType result);
    virtual void Controller_OnAdRespond(AdModule module, AdActionResultType result);
    virtual void Controller_OnAdShow(AdModule module, AdActionResultType result);
    // An override that does not call this version silences `OnAdStarted`.
    virtual void Controller_OnAdStarted(AdModule module, AdActionResultType result) {
        OnAdStarted.Raise(module, result);
    }
    void Controller_OnAdClick(AdModule module) { OnAdClick.Raise(module); }

    void AddPlacement(const AdPlacementModel& model);
    void ShowAdByModule(AdModule module, TextRef placementName, const AdResultCallback& callback);
    void UpdateBannerVisibility(TextRef placementName, const AdResultCallback& callback = nullptr);
    /// At most once a minute for each placement.
    void TrySendVideoAdsAvailableNoInternet(AdModule module, TextRef placementName);
    void SendAdAvailabilityCheckByModule(AdModule module, bool isAdAvailable, TextRef placementName,
                                         TextRef errorDescription);

    // Members are built in this order and destroyed in reverse, so the tracker, the parameters and
    // the placements outlive the controllers declared after them.
    AdAnalyticsTracker analyticsTracker;
    AdAvailabilityParametersLib availabilityParametersLib;
    AdPlacementsController adPlacementsController;
    InterstitialController interstitialController;
    RewardedVideoController rewardedVideoController;
    BannerController bannerController;
    CrossPromoController crossPromoController;

private:
    void Listen(AdvertisingControllerBase& controller);
    void FillCustomAdAvailabilityParameters(const std::vector<AdAvailabilityParameter>& parameters);
    void FillCustomPlacements(const std::vector<AdPlacementModel>& placements);
    // Passes its own copy of the name, so the reference stays valid even if the controller's
    // placement changes during the call.
    void RefreshBanner() { UpdateBannerVisibility(std::string(bannerController.AdvertisingPlacement())); }
    // A showing banner does not count as busy. A module locked for two reasons stays locked until
    // its list has lost both.
    bool IsFree(AdModule module) const { return !IsFullScreenAdShowing() && lockAdReasons.At(module).empty(); }

    OrderedMap<std::type_index, Ref<IAdvertisingService>> availableAdvertisingServices;
    OrderedMap<std::string, DateTime> videoAdsAvailableIfNoInternetPlacementsTime;
    // Seeded with an empty list for the three modules, so a lookup finds an entry before anything
    // has been locked.
    OrderedMap<AdModule, std::vector<std::string>> lockAdReasons{
        {AdModule::Banner, {}}, {AdModule::Interstitial, {}}, {AdModule::RewardedVideo, {}}};
    bool isNeedShowBanner = false;
};

inline bool IsFullScreen(AdModule module) {
    return module == AdModule::Interstitial || module == AdModule::RewardedVideo;
}

}  // namespace Modules::Advertising
