#pragma once

#include "engine/engine.h"

namespace Engine {

class ColliderBase;

/// Which colliders a query may find. A layer mask converts to it. Queries ignore the collision matrix.
struct QueryFilter {
    QueryFilter() = default;
    QueryFilter(LayerMask layers, bool triggers = true) : layers(layers), triggers(triggers) {}

    bool Accepts(const ColliderBase& collider) const;

    LayerMask layers = LayerMask::Everything();
    bool triggers = true;
};

}  // namespace Engine
