#pragma once

#include "advertising/vocabulary.h"
#include "analytics/boxed_value.h"

namespace Modules::Advertising {

/// Passes the controllers' reports on to the common ad events, leaving most of the banner's out.
class AdAnalyticsTracker {
public:
    using Service = const Ref<IAdvertisingService>&;
    using TextRef = const std::string&;

    /// An ad's data as analytics takes it; nothing for no data.
    static std::optional<Analytics::BoxedMap> ToEventData(const AdData& data);

    void SendAdRequested(Service service, AdModule module, TextRef adIdentifier) const;
    void SendAdRespond(Service service, AdModule module, int delay, AdActionResultType result, TextRef errorDescription,
                       TextRef adIdentifier) const;
    void SendImpressionDataReceive(Service service, AdModule module, TextRef impressionJsonData, TextRef adIdentifier,
                                   float revenue) const;
    /// Sends nothing: a controller reports a show when it asks for it.
    void SendAdShow(Service, AdModule, AdActionResultType, int /*delay*/, TextRef /*errorDescription*/,
                    TextRef /*adIdentifier*/, TextRef /*placement*/) const {}
    void SendAdClick(Service service, AdModule module, TextRef adIdentifier, TextRef placement,
                     const AdData& data) const;
    void SendAdExpire(Service service, AdModule module, int delay, TextRef adIdentifier) const;
    void SendAdAvailabilityCheck(Service service, AdModule module, bool isAdAvailable, TextRef placement,
                                 TextRef errorDescription) const;
    void SendAdHide(AdModule module, AdActionResultType result, TextRef placement, const AdData& data) const;
};

/// The data of the ad that was loaded last.
class EventDataContainer {
public:
    static const AdData& Data() { return Slot<EventDataContainer>().data; }
    static void SetData(AdData value) { Slot<EventDataContainer>().data = std::move(value); }

private:
    AdData data;
};

}  // namespace Modules::Advertising
