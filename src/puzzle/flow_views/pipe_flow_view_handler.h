#pragma once

#include "engine/particles/particle_system.h"
#include "engine/render/mesh_renderer.h"
#include "engine/tween/tween.h"
#include "puzzle/flow_views/base_flow_view_handler.h"

namespace Drennick::Pipes {

/// One way into a pipe.
struct PipeMaskInfo {
    std::vector<Ref<BaseConnector>> connectors;
    std::shared_ptr<Texture> maskTex;  ///< Its gradient orders how the liquid spreads from those connectors.
    Ref<ParticleSystem> effect;        ///< Plays while liquid enters there; optional.

    AUTHORED_RECORD(PipeMaskInfo, connectors, maskTex, effect);
};

/// The waves on the liquid in a pipe.
class PipeWaveSettings : public Asset {
public:
    const std::shared_ptr<Texture>& GradientTex() const { return gradientTex; }
    float Speed() const { return speed; }
    float Frequency() const { return frequency; }

private:
    std::shared_ptr<Texture> gradientTex;
    float speed = 300;
    float frequency = 18;

    AUTHORED_FIELDS(PipeWaveSettings, Asset, gradientTex, speed, frequency);
};

/// Reveals the liquid of a rigid pipe along a mask chosen by the way it came in. It writes to its renderer's property
/// block, so pipes share a material.
class PipeFlowViewHandler : public BaseFlowViewHandler {
public:
    void Initialize() override;
    void FillPipe(Ref<BaseConnector> connector, LiquidType liquidType, float duration) override;
    void ReleasePipe(Ref<BaseConnector> connector, float duration) override;
    void CustomReset() override;

    /// For a pipe whose masks follow from its shape.
    void SetMasks(std::vector<PipeMaskInfo> masks) { pipesInfos = std::move(masks); }
    void SetShadowColor(Color color);
    void KillPipeTween(bool shouldComplete);

private:
    /// The first entry that lists `connector`; warns when there is none.
    const PipeMaskInfo* MaskOf(const Ref<BaseConnector>& connector) const;
    /// "_CutOff" from 0 to its end over `duration`.
    void Sweep(float duration);
    void StopEffects();

    std::vector<PipeMaskInfo> pipesInfos;
    Ref<MeshRenderer> pipeCoreRenderer;
    std::shared_ptr<PipeWaveSettings> pipeWaveSettings;
    Sequence pipeTweenSequence;

    AUTHORED_FIELDS(PipeFlowViewHandler, BaseFlowViewHandler, pipesInfos, pipeCoreRenderer, pipeWaveSettings);
};

}  // namespace Drennick::Pipes
