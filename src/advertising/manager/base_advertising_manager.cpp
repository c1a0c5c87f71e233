/*
 * Connects ad controllers, availability checks and placements into one path for showing and hiding
 * ads. Initialize passes the supported services to the controllers, fills the parameter library
 * and then the placements that are built from it. A request is tested for availability and network
 * before the matching controller is called, and the controllers' events return through handlers
 * that refresh the banner and pass the news on. Locks, the wish for a banner and the full-screen
 * state are shared between these steps.
 */
#include "advertising/manager/base_advertising_manager.h"

#include "advertising/placements/ad_availability_names.h"
#include "framework/logging/custom_debug.h"
#include "framework/native/reachability_handler.h"

namespace Modules::Advertising {
namespace {

using General::CustomDebug;
using ServiceInfo = AdvertisingControllerBase::ServiceInfo;

constexpr double noInternetReportInterval = 60;  // Seconds.

void LogUnknownModule(AdModule module) {
    CustomDebug::LogErrorFormat("{0} is not implemented!", EnumName(module));
}

}  // namespace

// Listens from construction on, so controller events raised during Initialize are not lost. The
// lambdas call the virtual handlers only when an event is raised, so a subclass's overrides get
// it.
BaseAdvertisingManager::BaseAdvertisingManager() {
    Listen(interstitialController);
    Listen(rewardedVideoController);
    Listen(bannerController);
    Listen(crossPromoController);
}

void BaseAdvertisingManager::Listen(AdvertisingControllerBase& controller) {
    using Result = AdActionResultType;
    controller.OnAdRespond.Add(
        this, [this](AdModule module, int, Result result, auto&&...) { Controller_OnAdRespond(module, result); });
    controller.OnAdShow.Add(this,
                            [this](AdModule module, Result result, auto&&...) { Controller_OnAdShow(module, result); });
    controller.OnAdHide.Add(this,
                            [this](AdModule module, Result result, auto&&...) { Controller_OnAdHide(module, result); });
    controller.OnAdClick.Add(this, [this](AdModule module, auto&&...) { Controller_OnAdClick(module); });
    // The address tells the cross promo controller apart; a subscription added below this line
    // would leave it out.
    if (&controller == &crossPromoController) return;
    controller.OnAdStarted.Add(
        this, [this](AdModule module, Result result, auto&&...) { Controller_OnAdStarted(module, result); });
}

void BaseAdvertisingManager::Initialize(const Ioc::ServiceList<IAdvertisingService>& adServices,
                                        const std::vector<AdAvailabilityParameter>& availabilityParameters,
                                        const std::vector<AdPlacementModel>& placements) {
    // Works on a copy, as the list passed in is const; the controllers and the service initializer
    // thus get the same reduced list.
    Ioc::ServiceList<IAdvertisingService> supported = adServices;
    std::erase_if(supported, [](const auto& service) { return !service->IsSupportedByCurrentPlatform(); });

    interstitialController.Initialize(supported, analyticsTracker);
    bannerController.Initialize(supported, analyticsTracker);
    rewardedVideoController.Initialize(supported, analyticsTracker);
    crossPromoController.Initialize(supported, analyticsTracker);

    // Parameters go in before placements, because AddPlacement builds each placement from the
    // parameter library. Services start last, when the placements are already there for the
    // reports they cause.
    FillPreDefinedAvailabilityParameters();
    FillCustomAdAvailabilityParameters(availabilityParameters);
    FillPreDefinedPlacements();
    FillCustomPlacements(placements);
    ServicesInitializer::Initialize({supported.begin(), supported.end()});
}

void BaseAdvertisingManager::FillPreDefinedAvailabilityParameters() {
    using Name = AdAvailabilityParameterType;
    using Self = BaseAdvertisingManager;
    // The largest int as priority: no custom parameter can carry a higher number.
    constexpr int last = std::numeric_limits<int>::max();
    availabilityParametersLib.Add(std::vector<AdAvailabilityParameter>{
        {AdModule::Interstitial, Name::DefaultParameter, {this, &Self::IsInterstitialAvailable}, last},
        {AdModule::Banner, Name::DefaultParameter, {this, &Self::IsBannerAvailable}, last},
        {AdModule::RewardedVideo, Name::DefaultParameter, {this, &Self::IsRewardedVideoAvailable}, last},
        {AdModule::Interstitial,
         Name::DefaultCrossPromoAvailability,
         {this, &Self::IsCrossPromoInterstitialAvailable},
         last},
    });
}

void BaseAdvertisingManager::FillCustomAdAvailabilityParameters(
    const std::vector<AdAvailabilityParameter>& parameters) {
    availabilityParametersLib.Add(parameters);
}

void BaseAdvertisingManager::FillPreDefinedPlacements() {
    for (AdModule module : {AdModule::Interstitial, AdModule::RewardedVideo, AdModule::Banner}) {
        AddPlacement({module, AdPlacementType::DefaultPlacement, {}, {AdAvailabilityParameterType::DefaultParameter}});
    }
}

void BaseAdvertisingManager::FillCustomPlacements(const std::vector<AdPlacementModel>& placements) {
    for (const AdPlacementModel& model : placements) AddPlacement(model);
}

void BaseAdvertisingManager::AddPlacement(const AdPlacementModel& model) {
    const AdPlacementBuilder builder(availabilityParametersLib, adPlacementsController);
    adPlacementsController.AddPlacement(builder.CreatePlacementSpec(model));
}

void BaseAdvertisingManager::AvailableServices_OnCollectionChanged(const CollectionChange& change) {
    const auto service = change.service.As<IAdvertisingService>();
    if (!service) return;
    // typeid needs a reference to the object to yield its concrete class; a service is therefore
    // filed under that class, not under a base interface.
    const IAdvertisingService& instance = *service;
    if (change.action == CollectionChange::Action::Add) {
        availableAdvertisingServices.Add(typeid(instance), service);
    } else {
        // Every action except Add ends in removal.
        availableAdvertisingServices.Remove(typeid(instance));
    }
}

// A missing service is logged and returned as null, so callers must test the result.
Ref<IAdvertisingService> BaseAdvertisingManager::GetService(std::type_index type) {
    const Ref<IAdvertisingService> service = availableAdvertisingServices.GetOr(type);
    if (!service) CustomDebug::LogErrorFormat("Service with type {0} is empty", type.name());
    return service;
}

bool BaseAdvertisingManager::IsReachable() {
    return General::ReachabilityHandler::Instance().GetNetworkStatus() != General::NetworkStatus::NotReachable;
}

void BaseAdvertisingManager::TryShowAdByModule(AdModule module, TextRef placementName, AdResultCallback callback) {
    // The wish for a banner is noted even when none can be shown now.
    if (module == AdModule::Banner) ShowAdByModule(module, placementName, callback);

    // Availability is tested before the network, so NoInternet means that the placement itself had
    // passed its checks.
    if (!IsAdModuleByPlacementAvailable(module, placementName)) return callback(AdActionResultType::NotAvailable);
    if (!IsReachable()) {
        TrySendVideoAdsAvailableNoInternet(module, placementName);
        return callback(AdActionResultType::NoInternet);
    }
    // With the network back, the next outage is reported at once instead of waiting out the
    // interval.
    videoAdsAvailableIfNoInternetPlacementsTime.Remove(placementName);
    ShowAdByModule(module, placementName, callback);
}

void BaseAdvertisingManager::ShowAdByModule(AdModule module, TextRef placementName, const AdResultCallback& callback) {
    OnAdBeforeShow.Raise(module);
    switch (module) {
        case AdModule::RewardedVideo:
            // Goes to the controller directly, so isNeedShowBanner is kept and the banner can
            // return once Controller_OnAdHide refreshes it.
            bannerController.HideBanner();
            return rewardedVideoController.ShowVideo(placementName, callback);
        case AdModule::Interstitial:
            bannerController.HideBanner();
            return interstitialController.ShowInterstitial(placementName, callback);
        case AdModule::Banner:
            isNeedShowBanner = true;
            bannerController.SetAdvertisingPlacement(placementName);
            return UpdateBannerVisibility(placementName, callback);
        default:
            return LogUnknownModule(module);
    }
}

void BaseAdvertisingManager::TryHideAdByModule(AdModule module, AdResultCallback callback) {
    switch (module) {
        case AdModule::RewardedVideo:
            return rewardedVideoController.HideRewardedVideo(callback);
        case AdModule::Interstitial:
            return interstitialController.HideInterstitial(callback);
        case AdModule::Banner:
            // Clears the wish too; otherwise the next UpdateBannerVisibility could bring the
            // banner back.
            isNeedShowBanner = false;
            return bannerController.HideBanner(callback);
        default:
            return LogUnknownModule(module);
    }
}

void BaseAdvertisingManager::UpdateBannerVisibility(TextRef placementName, const AdResultCallback& callback) {
    if (isNeedShowBanner && IsAdModuleByPlacementAvailable(AdModule::Banner, placementName)) {
        bannerController.ShowBanner(placementName, callback);
    } else {
        bannerController.HideBanner();
    }
}

bool BaseAdvertisingManager::IsAdModuleByPlacementAvailable(AdModule module, TextRef placementName) {
    // lockAdReasons doubles as the list of known modules: a module without an entry is refused,
    // while one with an empty list of reasons goes on to the next test.
    if (!lockAdReasons.Contains(module)) {
        LogUnknownModule(module);
        return false;
    }
    // While a full-screen ad is showing, cross promo included, every module is refused, banners
    // too.
    return !IsFullScreenAdShowing() && adPlacementsController.IsAdModuleByPlacementAvailable(module, placementName);
}

bool BaseAdvertisingManager::IsVideoAvailable(AdModule module) {
    ServiceInfo info;
    if (module == AdModule::RewardedVideo) return rewardedVideoController.IsRewardedVideoAvailable(info);
    return module == AdModule::Interstitial && interstitialController.IsInterstitialAvailable(info);
}

bool BaseAdvertisingManager::IsFullScreenAdShowing() const {
    return interstitialController.IsShowing() || rewardedVideoController.IsShowing() ||
           crossPromoController.IsShowing();
}

bool BaseAdvertisingManager::IsInterstitialAvailable(TextRef) {
    // The placement name is ignored: this answers for the module as a whole, and the controller is
    // asked about a video in IsVideoAvailable instead.
    return IsFree(AdModule::Interstitial);
}

bool BaseAdvertisingManager::IsRewardedVideoAvailable(TextRef) {
    return IsFree(AdModule::RewardedVideo);
}

bool BaseAdvertisingManager::IsBannerAvailable(TextRef placementName) {
    ServiceInfo info;
    return IsFree(AdModule::Banner) && bannerController.IsBannerAvailable(placementName, info);
}

bool BaseAdvertisingManager::IsCrossPromoInterstitialAvailable(TextRef placementName) {
    ServiceInfo info;
    // Tests the Interstitial module, so whatever keeps interstitials from being free stops cross
    // promo as well.
    return IsFree(AdModule::Interstitial) && crossPromoController.IsInterstitialAvailable(placementName, info);
}

void BaseAdvertisingManager::LockAd(AdModule module, TextRef reason) {
    // Reasons are not merged: locking twice for one reason leaves two entries, and it takes two
    // unlocks to remove them.
    lockAdReasons.At(module).push_back(reason);
    if (module == AdModule::Banner) RefreshBanner();
}

void BaseAdvertisingManager::UnlockAd(AdModule module, TextRef reason) {
    std::vector<std::string>& reasons = lockAdReasons.At(module);
    // Removes one matching entry at most; an unknown reason changes nothing.
    if (const auto found = std::ranges::find(reasons, reason); found != reasons.end()) reasons.erase(found);
    if (module == AdModule::Banner) RefreshBanner();
}

void BaseAdvertisingManager::TrySendVideoAdsAvailableNoInternet(AdModule module, TextRef placementName) {
    const DateTime* last = videoAdsAvailableIfNoInternetPlacementsTime.Find(placementName);
    // Limits reports for each placement. After a report at 0 s, a try at 45 s is silent and leaves
    // the stored time as it was; one at exactly 60 s is still silent, and one at 61 s reports
    // again.
    if (last && (DateTime::Now() - *last).TotalSeconds() <= noInternetReportInterval) return;
    videoAdsAvailableIfNoInternetPlacementsTime.Set(placementName, DateTime::Now());
    SendAdAvailabilityCheckByModule(module, false, placementName, AdAvailabilityErrorType::NoInternet);
}

// Covers the two video modules; a banner or other module sends nothing.
void BaseAdvertisingManager::SendAdAvailabilityCheckByModule(AdModule module, bool isAdAvailable, TextRef placementName,
                                                             TextRef errorDescription) {
    ServiceInfo info;
    if (module == AdModule::RewardedVideo) {
        // Called for the info passed to it, not for its answer: the caller already says whether an
        // ad is available, and the info goes into the report.
        rewardedVideoController.IsRewardedVideoAvailable(info);
        rewardedVideoController.SendAdAvailabilityCheck(placementName, isAdAvailable, info, errorDescription);
    } else if (module == AdModule::Interstitial) {
        interstitialController.IsInterstitialAvailable(info);
        interstitialController.SendAdAvailabilityCheck(placementName, isAdAvailable, info, errorDescription);
    }
}

void BaseAdvertisingManager::Controller_OnAdRespond(AdModule module, AdActionResultType result) {
    if (module == AdModule::Banner && result == AdActionResultType::Success) RefreshBanner();
    OnAdRespond.Raise(module, result);
}

void BaseAdvertisingManager::Controller_OnAdShow(AdModule module, AdActionResultType result) {
    OnAdShow.Raise(module, result);
}

void BaseAdvertisingManager::Controller_OnAdHide(AdModule module, AdActionResultType result) {
    // Refreshes the banner that ShowAdByModule hid, and does so before listeners hear that the ad
    // is over.
    if (IsFullScreen(module)) RefreshBanner();
    OnAdHide.Raise(module, result);
}

}  // namespace Modules::Advertising
