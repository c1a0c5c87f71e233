#pragma once

#include "engine/physics/3d/collider.h"

namespace Kestro::HelperClasses {

/// Keeps its object's 3D collider from touching another.
class IgnoreCollisions : public Behaviour {
    void OnCreated() override { GetComponent<Collider>()->IgnoreCollision(*with); }

    Ref<Collider> with;

    AUTHORED_FIELDS(IgnoreCollisions, Behaviour, with);
};

}  // namespace Kestro::HelperClasses
