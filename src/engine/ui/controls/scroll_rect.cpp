/*
 * Moves the content by its anchored position, one axis at a time. While a drag lasts, OnDrag
 * places the content and OnLateFrame measures its speed; afterwards Coast uses that speed to glide
 * or to spring back. TravelOf supplies the limits for all of this. OnLateFrame reports movement by
 * comparing positions, so moves made by code are reported as well.
 */
#include "engine/ui/controls/scroll_rect.h"

#include "engine/ui/layout/layout_controller.h"

namespace Engine {
namespace {

constexpr float restSpeed = 1;        // Canvas units a second.
constexpr float restDistance = 0.1f;  // Canvas units.
constexpr float speedTracking = 20;   // How fast the velocity follows the finger, per second.

/// How far the content follows a pull beyond its end: about half at first, and never by a whole view.
float Stretch(float pull, float viewSize) {
    // In a view of 100, a pull of 10 gives about 5.2 and a pull of 100 about 35.5.
    return viewSize > 0 ? std::copysign(viewSize - viewSize / (std::abs(pull) * 0.55f / viewSize + 1), pull) : 0;
}

}  // namespace

void ScrollRect::OnBeginDrag(const PointerEvent& event) {
    const std::optional<Vector2> point = ScreenToLocal(event.position);
    if (!point || !content) return;
    isDragging = true;
    lastPosition = content->AnchoredPosition();
    grabOffset = lastPosition - *point;
    StopMovement();
}

void ScrollRect::OnDrag(const PointerEvent& event) {
    const std::optional<Vector2> point = ScreenToLocal(event.position);
    // Without a drag that began properly, `grabOffset` would be out of date.
    if (!point || !content || !isDragging) return;
    for (const int axis : {0, 1}) {
        if (!Scrolls(axis)) continue;
        const Travel travel = TravelOf(axis);
        const float wanted = (*point + grabOffset)[axis];
        const float inside = Mathf::Clamp(wanted, travel.min, travel.max);
        MoveTo(axis, inside + (elasticity > 0 ? Stretch(wanted - inside, Frame().GetRect().Size()[axis]) : 0));
    }
}

void ScrollRect::OnDeactivated() {
    isDragging = false;
    StopMovement();
}

void ScrollRect::OnLateFrame() {
    const float delta = Time::UnscaledDelta();
    if (!content || delta <= 0) return;
    if (isDragging && inertia) {
        // Blending lets the speed fade while the finger rests, so a late release does not fling
        // the content. It must happen before `lastPosition` is updated below.
        velocity = Lerp(velocity, (content->AnchoredPosition() - lastPosition) / delta, delta * speedTracking);
    }
    for (const int axis : {0, 1}) {
        if (!isDragging && Scrolls(axis)) Coast(axis, delta);
    }
    if (std::exchange(lastPosition, content->AnchoredPosition()) == content->AnchoredPosition()) return;
    ValueChanged.Raise({NormalizedPosition(0), NormalizedPosition(1)});
}

void ScrollRect::Coast(int axis, float delta) {
    const Travel travel = TravelOf(axis);
    const float position = content->AnchoredPosition()[axis];
    const float inside = Mathf::Clamp(position, travel.min, travel.max);
    const float beyond = position - inside;
    float& speed = velocity[axis];

    if (std::abs(beyond) > restDistance && elasticity > 0) {
        // A critically damped spring, solved exactly.
        const float stiffness = 2 / elasticity;
        const float decay = std::exp(-stiffness * delta);
        // With an elasticity of 0.1 the stiffness is 20. From rest at 10 beyond the end, a step of
        // 0.05 seconds gives a push of 10 and leaves (10 + 10) * 0.368, about 7.4. `push` needs
        // the speed from before the step.
        const float push = (speed + stiffness * beyond) * delta;
        speed = (speed - stiffness * push) * decay;
        MoveTo(axis, inside + (beyond + push) * decay);
        return;
    }
    speed *= std::pow(decelerationRate, delta);
    // A leftover within the rest distance snaps to the end. With hard ends, so does any overshoot.
    if (!inertia || beyond != 0 || std::abs(speed) < restSpeed) speed = 0;
    const float next = inside + speed * delta;
    MoveTo(axis, elasticity > 0 ? next : Mathf::Clamp(next, travel.min, travel.max));
}

ScrollRect::Travel ScrollRect::TravelOf(int axis) const {
    const Rect view = Frame().GetRect();
    const Rect own = content->GetRect();
    // Through the local poses, which hold also while a screen is scaled to nothing.
    float pivot = 0;
    for (const Transform* at = content.Get(); at && at != &Frame(); at = at->RawParent()) {
        pivot += at->LocalPosition()[axis];
    }
    // Content shorter than the view is treated as if it filled it, widened about its pivot. Both
    // limits then coincide: a pivot of 1 holds it at the right or top end, 0 at the left or
    // bottom.
    const float spare = std::max(0.0f, view.Size()[axis] - own.Size()[axis]);
    const float start = pivot + own.Min()[axis] - spare * content->Pivot()[axis];
    // The position at which the content's start meets the view's. For a view from 0 to 100 and
    // content of 300 that starts at -50 with an anchored position of -50, the travel is -200 to 0.
    const float max = content->AnchoredPosition()[axis] + view.Min()[axis] - start;
    return {max - (own.Size()[axis] + spare - view.Size()[axis]), max};
}

float ScrollRect::NormalizedPosition(int axis) const {
    const Travel travel = TravelOf(axis);
    const float length = travel.max - travel.min;
    return length > restDistance ? (travel.max - content->AnchoredPosition()[axis]) / length : 0;
}

void ScrollRect::SetNormalizedPosition(int axis, float value) {
    // The travel depends on the content's size, so layouts are settled before it is measured.
    SettleLayouts(content->GetComponents<LayoutController>());
    const Travel travel = TravelOf(axis);
    MoveTo(axis, Mathf::LerpUnclamped(travel.max, travel.min, value));
    velocity[axis] = 0;
}

void ScrollRect::MoveTo(int axis, float position) {
    Vector2 anchored = content->AnchoredPosition();
    anchored[axis] = position;
    content->SetAnchoredPosition(anchored);
}

}  // namespace Engine
