#pragma once

#include "engine/ui/ui_component.h"

namespace Engine {

/// Cuts the graphics and touches of its children to its rectangle, which may have round corners.
class Mask : public UiComponent {
public:
    /// In local space, counter-clockwise and convex.
    std::vector<Vector2> Outline() const;

private:
    float cornerRadius = 0;

    AUTHORED_FIELDS(Mask, UiComponent, cornerRadius);
};

}  // namespace Engine
