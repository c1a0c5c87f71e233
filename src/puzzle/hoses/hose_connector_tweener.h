#pragma once

#include "engine/render/renderer.h"
#include "puzzle/hoses/glow_pulse.h"

namespace Drennick::Pipes {

/// Makes the body of a connector pulse and sparkle while it is a candidate, and takes the theme's look for it.
class HoseConnectorTweener : public Behaviour {
public:
    Event<> OnMaterialSet;

    void StartBlinkEffect();
    /// The running pulse plays to its end.
    void StopBlinkEffect();
    /// With no material the renderer keeps its own.
    void SetMaterial(const std::shared_ptr<Material>& mat, Color col, PropertyId id);
    void SetShadowYPos(float shadowYPos);
    void SetTintEffect(float percent);

private:
    void OnCreated() override;
    void OnDeactivated() override;
    void CreateStarEffect();

    GlowPulse sequence;
    Ref<SceneObject> VFXStarEffect;
    Ref<Renderer> myRenderer;

    AUTHORED_FIELDS(HoseConnectorTweener, Behaviour);
};

}  // namespace Drennick::Pipes
