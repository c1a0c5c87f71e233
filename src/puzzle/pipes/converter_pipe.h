#pragma once

#include "engine/animation/animator.h"
#include "engine/render/mesh_renderer.h"
#include "engine/tween/tween.h"
#include "puzzle/pipes/pipe.h"

/// Shows the colours of a converter's change of liquid on the particles about its inlet.
class ConverterLiquidEffectController : public Behaviour {
public:
    Color EndColor() const { return endColor; }
    void SetEndColor(Color value) { endColor = value; }

    void SpawnVfx(const Ref<Transform>& root, Drennick::Pipes::LiquidType type);
    void StopVfx();
    /// The incoming colour at each start time, then the outgoing one at the end times in turn.
    static Gradient Blend(Color startColor, Color endColor, const std::vector<float>& startTimes,
                          const std::vector<float>& endTimes);

private:
    Ref<SceneObject> vfx;
    Color endColor;

    AUTHORED_FIELDS(ConverterLiquidEffectController, Behaviour);
};

namespace Drennick::Pipes {

/// Gives the particle system beside it its colours over lifetime.
class ParticlesColorSetter : public Behaviour {
public:
    void SetGradient(const Gradient& gradient);

    AUTHORED_FIELDS(ParticlesColorSetter, Behaviour);
};

/// A pipe that turns whatever passes it into its own liquid, with a tank that fills while liquid runs.
class ConverterPipe : public Pipe {
public:
    void SetHasActiveWaterFlow(bool value) override;
    /// The icon of the liquid that it makes.
    void SetLiquidVisuial() override { ShowLiquidIcon(liquidConverter); }
    void SetLiquidEffectState(bool isEnabled);

protected:
    void OnCreated() override;

private:
    static constexpr PropertyId OffsetProperty{"_Mask_Offset"};
    static constexpr int IsActiveId = Animator::StringToHash("isActive");

    Ref<Animator> animator;
    Ref<MeshRenderer> tankMeshRenderer;  ///< Optional: without it there is neither tank nor effect.
    float emptyWaterLevel = 0.2f;
    float fullWaterLevel = 1;
    std::shared_ptr<Material> waterMaterial;
    Ref<ConverterLiquidEffectController> liquidEffectController;

    AUTHORED_FIELDS(ConverterPipe, Pipe, animator, tankMeshRenderer, emptyWaterLevel, fullWaterLevel);
};

/// The first of a renderer's own materials that has a parameter.
std::shared_ptr<Material> MaterialWith(const Ref<MeshRenderer>& renderer, PropertyId id);
/// Moves a material's parameter over time.
Tween TweenMaterialFloat(const Owner& owner, const std::shared_ptr<Material>& material, PropertyId id, float end,
                         float duration);

}  // namespace Drennick::Pipes
