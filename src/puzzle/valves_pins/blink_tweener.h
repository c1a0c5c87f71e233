#pragma once

#include "engine/render/renderer.h"
#include "puzzle/hoses/glow_pulse.h"

namespace Drennick::Pipes {

/// Pulses a model while a hint points at it, and takes the theme's colours for it.
class BlinkTweener : public Behaviour {
public:
    Event<> OnMaterialSet;

    /// `valve` is the object to pulse; it has a renderer.
    void Initialize(const Ref<SceneObject>& valve);
    void StartBlinkEffect();
    /// The running pulse plays to its end.
    void StopBlinkEffect() { sequence.Finish(); }
    void SetPropertyColor(Color color, PropertyId propertyId);
    void SetTintEffect(float percent);

private:
    GlowPulse sequence;
    Ref<Renderer> myRenderer;
    Vector3 initSize{1};
    Ref<Transform> valveTransform;

    AUTHORED_FIELDS(BlinkTweener, Behaviour);
};

}  // namespace Drennick::Pipes
