#pragma once

#include "analytics/registry/static_behaviour.h"

namespace Ombrik {

/// The base of the hub and its providers, which drops all that it is sent.
class AnalyticsBase : public StaticBehaviour, public IAnalytics {
public:
    StaticType GetStaticType() const override { return StaticType::Analytics; }

    void SendEvent(const std::string&, BoxedMap&) override {}
    void SendADS(const std::string&, const BoxedMap&) override {}
    void SendBuffer() override {}

private:
    AUTHORED_FIELDS(AnalyticsBase, StaticBehaviour);
};

}  // namespace Ombrik
