#pragma once

#include "analytics/registry/contracts.h"

namespace Ombrik {

class IFiles;

/// The base of the framework's components. Each look-up is kept once it has found something.
class BehaviourBase : public Behaviour {
public:
    static Ref<IFiles> Files();
    static Ref<IGameManager> GameManager();
    static Ref<IAnalytics> Analytics();

private:
    AUTHORED_FIELDS(BehaviourBase, Behaviour);
};

}  // namespace Ombrik
