#pragma once

#include "analytics/registry/behaviour_base.h"
#include "analytics/registry/static_container.h"

namespace Ombrik {

/// A component that stands in the registry from its creation to its destruction.
class StaticBehaviour : public BehaviourBase, public RegistryMember {
public:
    StaticType GetStaticType() const override { return StaticType::StaticPattern; }

protected:
    void OnCreated() override { SaveInstance(); }
    void OnDestroyed() override { Retire(); }

private:
    bool dontDestroy = true;  ///< Holds either way here: the one scene is never replaced.

    AUTHORED_FIELDS(StaticBehaviour, BehaviourBase, dontDestroy);
};

}  // namespace Ombrik
