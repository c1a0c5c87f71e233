/*
 * Runs the show path shared by interstitials and rewarded videos: find a ready network, refuse
 * with a reason or start the ad, then report it to analytics and attribution. The two formats plug
 * in through IsReady and Start. Show reaches SendAdAvailabilityCheck as a virtual call, which is
 * how interstitials thin out their refusals. isShowing blocks a second ad, while the placement and
 * callback are those of the latest request that got past that check and found a service.
 */
#include "advertising/controllers/full_screen_controllers.h"

#include "advertising/placements/ad_availability_names.h"
#include "analytics/common_events.h"
#include "platform/analytics/reporting_sdks.h"

namespace Modules::Advertising {
namespace {

constexpr double unavailableReportInterval = 30;  // Seconds.

}  // namespace

bool FullScreenController::FindReady(ServiceInfo& serviceInfo) const {
    serviceInfo = nullptr;
    for (const ServiceInfo& info : advertisingServiceInfos) {
        serviceInfo = info;
        if (IsReady(*info)) return true;
    }
    return false;
}

void FullScreenController::Show(TextRef placementName, const AdResultCallback& callback) {
    ServiceInfo info;
    // Searched even while an ad is showing, because the refusal below needs a service to be
    // reported under.
    const bool isReady = FindReady(info);
    const auto refuse = [&](const char* reason) {
        SendAdAvailabilityCheck(placementName, false, info, reason);
        callback(AdActionResultType::NotAvailable);
    };
    if (isShowing) return refuse(AdAvailabilityErrorType::AdIsShowing);
    // FindReady leaves this null only when no service has started; a service without an ad is
    // refused further down as NoAdAvailable.
    if (!info) return refuse(AdAvailabilityErrorType::NoAdServiceAvailable);

    // Replaced only now, so a request refused because an ad is showing leaves that ad's placement
    // and callback alone.
    advertisingPlacement = placementName;
    advertisingHideCallback = callback;
    if (!isReady) return refuse(AdAvailabilityErrorType::NoAdAvailable);

    // Set before Start, so a Show called from within it is refused.
    isShowing = true;
    SendAdAvailabilityCheck(placementName, true, info, "");
    Start(*info, placementName);
    const auto& module = static_cast<FullScreenModuleImplementor&>(*info->controlledElement);
    Analytics::CommonEvents::SendAdShow(info->advertisingService->ServiceName(), module.GetAdModule(),
                                        AdActionResultType::Success, 0, "", "", placementName,
                                        AdAnalyticsTracker::ToEventData(module.AdDataDictionary));
    LogAppsFlyerEvent(module.AdDataDictionary);
}

void FullScreenController::SendAdAvailabilityCheck(TextRef placementName, bool isAdAvailable,
                                                   const ServiceInfo& serviceInfo, TextRef errorDescription) {
    if (!serviceInfo) return;
    analyticsTracker->SendAdAvailabilityCheck(serviceInfo->advertisingService,
                                              serviceInfo->controlledElement->GetAdModule(), isAdAvailable,
                                              placementName, errorDescription);
}

void FullScreenController::LogAppsFlyerEvent(const AdData& data) {
    Platform::Attribution::Parameters parameters;
    for (const char* key : {"network", "creo_id", "revenue"}) {
        parameters.Set(key, Analytics::BoxedValue::FromData(data.At(key)).ToString());
    }
    // The network is read back from the parameters, so the loop has to run first. The revenue goes
    // out twice, as text among them and as a number.
    Platform::Attribution::LogAdRevenue(parameters.At("network"), "max", data.At("revenue").AsDouble(), "USD",
                                        parameters);
}

void FullScreenController::RefuseToHide(const AdResultCallback& callback, const char* message) {
    isShowing = false;
    // Called before the throw, as nothing after that would run.
    callback(AdActionResultType::Error);
    throw NotSupportedError(message);
}

void InterstitialController::HideInterstitial(const AdResultCallback& callback) {
    RefuseToHide(callback, "HideInterstitial method for IInterstitial not implemented");
}

void InterstitialController::SendAdAvailabilityCheck(TextRef placementName, bool isAdAvailable,
                                                     const ServiceInfo& serviceInfo, TextRef errorDescription) {
    // Without a service the base sends nothing, so no time is noted either.
    if (serviceInfo && !isAdAvailable) {
        const DateTime* last = videoAdsUnavailableByPlacementsTime.Find(placementName);
        // After a report at 0 s, one at 20 s is dropped without moving the stored time, so one at
        // 30 s goes out. The interval is kept per placement whatever the reason, so an AdIsShowing
        // report can hold back a NoAdAvailable that follows it.
        if (last && (DateTime::Now() - *last).TotalSeconds() < unavailableReportInterval) return;
        videoAdsUnavailableByPlacementsTime.Set(placementName, DateTime::Now());
    }
    FullScreenController::SendAdAvailabilityCheck(placementName, isAdAvailable, serviceInfo, errorDescription);
}

void RewardedVideoController::HideRewardedVideo(const AdResultCallback& callback) {
    RefuseToHide(callback, "HideRewardedVideo method for IRewardedVideo not implemented");
}

}  // namespace Modules::Advertising
