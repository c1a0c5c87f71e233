/*
 * Joins the ad services to one controller. Initialize looks in each service for the module this
 * controller handles and subscribes to its events; a service joins advertisingServiceInfos once it
 * reports successful initialisation. From then on a module's report typically goes to analytics,
 * then to the log, and then out as the controller's own event with the current placement. The end
 * of a show, whether hidden or failed, also clears isShowing and answers advertisingHideCallback.
 */
#include "advertising/controllers/advertising_controller.h"

#include "framework/logging/custom_debug.h"

namespace Modules::Advertising {
namespace {

using General::CustomDebug;

// Keeps the "crosspromo" service's responses, shows, hides and clicks out of analytics. Its
// requests, expiries and impressions are sent without this check, and its reports are still logged
// and raised.
bool IsTracked(const Ref<IAdvertisingService>& service) {
    return service->ServiceName() != "crosspromo";
}

void LogReport(const Ref<IAdvertisingService>& service, const char* report, AdModule module,
               const std::string& adIdentifier, const std::string& rest) {
    // The rest follows the identifier directly, so callers start it with their own "; ".
    CustomDebug::LogFormat("On {0} {1}: AdType = {2}; AdId = {3}{4}", service->ServiceName(), report, EnumName(module),
                           adIdentifier, rest);
}

// With an empty error this gives "; Result = Success; Error: ;", to which responses and shows add
// " Delay = 3".
std::string Outcome(AdActionResultType result, const std::string& error) {
    return fmt::format("; Result = {0}; Error: {1};", EnumName(result), error);
}

}  // namespace

void AdvertisingControllerBase::Initialize(const Ioc::ServiceList<IAdvertisingService>& services,
                                           const AdAnalyticsTracker& tracker) {
    // Only the address is kept, so the tracker must outlive this controller.
    analyticsTracker = &tracker;
    for (const Service& service : services) {
        const Ref<EventAdsImplementor> module = FindModule(service);
        // A service without a fitting module is skipped altogether, and its initialisation is not
        // listened for either.
        if (!module) continue;
        service->OnServiceInitialized.Add(this, &AdvertisingControllerBase::Service_OnServiceInitialized);
        SubscribeOnServiceEvents(*module);
    }
}

// The first module that Controls accepts wins, so a controller uses at most one module of each
// service. Null means that the service has none for it.
Ref<EventAdsImplementor> AdvertisingControllerBase::FindModule(const Service& service) const {
    for (const Ref<General::IEventAds>& candidate : service->SupportedAdsModules()) {
        const auto module = candidate.As<EventAdsImplementor>();
        if (module && Controls(*module)) return module;
    }
    return nullptr;
}

// One set of handlers serves every service, because the reports name their service and module
// themselves.
void AdvertisingControllerBase::SubscribeOnServiceEvents(EventAdsImplementor& module) {
    module.OnAdClick.Add(this, &AdvertisingControllerBase::OnClicked);
    module.OnAdShow.Add(this, &AdvertisingControllerBase::AdvertisingService_OnAdShow);
    module.OnAdStarted.Add(this, &AdvertisingControllerBase::AdvertisingService_OnAdStarted);
    module.OnAdHide.Add(this, &AdvertisingControllerBase::OnHidden);
    module.OnAdExpire.Add(this, &AdvertisingControllerBase::OnExpired);
    module.OnAdRequested.Add(this, &AdvertisingControllerBase::OnRequested);
    module.OnAdRespond.Add(this, &AdvertisingControllerBase::OnResponded);
    module.OnImpressionDataReceive.Add(this, &AdvertisingControllerBase::OnImpression);
}

void AdvertisingControllerBase::Service_OnServiceInitialized(Ref<General::IInitializable> service,
                                                             InitializationStatus status) {
    // After a failure the subscription stays, so a later success can still add the service.
    if (status != InitializationStatus::Success) return;
    // Unsubscribing keeps a repeated success from adding the same service twice.
    service->OnServiceInitialized.Remove(this, &AdvertisingControllerBase::Service_OnServiceInitialized);
    if (const Service network = service.As<IAdvertisingService>()) {
        advertisingServiceInfos.push_back(std::make_shared<AdvertisingServiceInfo>(network, FindModule(network), ""));
    }
}

void AdvertisingControllerBase::OnImpression(Service service, AdModule module, TextRef json, TextRef adIdentifier,
                                             float revenue) {
    analyticsTracker->SendImpressionDataReceive(service, module, json, adIdentifier, revenue);
    LogReport(service, "ImpressionDataReceive", module, adIdentifier, ";");
}

void AdvertisingControllerBase::OnRequested(Service service, AdModule module, TextRef adIdentifier) {
    analyticsTracker->SendAdRequested(service, module, adIdentifier);
    LogReport(service, "AdRequested", module, adIdentifier, "");
}

void AdvertisingControllerBase::OnResponded(Service service, AdModule module, int delay, AdActionResultType result,
                                            TextRef error, TextRef adIdentifier) {
    for (const ServiceInfo& info : advertisingServiceInfos) {
        // A successful load stores its identifier in the service's entry, and a failed one leaves
        // the previous identifier there. This comes before OnAdRespond is raised, so listeners
        // find the new value.
        if (result == AdActionResultType::Success && info->advertisingService == service) info->unitId = adIdentifier;
    }
    if (IsTracked(service)) analyticsTracker->SendAdRespond(service, module, delay, result, error, adIdentifier);
    LogReport(service, "AdRespond", module, adIdentifier, fmt::format("{} Delay = {}", Outcome(result, error), delay));
    OnAdRespond.Raise(module, delay, result, error, adIdentifier);
}

void AdvertisingControllerBase::OnExpired(Service service, AdModule module, int delay, TextRef adIdentifier) {
    analyticsTracker->SendAdExpire(service, module, delay, adIdentifier);
    LogReport(service, "AdExpire", module, adIdentifier, fmt::format("; Delay = {}", delay));
}

void AdvertisingControllerBase::AdvertisingService_OnAdShow(Service service, AdModule module, AdActionResultType result,
                                                            int delay, TextRef error, TextRef adIdentifier) {
    if (IsTracked(service))
        analyticsTracker->SendAdShow(service, module, result, delay, error, adIdentifier, advertisingPlacement);
    // A failed show ends the request here. The flag is cleared first, so code run by the callback
    // already finds the controller free. A successful show leaves both alone until OnHidden.
    if (result == AdActionResultType::Error) {
        isShowing = false;
        advertisingHideCallback(result);
    }
    LogReport(service, "AdShow", module, adIdentifier, fmt::format("{} Delay = {}", Outcome(result, error), delay));
    OnAdShow.Raise(module, result, delay, error, adIdentifier, advertisingPlacement);
}

void AdvertisingControllerBase::AdvertisingService_OnAdStarted(Service, AdModule module, AdActionResultType result,
                                                               int delay, TextRef error, TextRef adIdentifier,
                                                               const AdData& data) {
    // A start is neither tracked nor logged, only passed on with the placement added.
    OnAdStarted.Raise(module, result, delay, error, adIdentifier, advertisingPlacement, data);
}

void AdvertisingControllerBase::OnHidden(Service service, AdModule module, AdActionResultType result, TextRef error,
                                         TextRef adIdentifier, const AdData& data) {
    // A listener may make the next request, whose callback must not take this ad's result.
    const AdResultCallback callback = advertisingHideCallback;
    if (IsTracked(service)) analyticsTracker->SendAdHide(module, result, advertisingPlacement, data);
    // Cleared before the listeners run, so that one of them can ask for the next ad at once.
    isShowing = false;
    LogReport(service, "AdHide", module, adIdentifier, Outcome(result, error));
    OnAdHide.Raise(module, result, error, adIdentifier, data);
    // Comes last, after the OnAdHide listeners, and uses the copy taken at the top.
    callback(result);
}

void AdvertisingControllerBase::OnClicked(Service service, AdModule module, TextRef adIdentifier, const AdData& data) {
    // The ad's data goes to analytics alone; OnAdClick listeners get just the module, identifier
    // and placement.
    if (IsTracked(service)) analyticsTracker->SendAdClick(service, module, adIdentifier, advertisingPlacement, data);
    LogReport(service, "AdClick", module, adIdentifier, ";");
    OnAdClick.Raise(module, adIdentifier, advertisingPlacement);
}

}  // namespace Modules::Advertising
