/*
 * Finds the rectangle that a UI component relies on, and maps a screen point into it by a ray from
 * a canvas among its parents.
 */
#include "engine/ui/ui_component.h"

#include "engine/ui/canvas/canvas.h"

namespace Engine {

RectTransform& RequireRect(const Component& component) {
    // The cast gives null for any other kind of transform, which then throws.
    auto* frame = dynamic_cast<RectTransform*>(component.GetTransform().Get());
    if (!frame) throw InvalidOperationError(component.Describe() + " needs an object with a \"rect\"");
    return *frame;
}

std::optional<Vector2> UiComponent::ScreenToLocal(Vector2 screenPosition) const {
    const Ref<Canvas> canvas = GetComponentInParent<Canvas>(true);
    return canvas ? PierceAt(Frame(), canvas->ScreenToRay(screenPosition)) : std::nullopt;
}

}  // namespace Engine
