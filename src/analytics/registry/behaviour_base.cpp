/*
 * Finds the shared services for components and remembers them. All components use one set of
 * references, so a service found by one is there for the next without another registry look-up.
 */
#include "analytics/registry/behaviour_base.h"

#include "analytics/registry/static_container.h"
#include "analytics/utilities/files.h"

namespace Ombrik {
namespace {

struct LookUps {
    Ref<IFiles> files;
    Ref<IGameManager> gameManager;
    Ref<IAnalytics> analytics;
};

template <class T>
Ref<T> Cached(Ref<T>& cache, StaticType staticType) {
    // A miss leaves the cache empty, so a service that registers later is found by a later call.
    // Such repeats count as look-ups in the registry, which warns from the second on.
    if (!cache) cache = StaticContainer::Get<T>(staticType);
    return cache;
}

}  // namespace

Ref<IFiles> BehaviourBase::Files() {
    return Cached(Slot<LookUps>().files, StaticType::Files);
}

Ref<IGameManager> BehaviourBase::GameManager() {
    return Cached(Slot<LookUps>().gameManager, StaticType::GameManager);
}

Ref<IAnalytics> BehaviourBase::Analytics() {
    return Cached(Slot<LookUps>().analytics, StaticType::Analytics);
}

}  // namespace Ombrik
