#pragma once

#include "analytics/hub/analytics_base.h"

namespace Ombrik {

/// The way out for every named event. It finds its providers once, on its first frame.
class Analytics : public AnalyticsBase {
public:
    void SendEvent(const std::string& eventName, BoxedMap& data) override;
    void SendADS(const std::string& eventName, const BoxedMap& data) override;
    void SendBuffer() override;

    /// A miss is remembered too.
    Ref<IAnalytics> GetAnalytics(StaticType staticType);

private:
    void OnStarted() override;

    std::vector<StaticType> eventsAnalitycs{StaticType::AnalyticsAppMetrica};
    std::vector<StaticType> adAnalitycs{StaticType::AnalyticsFacebook, StaticType::AnalyticsFirebase};
    bool debug = false;

    std::vector<Ref<IAnalytics>> eventsAnalyticsInstances;
    std::vector<Ref<IAnalytics>> adAnalyticsInstances;
    OrderedMap<StaticType, Ref<IAnalytics>> dicts;

    AUTHORED_FIELDS(Analytics, AnalyticsBase, eventsAnalitycs, adAnalitycs, debug);
};

}  // namespace Ombrik
