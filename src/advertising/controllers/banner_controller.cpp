/*
 * Picks the first started network with a banner ready, shows it under the current placement and
 * hides it again. ShowBanner marks the banner as showing before it calls the module, and the
 * caller's callback waits in advertisingHideCallback until the network's show event reaches
 * AdvertisingService_OnAdShow. HideBanner relies on isShowing and activeBannerServiceInfo being
 * set as a pair.
 */
#include "advertising/controllers/banner_controller.h"

#include "framework/logging/custom_debug.h"

namespace Modules::Advertising {

bool BannerController::IsBannerAvailable(TextRef placementName, ServiceInfo& serviceInfo) const {
    serviceInfo = nullptr;
    for (const ServiceInfo& info : advertisingServiceInfos) {
        const bool isReady = ModuleOf(*info).IsBannerAvailable();
        // Each service asked is reported, ready or not. With three services of which the second is
        // ready, two checks go out, false then true, and the third is not asked.
        analyticsTracker->SendAdAvailabilityCheck(info->advertisingService, AdModule::Banner, isReady, placementName,
                                                  "");
        if (!isReady) continue;
        serviceInfo = info;
        return true;
    }
    return false;
}

void BannerController::ShowBanner(TextRef placementName, const AdResultCallback& callback) {
    // An empty name keeps the placement used last.
    if (!placementName.empty()) advertisingPlacement = placementName;
    ShowBanner(callback);
}

void BannerController::ShowBanner(const AdResultCallback& callback) {
    advertisingHideCallback = callback;
    if (isShowing) return callback(AdActionResultType::Success);
    ServiceInfo info;
    if (!IsBannerAvailable(advertisingPlacement, info)) return callback(AdActionResultType::NotAvailable);

    isShowing = true;
    activeBannerServiceInfo = info;
    ModuleOf(*info).ShowBanner(advertisingPlacement);
}

void BannerController::HideBanner(const AdResultCallback& callback) {
    if (isShowing && !activeBannerServiceInfo) {
        callback(AdActionResultType::Error);
        return General::CustomDebug::Log("No active banner showing");
    }
    // Both fields are cleared before the module is called, so code that runs inside its HideBanner
    // already finds no banner showing.
    if (std::exchange(isShowing, false)) ModuleOf(*std::exchange(activeBannerServiceInfo, nullptr)).HideBanner();
    callback(AdActionResultType::Success);
}

void BannerController::AdvertisingService_OnAdShow(Service service, AdModule module, AdActionResultType result,
                                                   int delay, TextRef error, TextRef adIdentifier) {
    // Taken first, so that a failed show is not also reported by the common handling.
    const AdResultCallback callback = std::exchange(advertisingHideCallback, nullptr);
    AdvertisingControllerBase::AdvertisingService_OnAdShow(service, module, result, delay, error, adIdentifier);
    callback(result);
}

}  // namespace Modules::Advertising
