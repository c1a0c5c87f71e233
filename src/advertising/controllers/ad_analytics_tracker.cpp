/*
 * Turns ad reports into common analytics events, giving the service by name and the ad's data as a
 * boxed map. Requests, responses, expiries and availability checks are dropped for banners, while
 * impressions, clicks and hides go through for every module. The methods keep no state, so they
 * can be called in any order.
 */
#include "advertising/controllers/ad_analytics_tracker.h"

#include "analytics/common_events.h"

namespace Modules::Advertising {

using Analytics::CommonEvents;

// Empty data gives nullopt rather than an empty map, so that an event can tell "no data" from
// data. Clicks and hides both pass their data through here.
std::optional<Analytics::BoxedMap> AdAnalyticsTracker::ToEventData(const AdData& data) {
    if (data.empty()) return std::nullopt;
    return *Analytics::BoxedValue::FromData(data).As<Analytics::BoxedMap>();
}

void AdAnalyticsTracker::SendAdRequested(Service service, AdModule module, TextRef adIdentifier) const {
    if (module != AdModule::Banner) CommonEvents::SendAdRequest(service->ServiceName(), module, adIdentifier);
}

void AdAnalyticsTracker::SendAdRespond(Service service, AdModule module, int delay, AdActionResultType result,
                                       TextRef errorDescription, TextRef adIdentifier) const {
    if (module == AdModule::Banner) return;
    // The result travels as its enum name, not its number, so renaming a value changes what
    // analytics receives.
    CommonEvents::SendAdRespond(service->ServiceName(), module, delay, EnumName(result), errorDescription,
                                adIdentifier);
}

void AdAnalyticsTracker::SendImpressionDataReceive(Service service, AdModule, TextRef impressionJsonData,
                                                   TextRef adIdentifier, float revenue) const {
    // The module is ignored: this event does not say which kind of ad earned the revenue.
    CommonEvents::SendImpressionData(service->ServiceName(), impressionJsonData, adIdentifier, revenue);
}

void AdAnalyticsTracker::SendAdClick(Service service, AdModule module, TextRef adIdentifier, TextRef placement,
                                     const AdData& data) const {
    CommonEvents::SendAdClick(service->ServiceName(), module, adIdentifier, placement, ToEventData(data));
}

void AdAnalyticsTracker::SendAdExpire(Service service, AdModule module, int delay, TextRef adIdentifier) const {
    if (module != AdModule::Banner) CommonEvents::SendAdExpire(service->ServiceName(), module, delay, adIdentifier);
}

void AdAnalyticsTracker::SendAdAvailabilityCheck(Service service, AdModule module, bool isAdAvailable,
                                                 TextRef placement, TextRef errorDescription) const {
    if (module == AdModule::Banner) return;
    CommonEvents::SendAdAvailabilityCheck(service->ServiceName(), module, isAdAvailable, placement, errorDescription);
}

void AdAnalyticsTracker::SendAdHide(AdModule module, AdActionResultType result, TextRef placement,
                                    const AdData& data) const {
    // Unlike the other events, this one carries no service name.
    CommonEvents::SendAdHide(module, result, placement, ToEventData(data));
}

}  // namespace Modules::Advertising
