/*
 * Answers a press, a release or the pointer's exit with a single scale tween on its own transform.
 * Each new tween first kills the previous one, so a quick tap does not leave two of them pulling
 * at the same scale.
 */
#pragma once

#include "engine/engine.h"
#include "engine/tween/tween.h"
#include "engine/ui/input/pointer_handlers.h"

namespace Modules::UiKit {

/// Scales its object while it is pressed, whether or not that is a button.
class ButtonScaleBehaviour : public Component,
                             public IPointerDownHandler,
                             public IPointerUpHandler,
                             public IPointerExitHandler {
public:
    void OnPointerDown(const PointerEvent&) override {
        ScaleTo(pointerDownScale, pointerDownDuration, pointerDownEase);
    }
    void OnPointerUp(const PointerEvent&) override { ScaleTo(pointerUpScale, pointerUpDuration, pointerUpEase); }
    // A pointer that slides off gets the release animation, so the object does not stay pressed.
    void OnPointerExit(const PointerEvent& event) override { OnPointerUp(event); }

private:
    // Keeps a running tween from outliving the transform that it writes to.
    void OnDestroyed() override { Tween::KillByTarget(GetTransform()); }

    void ScaleTo(Vector2 scale, float duration, Ease ease) {
        // Reaches every tween aimed at this transform, not just those started here.
        Tween::KillByTarget(GetTransform());
        // Depth takes the x scale: (0.9, 0.8) becomes (0.9, 0.8, 0.9).
        Tween::Scale(this, GetTransform(), Vector3(scale.x, scale.y, scale.x), duration).SetEase(ease);
    }

    Ease pointerDownEase = Ease::OutSine;
    float pointerDownDuration = 0;
    Vector2 pointerDownScale{1};
    Ease pointerUpEase = Ease::OutElastic;
    float pointerUpDuration = 0;
    Vector2 pointerUpScale{1};

    AUTHORED_FIELDS(ButtonScaleBehaviour, Component, pointerDownEase, pointerDownDuration, pointerDownScale,
                    pointerUpEase, pointerUpDuration, pointerUpScale);
};

}  // namespace Modules::UiKit
