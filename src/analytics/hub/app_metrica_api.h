/*
 * Forwards each event under its own name with its data converted, and passes a buffer flush on to
 * the service; ad reports fall through to the base class, which drops them.
 */
#pragma once

#include "analytics/hub/analytics_base.h"
#include "platform/analytics/reporting_sdks.h"

namespace Ombrik {

/// Hands events to the app-metrics service as they are.
class AppMetricaAPI : public AnalyticsBase {
public:
    StaticType GetStaticType() const override { return StaticType::AnalyticsAppMetrica; }

    void SendEvent(const std::string& eventName, BoxedMap& data) override {
        Platform::Metrics::ReportEvent(eventName, ToData(data));
    }
    void SendBuffer() override { Platform::Metrics::SendEventsBuffer(); }

private:
    AUTHORED_FIELDS(AppMetricaAPI, AnalyticsBase);
};

}  // namespace Ombrik
