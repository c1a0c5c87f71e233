#pragma once

#include "engine/core/event.h"
#include "engine/ui/controls/selectable.h"

namespace Engine {

/// A value on a bar from left to right. It drives the horizontal anchors of its fill and its handle.
class Slider : public Selectable, public IDragHandler {
public:
    float Value() const { return value; }
    void SetValue(float newValue);
    float NormalizedValue() const { return Mathf::InverseLerp(minValue, maxValue, value); }

    void OnPointerDown(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;

    Event<float> ValueChanged;

private:
    void OnActivated() override;
    void ShowValue();

    float value = 0;
    float minValue = 0;
    float maxValue = 1;
    Ref<RectTransform> fillRect;
    Ref<RectTransform> handleRect;

    AUTHORED_FIELDS(Slider, Selectable, value, minValue, maxValue, fillRect, handleRect);
};

}  // namespace Engine
