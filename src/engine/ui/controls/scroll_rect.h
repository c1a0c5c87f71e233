#pragma once

#include "engine/core/event.h"
#include "engine/ui/input/pointer_handlers.h"
#include "engine/ui/ui_component.h"

namespace Engine {

/// Drags its content about behind its own rectangle, with inertia and a springy overscroll. A `Mask` hides the rest.
class ScrollRect : public UiComponent, public IBeginDragHandler, public IDragHandler, public IEndDragHandler {
public:
    Ref<RectTransform> Content() const { return content; }
    bool Horizontal() const { return horizontal; }
    bool Vertical() const { return vertical; }
    void SetHorizontal(bool value) { horizontal = value; }

    /// 0 shows the content's left or bottom end, 1 its right or top end. Setting it stops that axis.
    float HorizontalNormalizedPosition() const { return NormalizedPosition(0); }
    float VerticalNormalizedPosition() const { return NormalizedPosition(1); }
    void SetHorizontalNormalizedPosition(float value) { SetNormalizedPosition(0, value); }
    void SetVerticalNormalizedPosition(float value) { SetNormalizedPosition(1, value); }

    /// Canvas units a second.
    Vector2 Velocity() const { return velocity; }
    void StopMovement() { velocity = {0, 0}; }

    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent&) override { isDragging = false; }

    Event<Vector2> ValueChanged;  ///< The normalised position, in each frame in which the content has moved.

private:
    /// The anchored positions between which the content covers the view.
    struct Travel {
        float min;
        float max;
    };

    void OnDeactivated() override;
    void OnLateFrame() override;

    bool Scrolls(int axis) const { return axis == 0 ? horizontal : vertical; }
    Travel TravelOf(int axis) const;
    float NormalizedPosition(int axis) const;
    void SetNormalizedPosition(int axis, float value);
    void MoveTo(int axis, float position);
    void Coast(int axis, float delta);

    Ref<RectTransform> content;
    bool horizontal = false;
    bool vertical = false;
    bool inertia = true;
    float decelerationRate = 0.135f;  ///< The share of its speed that is left after a second.
    float elasticity = 0.1f;          ///< About the seconds that springing back takes; 0 for hard ends.

    Vector2 velocity{0};
    Vector2 lastPosition{0};
    Vector2 grabOffset{0};  ///< From the pointer to the content's anchored position.
    bool isDragging = false;

    AUTHORED_FIELDS(ScrollRect, UiComponent, content, horizontal, vertical, inertia, decelerationRate, elasticity);
};

}  // namespace Engine
