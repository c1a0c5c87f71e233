/*
 * Turns the calls a network module makes about its ad into events that also carry the service and
 * the format. The Invoke methods keep no state and check nothing: the service is the one given at
 * construction, and the format comes from the derived class through GetAdModule. A subscriber thus
 * learns who reported without asking the module.
 */
#include "advertising/controllers/module_implementors.h"

namespace Modules::Advertising {

void EventAdsImplementor::Invoke_OnImpressionDataReceive(TextRef impressionJsonData, TextRef adIdentifier,
                                                         float revenue) {
    OnImpressionDataReceive.Raise(advertisingService, GetAdModule(), impressionJsonData, adIdentifier, revenue);
}

void EventAdsImplementor::Invoke_OnAdRequested(TextRef adIdentifier) {
    OnAdRequested.Raise(advertisingService, GetAdModule(), adIdentifier);
}

void EventAdsImplementor::Invoke_OnAdRespond(int delay, AdActionResultType result, TextRef errorDescription,
                                             TextRef adIdentifier) {
    OnAdRespond.Raise(advertisingService, GetAdModule(), delay, result, errorDescription, adIdentifier);
}

// The ad's data is accepted but not passed on, as this event has no argument for it; OnAdStarted,
// OnAdHide and OnAdClick do carry it.
void EventAdsImplementor::Invoke_OnAdShow(AdActionResultType result, int delay, TextRef errorDescription,
                                          TextRef adIdentifier, const AdData&) {
    OnAdShow.Raise(advertisingService, GetAdModule(), result, delay, errorDescription, adIdentifier);
}

void EventAdsImplementor::Invoke_OnAdStarted(AdActionResultType result, int delay, TextRef errorDescription,
                                             TextRef adIdentifier, const AdData& data) {
    OnAdStarted.Raise(advertisingService, GetAdModule(), result, delay, errorDescription, adIdentifier, data);
}

void EventAdsImplementor::Invoke_OnAdHide(AdActionResultType result, TextRef errorDescription, TextRef adIdentifier,
                                          const AdData& data) {
    OnAdHide.Raise(advertisingService, GetAdModule(), result, errorDescription, adIdentifier, data);
}

void EventAdsImplementor::Invoke_OnAdClick(TextRef adIdentifier, const AdData& data) {
    OnAdClick.Raise(advertisingService, GetAdModule(), adIdentifier, data);
}

void EventAdsImplementor::Invoke_OnAdExpire(int delay, TextRef adIdentifier) {
    OnAdExpire.Raise(advertisingService, GetAdModule(), delay, adIdentifier);
}

}  // namespace Modules::Advertising
