/*
 * Shows liquid entering or leaving a rigid pipe by sweeping one cut-off value over a mask texture.
 * Initialize writes the wave settings, makes the effects ready and ends in the empty state.
 * FillPipe and ReleasePipe both look up the mask for the given connector, set the mode flag and
 * run the same sweep from 0. The renderer's property block is the state they share, so the flag
 * and mask stay in force until the next call changes them.
 */
#include "puzzle/flow_views/pipe_flow_view_handler.h"

namespace Drennick::Pipes {
namespace {

const PropertyId MaskOffsetHash{"_CutOff"};
const PropertyId MaskTextureHash{"_MaskTexture"};
const PropertyId IsFillingHash{"_IsFilling"};
const PropertyId CoreColorHash{"_CoreColor"};
const PropertyId BorderColorHash{"_BorderColor"};
const PropertyId ColorsHash{"_Colors"};
const PropertyId ShadowColorHash{"_ShadowColor"};
const PropertyId OutlineColorHash{"_OutlineColor"};
const PropertyId SideGradTexHash{"_SideGradTex"};
const PropertyId WaveSpeedId{"_Speed"};
const PropertyId WaveFrequencyId{"_Freq"};

constexpr float fullCutOff = 1.01f;

}  // namespace

void PipeFlowViewHandler::Initialize() {
    PropertyBlock& block = pipeCoreRenderer->Properties();
    if (pipeWaveSettings) {
        block.SetTexture(SideGradTexHash, pipeWaveSettings->GradientTex());
        block.SetFloat(WaveSpeedId, pipeWaveSettings->Speed());
        block.SetFloat(WaveFrequencyId, pipeWaveSettings->Frequency());
    }
    // An effect given as a template gets a copy of its own under this view.
    for (PipeMaskInfo& mask : pipesInfos) {
        if (mask.effect && mask.effect->GetObject()->IsTemplate())
            mask.effect = Instantiate(mask.effect, GetTransform());
    }
    // Comes last because it stops the effects, which have to be this view's own copies by then.
    CustomReset();
}

void PipeFlowViewHandler::FillPipe(Ref<BaseConnector> connector, LiquidType liquidType, float duration) {
    const PipeMaskInfo* mask = MaskOf(connector);
    // An unlisted connector leaves the pipe as it was, and the base class's FillPipe is not run
    // either.
    if (!mask) return;
    PropertyBlock& block = pipeCoreRenderer->Properties();
    block.SetTexture(MaskTextureHash, mask->maskTex);
    block.SetInt(IsFillingHash, 1);
    SetColors(block, liquidType, CoreColorHash, BorderColorHash, ColorsHash);
    if (mask->effect) {
        mask->effect->GetObject()->SetActive(true);
        mask->effect->Play();
    }
    Sweep(duration);
    BaseFlowViewHandler::FillPipe(connector, liquidType, duration);
}

void PipeFlowViewHandler::ReleasePipe(Ref<BaseConnector> connector, float duration) {
    const PipeMaskInfo* mask = MaskOf(connector);
    if (!mask) return;
    PropertyBlock& block = pipeCoreRenderer->Properties();
    block.SetTexture(MaskTextureHash, mask->maskTex);
    // With the flag at 0 the same rising sweep serves for emptying, so no reversed tween is
    // needed.
    block.SetInt(IsFillingHash, 0);
    // Stops the effects of all entries, since the liquid may have come in by another connector
    // than the one given here.
    StopEffects();
    Sweep(duration);
}

void PipeFlowViewHandler::CustomReset() {
    // The sweep has to end before the offset is cleared, or its next step would overwrite the 0.
    KillPipeTween(false);
    PropertyBlock& block = pipeCoreRenderer->Properties();
    block.SetInt(IsFillingHash, 1);
    block.SetFloat(MaskOffsetHash, 0);
    StopEffects();
}

void PipeFlowViewHandler::SetShadowColor(Color color) {
    PropertyBlock& block = pipeCoreRenderer->Properties();
    block.SetColor(ShadowColorHash, color);
    block.SetColor(OutlineColorHash, color);
}

void PipeFlowViewHandler::KillPipeTween(bool shouldComplete) {
    pipeTweenSequence.Kill(shouldComplete);
    pipeTweenSequence = {};
}

const PipeMaskInfo* PipeFlowViewHandler::MaskOf(const Ref<BaseConnector>& connector) const {
    for (const PipeMaskInfo& mask : pipesInfos) {
        // A connector listed in two entries gets the earlier one. The returned pointer leads into
        // pipesInfos and must not be kept across SetMasks.
        if (std::ranges::find(mask.connectors, connector) != mask.connectors.end()) return &mask;
    }
    Log::Warning(fmt::format("{} has no fill mask for the connector {}", GetObject()->Path(),
                             connector ? connector->GetObject()->Path() : "none"));
    return nullptr;
}

void PipeFlowViewHandler::Sweep(float duration) {
    // The start value is written at once, so the pipe never shows the last sweep's end in the new mode.
    const Ref<MeshRenderer> renderer = pipeCoreRenderer;
    renderer->Properties().SetFloat(MaskOffsetHash, 0);
    pipeTweenSequence = Tween::NewSequence(this);
    // The callback holds its own reference to the renderer and does not touch the view. The value
    // rises evenly: halfway through a sweep of 2 seconds it is 0.505.
    pipeTweenSequence.Append(Tween::Value(this, 0.f, fullCutOff, duration, [renderer](float value) {
                                 if (renderer) renderer->Properties().SetFloat(MaskOffsetHash, value);
                             }).SetEase(Ease::Linear));
}

void PipeFlowViewHandler::StopEffects() {
    for (const PipeMaskInfo& mask : pipesInfos) {
        if (mask.effect) mask.effect->Stop();
    }
}

}  // namespace Drennick::Pipes
