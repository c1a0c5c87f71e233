#pragma once

#include "engine/engine.h"

namespace Modules::UiKit::Builder {

/// Something that free look zooms in on when its collider is tapped.
class BuilderFreeLookTarget : public Component {
public:
    /// The camera pose to zoom in to.
    const Ref<Transform>& Anchor() const { return anchor; }

private:
    Ref<Transform> anchor;

    AUTHORED_FIELDS(BuilderFreeLookTarget, Component, anchor);
};

}  // namespace Modules::UiKit::Builder
