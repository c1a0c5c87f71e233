/*
 * Turns a press or drag into a value within the limits, and shows it by moving anchors, so fill
 * and handle follow when their parent is resized.
 */
#include "engine/ui/controls/slider.h"

namespace Engine {

void Slider::SetValue(float newValue) {
    const float previous = std::exchange(value, Mathf::Clamp(newValue, minValue, maxValue));
    ShowValue();
    if (value != previous) ValueChanged.Raise(value);
}

void Slider::OnPointerDown(const PointerEvent& event) {
    Selectable::OnPointerDown(event);
    OnDrag(event);
}

void Slider::OnDrag(const PointerEvent& event) {
    const std::optional<Vector2> point = ScreenToLocal(event.position);
    if (!point || !IsInteractable()) return;
    const Rect rect = Frame().GetRect();
    // On a bar from -50 to 50 with values from 0 to 10, a touch at x = 0 gives 5.
    SetValue(Mathf::Lerp(minValue, maxValue, Mathf::InverseLerp(rect.Min().x, rect.Max().x, point->x)));
}

void Slider::OnActivated() {
    Selectable::OnActivated();
    ShowValue();
}

void Slider::ShowValue() {
    const float x = NormalizedValue();
    if (fillRect) fillRect->SetAnchorMax({x, fillRect->AnchorMax().y});
    if (!handleRect) return;
    handleRect->SetAnchorMin({x, handleRect->AnchorMin().y});
    handleRect->SetAnchorMax({x, handleRect->AnchorMax().y});
}

}  // namespace Engine
