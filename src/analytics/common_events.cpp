/*
 * Turns ad callbacks into analytics events for availability, start and watch. The senders choose a
 * result text and pass it to Raise, which adds the module's name and the network state. One shared
 * flag links them in the order show, click, hide: a show clears it, the first click sets it, and a
 * hide reports only while it is clear.
 */
#include "analytics/common_events.h"

#include "framework/native/reachability_handler.h"

namespace Modules::Analytics {

std::optional<std::string> CommonEvents::ModuleToStrAppmetrica(AdModule adModule) {
    switch (adModule) {
        case AdModule::None: return "none";
        case AdModule::Banner: return "banner";
        case AdModule::Interstitial: return "interstitial";
        case AdModule::RewardedVideo: return "rewarded";
    }
    // Reached only by a value outside the enumeration, which then has no name.
    return std::nullopt;
}

void CommonEvents::SendAdAvailabilityCheck(Text, AdModule adModule, bool adAvailabilityStatus, Text adPlacement, Text) {
    const char* result = adAvailabilityStatus ? VideoAdsAvailableResult::Success : VideoAdsAvailableResult::NotAvailable;
    Raise(OnVideoAdsAvailable(), adModule, adPlacement, result, std::nullopt);
}

void CommonEvents::SendAdShow(Text, AdModule adModule, AdActionResultType responseResultType, int, Text, Text,
                              Text placement, Data data) {
    // Cleared even when the show failed, so a click on an earlier ad cannot silence this one.
    Slot<CommonEvents>().adClicked = false;
    const bool hasStarted = responseResultType == AdActionResultType::Success;
    const char* result = hasStarted ? VideoAdsStartedResult::Start : VideoAdsStartedResult::Fail;
    Raise(OnVideoAdsStarted(), adModule, placement, result, data);
}

void CommonEvents::SendAdClick(Text, AdModule adModule, Text, Text placement, Data data) {
    // Drops repeated clicks: three clicks on one ad send a single Clicked event.
    if (Slot<CommonEvents>().adClicked) return;
    Raise(OnVideoAdsWatch(), adModule, placement, VideoAdsWatchResult::Clicked, data);
    Slot<CommonEvents>().adClicked = true;
}

void CommonEvents::SendAdHide(AdModule adModule, AdActionResultType responseResultType, Text placement, Data data) {
    // A click has already sent the watch event for this ad. Show, click, hide therefore gives
    // Clicked alone, while show, hide gives Watched or Canceled.
    if (Slot<CommonEvents>().adClicked) return;
    const bool wasWatched = responseResultType == AdActionResultType::Success;
    const char* result = wasWatched ? VideoAdsWatchResult::Watched : VideoAdsWatchResult::Canceled;
    Raise(OnVideoAdsWatch(), adModule, placement, result, data);
}

void CommonEvents::Raise(const Hook& hook, AdModule adModule, Text placement, const char* result, Data data) {
    // Without listeners, the network state is not even queried.
    if (!hook.HasHandlers()) return;
    const bool connection =
        General::ReachabilityHandler::Instance().GetNetworkStatus() != General::NetworkStatus::NotReachable;
    hook.Raise({ModuleToStrAppmetrica(adModule), placement, result, connection, data});
}

}  // namespace Modules::Analytics
