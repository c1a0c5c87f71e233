#pragma once

#include "analytics/registry/behaviour_base.h"

namespace Modules::Analytics {

/// Turns what happens in the game into named events, from `Init` on.
class AnalyticsSender : public Ombrik::BehaviourBase {
public:
    void Init() {}  // PENDING: the lead writes the sender once the event groups are there
    int GlobalLevelStartCount() const { return 0; }

private:
    AUTHORED_FIELDS(AnalyticsSender, BehaviourBase);
};

}  // namespace Modules::Analytics
