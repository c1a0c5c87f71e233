/*
 * Drives the scale and glow of one model through a GlowPulse, and passes theme colours to its
 * renderer.
 */
#include "puzzle/valves_pins/blink_tweener.h"

namespace Drennick::Pipes {
namespace {

constexpr float swell = 1.1f;

}  // namespace

void BlinkTweener::Initialize(const Ref<SceneObject>& valve) {
    valveTransform = valve->GetTransform();
    myRenderer = valve->GetComponentInChildren<Renderer>(true);
    // Pulses are measured from this size, so call Initialize while the model is at its resting
    // scale.
    initSize = valveTransform->LocalScale();
    SetTintEffect(GlowPulse::restingGlow);
}

void BlinkTweener::StartBlinkEffect() {
    if (!valveTransform) return;
    GetTransform()->SetLocalScale(Vector3(1));
    sequence.Start(this, valveTransform, initSize, swell, [this](float glow) { SetTintEffect(glow); });
}

void BlinkTweener::SetPropertyColor(Color color, PropertyId propertyId) {
    if (myRenderer) myRenderer->Properties().SetColor(propertyId, color);
    // Raised even when there is no renderer to colour.
    OnMaterialSet.Raise();
}

void BlinkTweener::SetTintEffect(float percent) {
    if (myRenderer) myRenderer->Properties().SetFloat(GlowPulse::glowId, percent);
}

}  // namespace Drennick::Pipes
