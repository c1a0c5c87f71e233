#pragma once

#include "engine/scene/component.h"

namespace Engine {

/// Fades and locks everything below it. At alpha 0 it still takes taps, unless it does not block raycasts.
class CanvasGroup : public Component {
public:
    float Alpha() const { return alpha; }
    bool Interactable() const { return interactable; }
    bool BlocksRaycasts() const { return blocksRaycasts; }
    void SetAlpha(float value) { alpha = Mathf::Clamp01(value); }
    void SetInteractable(bool value) { interactable = value; }
    void SetBlocksRaycasts(bool value) { blocksRaycasts = value; }

private:
    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;

    AUTHORED_FIELDS(CanvasGroup, Component, alpha, interactable, blocksRaycasts);
};

}  // namespace Engine
