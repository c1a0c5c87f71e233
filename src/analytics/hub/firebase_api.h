#pragma once

#include "analytics/hub/analytics_base.h"

namespace Ombrik {

/// Hands events to the analytics service. Only 64-bit numbers stay numbers; all else goes as text.
class FirebaseAPI : public AnalyticsBase {
public:
    StaticType GetStaticType() const override { return StaticType::AnalyticsFirebase; }

    void SendEvent(const std::string& eventName, BoxedMap& data) override;
    /// Ad revenue counts as a purchase, whatever the event's name.
    void SendADS(const std::string& eventName, const BoxedMap& data) override;

private:
    AUTHORED_FIELDS(FirebaseAPI, AnalyticsBase);
};

}  // namespace Ombrik
