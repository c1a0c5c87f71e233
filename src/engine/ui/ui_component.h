#pragma once

#include "engine/scene/behaviour.h"
#include "engine/scene/rect_transform.h"

namespace Engine {

/// Throws `InvalidOperationError` when the component's object has no rectangle.
RectTransform& RequireRect(const Component& component);

/// A component that needs its object to have a rectangle.
class UiComponent : public Behaviour {
public:
    Ref<RectTransform> GetRectTransform() const { return &Frame(); }
    int ExecutionOrder() const override { return engineOrder; }

protected:
    RectTransform& Frame() const { return RequireRect(*this); }
    /// A screen position in this object's local space; nothing outside a canvas.
    std::optional<Vector2> ScreenToLocal(Vector2 screenPosition) const;

    AUTHORED_FIELDS(UiComponent, Behaviour);
};

}  // namespace Engine
