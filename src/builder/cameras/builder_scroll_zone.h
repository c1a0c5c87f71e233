#pragma once

#include "engine/engine.h"

namespace Modules::UiKit::Builder {

/// The rectangle, in its object's x and z, over which the camera may scroll.
class BuilderScrollZone : public Component {
public:
    Vector2 Size() const { return size; }
    Vector2 CenterOffset() const { return centerOffset; }
    /// Keeps the height.
    Vector3 ClampInside(Vector3 worldPosition) const;
    /// Outlines the zone for this frame, as an aid to authoring.
    void DrawGizmos() const;

private:
    Vector2 size{0};
    Vector2 centerOffset{0};

    AUTHORED_FIELDS(BuilderScrollZone, Component, size, centerOffset);
};

}  // namespace Modules::UiKit::Builder
