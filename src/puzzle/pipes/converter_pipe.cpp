/*
 * Turns a change of flow in a converter into a moving tank level, a vibration, an animator flag
 * and a coloured particle effect. OnCreated finds the tank's material and adds the effect
 * controller to the same object; SetHasActiveWaterFlow then drives both. SetLiquidEffectState
 * finds the neighbour that feeds the pipe, and SpawnVfx blends that neighbour's liquid colour into
 * the converter's own. The effect controller holds one instance at a time, which StopVfx lets go.
 */
#include "puzzle/pipes/converter_pipe.h"

#include "engine/particles/particle_system.h"
#include "game_services/data/data_hub.h"
#include "puzzle/pipes/pipes_data.h"
#include "puzzle/puzzle_services.h"

namespace Drennick::Pipes {
namespace {

std::shared_ptr<PipesData> Data() {
    return Kestro::Services::DataHub::Instance()->PipesData();
}

}  // namespace

std::shared_ptr<Material> MaterialWith(const Ref<MeshRenderer>& renderer, PropertyId id) {
    for (const std::shared_ptr<Material>& material : renderer->Materials()) {
        if (material->HasProperty(id)) return material;
    }
    return nullptr;
}

Tween TweenMaterialFloat(const Owner& owner, const std::shared_ptr<Material>& material, PropertyId id, float end,
                         float duration) {
    // The start value is read at the time of the call, so a move begins from the level the
    // material has then. The callback holds a share of the material, which keeps it alive while
    // the tween runs.
    return Tween::Value(owner, material->GetFloat(id), end, duration,
                        [material, id](float value) { material->SetFloat(id, value); });
}

void ConverterPipe::OnCreated() {
    Pipe::OnCreated();
    // Returning here leaves waterMaterial and liquidEffectController null, which is why
    // SetHasActiveWaterFlow tests each of them.
    if (!tankMeshRenderer) return;
    if (auto material = MaterialWith(tankMeshRenderer, OffsetProperty)) waterMaterial = std::move(material);
    if (waterMaterial) waterMaterial->SetFloat(OffsetProperty, emptyWaterLevel);
    liquidEffectController = GetObject()->AddComponent<ConverterLiquidEffectController>();
    if (const auto data = Data())
        liquidEffectController->SetEndColor(data->GetConverterLiquidEffectColor(liquidConverter));
}

void ConverterPipe::SetHasActiveWaterFlow(bool value) {
    // Repeating the current value restarts neither tween, vibration nor effect; only the animator
    // flag is written again.
    if (value != hasActiveWaterFlow) {
        if (waterMaterial) {
            const auto data = Data();
            // Without data the speed falls back to 2, so a pipe of length 1 takes 0.5. The
            // vibration is given the same duration as the tank's move.
            const float duration = Length() / (data ? data->WaterSpeed() : 2);
            TweenMaterialFloat(this, waterMaterial, OffsetProperty, value ? fullWaterLevel : emptyWaterLevel, duration)
                .SetEase(Ease::InOutSine);
            ServicesHub::Instance()->VibrationService()->PlayVibration(HapticType::LightImpact, duration);
        }
        if (liquidEffectController) SetLiquidEffectState(value);
    }
    hasActiveWaterFlow = value;
    if (animator) animator->SetBool(IsActiveId, value);
}

void ConverterPipe::SetLiquidEffectState(bool isEnabled) {
    // The first neighbour with flow counts as the feeding one. Its own connector tells which
    // liquid comes in, while the effect is placed at this pipe's connector on the same joint,
    // found by asking the neighbour in turn.
    const auto active =
        std::ranges::find_if(NearPipes(), [](const Ref<Pipe>& pipe) { return pipe && pipe->HasActiveWaterFlow(); });
    if (active != NearPipes().end()) {
        const Ref<Pipe> incoming = *active;
        const Ref<BaseConnector> outlet = GetNearConnector(incoming);
        const Ref<BaseConnector> inlet = incoming->GetNearConnector(this);
        const LiquidType liquid = outlet ? outlet->Liquid() : LiquidType::None;
        if (liquid != LiquidType::None && isEnabled && inlet) {
            liquidEffectController->SpawnVfx(inlet->GetTransform(), liquid);
            return;
        }
    }
    // Reached when the effect is switched off, but also when no neighbour has flow, the joint is
    // not found or the liquid is None.
    liquidEffectController->StopVfx();
}

void ParticlesColorSetter::SetGradient(const Gradient& gradient) {
    if (const Ref<ParticleSystem> particles = GetComponent<ParticleSystem>()) particles->SetColorOverLifetime(gradient);
}

}  // namespace Drennick::Pipes

using namespace Drennick::Pipes;

Gradient ConverterLiquidEffectController::Blend(Color startColor, Color endColor, const std::vector<float>& startTimes,
                                                const std::vector<float>& endTimes) {
    startColor.a = 1;
    endColor.a = 1;
    std::vector<GradientKey> keys;
    for (const float time : startTimes) keys.push_back({time, startColor});
    const std::size_t count = startTimes.size() + endTimes.size();
    // The index runs on from the start times and wraps, so each end time is used once but not from
    // the first: with 2 start and 3 end times, i is 2, 3, 4 and picks end times 2, 0, 1.
    for (std::size_t i = startTimes.size(); i < count && !endTimes.empty(); ++i) {
        keys.push_back({endTimes[i % endTimes.size()], endColor});
    }
    return Gradient(std::move(keys));
}

void ConverterLiquidEffectController::SpawnVfx(const Ref<Transform>& root, LiquidType type) {
    const auto data = Data();
    if (!data) return;
    const Gradient gradient =
        Blend(data->GetConverterLiquidEffectColor(type), endColor, data->StartColorValues(), data->EndColorValues());
    const Ref<SceneObject> effect = data->Effect().GetAsset<SceneObject>();
    if (!effect) return;
    // Comes after the checks for data and asset, so a failed load leaves the running effect alone.
    StopVfx();
    vfx = Instantiate(effect, root);
    data->Effect().Unload();
    const Ref<Transform> transform = vfx->GetTransform();
    transform->SetLocalEulerAngles({0, 0, 180});
    Vector3 position = transform->LocalPosition();
    position.y = data->EffectOffset();
    transform->SetLocalPosition(position);
    for (const Ref<ParticleSystem>& particles : vfx->GetComponentsInChildren<ParticleSystem>()) particles->Play(false);
    for (const Ref<ParticlesColorSetter>& setter : vfx->GetComponentsInChildren<ParticlesColorSetter>()) {
        setter->SetGradient(gradient);
    }
}

void ConverterLiquidEffectController::StopVfx() {
    if (!vfx) return;
    for (const Ref<ParticleSystem>& particles : vfx->GetComponentsInChildren<ParticleSystem>()) particles->Stop(false);
    Destroy(vfx, 2);
    // Forgetting the instance at once makes a second call do nothing and lets SpawnVfx store a new
    // one.
    vfx = nullptr;
}
