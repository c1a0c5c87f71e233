/*
 * Shows liquid pouring from open connectors, with one sound for the whole network. The walks ask
 * for effects to start or end, perhaps after a delay, and TryCreateWater and TryRemoveWater then
 * decide by the connector's state at that moment. waterEffects holds the effect at a connector,
 * connectorsLiquidsTypes the liquid it was made for, and activeLiquidTypes the liquids to choose
 * the sound from. Drops of a network fed by a funnel may be handed to that funnel rather than
 * played at the connector.
 */
#include "engine/particles/particle_system.h"
#include "framework/collections/array_extension.h"
#include "game_services/levels/level.h"
#include "game_services/sound/sounds_service.h"
#include "level_world/sand_liquid/funnel.h"
#include "level_world/sand_liquid/liquid_source.h"
#include "puzzle/pipes/water_effect_controller.h"
#include "puzzle/puzzle_services.h"
#include "puzzle/segments/levels/reference_level.h"

namespace Drennick::Pipes {
namespace {

bool IsBarbecueLevel() {
    const Ref<Kestro::Services::Level> level = ServicesHub::Instance()->LevelService()->ActiveLevel();
    return level && level->Reference() && level->Reference()->LevelSpecialType == LevelContentType::BBQ;
}

}  // namespace

const char* WaterEffectController::SoundOf(LiquidType liquid) {
    switch (liquid) {
        case LiquidType::Acid:
            return "acid_liquid";
        case LiquidType::Fire:
            return "fire_liquid";
        case LiquidType::Foam:
            return "foam_liquid";
        case LiquidType::Petrol:
            return "petrol_liquid";
        case LiquidType::Waste:
            return "waste_liquid";
        case LiquidType::Money:
            return "money_liquid";
        // Liquids without a sound of their own, None included, sound like water.
        default:
            return "water";
    }
}

void WaterEffectController::TryCreateWaterEffect(const Ref<BaseConnector>& connector, const Ref<Pipe>& pipe,
                                                 float delay) {
    if (!Mathf::Approximately(delay, 0)) {
        Tween::DelayedCall(this, delay, [this, connector] { TryCreateWater(connector); });
        return;
    }
    // No delay means the start pipe or one that held the liquid already, but an earlier walk may
    // have given it that liquid while its animation still waits.
    const Tween* pending = pipeTweens.Find(pipe);
    if (!pending) {
        TryCreateWater(connector);
        return;
    }
    // The pipe has yet to start filling: it pours once it is full.
    pending->OnComplete([this, connector, pipe] {
        if (!pipe) return;
        // A pipe of length 4 at speed 2 pours 2 s after its animation starts.
        Tween::DelayedCall(this, pipe->Length() / waterSpeed, [this, connector] { TryCreateWater(connector); });
    });
}

void WaterEffectController::TryCreateWater(const Ref<BaseConnector>& connector) {
    if (!connector || !connector->IsEffectEnabled()) return;
    // The connector was joined while the call waited. The walk is run again over the same pipes
    // and, finding it connected, does not ask for its effect again.
    if (connector->IsConnected()) {
        OnWaterRouteUpdated_UpdateWaterEffect(nullptr, nullptr, nullptr);
        return;
    }
    if (waterEffects.Contains(connector)) {
        const LiquidType* shown = connectorsLiquidsTypes.Find(connector);
        // The same liquid goes on undisturbed; for another one the old effect is taken down first.
        if (!shown || *shown == connector->Liquid()) return;
        // Copied, because removing the entry ends what the pointer refers to.
        const LiquidType replaced = *shown;
        DestroyConnectorEffect(waterEffects.GetOr(connector));
        waterEffects.Remove(connector);
        connectorsLiquidsTypes.Remove(connector);
        ForgetActiveLiquid(replaced);
    }
    if (connector->Liquid() == LiquidType::None) return;
    CreateWaterEffect(connector);
    connectorsLiquidsTypes.Set(connector, connector->Liquid());
    connector->SetIsPouring(true);
    Modules::General::ArrayExtension::AddExclusive(activeLiquidTypes, connector->Liquid());
    TryPlayLiquidSound();
}

void WaterEffectController::CreateWaterEffect(const Ref<BaseConnector>& connector) {
    const Ref<Pipe> pipe = GetPipeByConnector(connector);
    if (!pipe) return;
    if (IsBarbecueLevel() && finalConnectors.Contains(connector)) return;
    const auto family = static_cast<Kestro::Services::ConnectorEffectType>(connector->ConnectorType());
    const Ref<SceneObject> effect = Effects()->LoadWaterEffect(connector->Liquid(), family);
    if (!effect) return;
    const Ref<SceneObject> instance = Instantiate(effect, pipe->ConnectorsTransform().GetOr(connector));
    waterEffects.Set(connector, instance);
    StartEmitters(instance, connector, pipe);
    if (const Ref<ParticleSystem> particles = instance->GetComponentInChildren<ParticleSystem>()) particles->Play();
}

/// Free drops go to a funnel that feeds this network, to pour out again there; elsewhere they fly from here.
void WaterEffectController::StartEmitters(const Ref<SceneObject>& effect, const Ref<BaseConnector>& connector,
                                          const Ref<Pipe>& pipe) {
    const std::vector<Ref<LiquidSource>> emitters = effect->GetComponentsInChildren<LiquidSource>();
    if (emitters.empty()) return;
    const Ref<Funnel> funnel = initialConnector ? initialConnector->GetComponentInParent<Funnel>() : nullptr;
    if (funnel && !funnel->IsFinal() && connector->ConnectorType() == ConnectorEffectType::Pipe) {
        funnel->TransferWater(emitters, pipe->LiquidConverter());
        return;
    }
    for (const Ref<LiquidSource>& emitter : emitters) emitter->Play();
}

void WaterEffectController::TryRemoveWaterEffect(const Ref<BaseConnector>& connector, float delay) {
    if (Mathf::Approximately(delay, 0)) {
        TryRemoveWater(connector);
        return;
    }
    Tween::DelayedCall(this, delay, [this, connector] { TryRemoveWater(connector); });
}

void WaterEffectController::TryRemoveWater(const Ref<BaseConnector>& connector) {
    if (!connector || !waterEffects.Contains(connector)) return;
    // The sound is stopped first and chosen anew at the end. Say water pours first and acid
    // second: water is heard, and when its last connector closes, water leaves activeLiquidTypes
    // and acid_liquid starts.
    TryStopLiquidSound();
    const Ref<SceneObject> effect = waterEffects.GetOr(connector);
    const LiquidType shown = connectorsLiquidsTypes.GetOr(connector);
    // Both entries go before ForgetActiveLiquid, which would otherwise find this connector still
    // pouring and keep the liquid active.
    waterEffects.Remove(connector);
    connectorsLiquidsTypes.Remove(connector);
    connector->SetIsPouring(false);
    ForgetActiveLiquid(shown);
    DestroyConnectorEffect(effect);
    TryPlayLiquidSound();
}

/// A liquid stays among the active ones while some connector still pours it, so that its sound stops with the last.
void WaterEffectController::ForgetActiveLiquid(LiquidType liquid) {
    for (const auto& [connector, shown] : connectorsLiquidsTypes) {
        if (shown == liquid) return;
    }
    if (const auto found = std::ranges::find(activeLiquidTypes, liquid); found != activeLiquidTypes.end()) {
        activeLiquidTypes.erase(found);
    }
}

void WaterEffectController::DestroyConnectorEffect(const Ref<SceneObject>& effect) {
    if (!effect) return;
    // Emission stops at once, while the object stays for delayBeforeDestroy, 3 s by default, so
    // that drops already out can finish.
    for (const Ref<LiquidSource>& emitter : effect->GetComponentsInChildren<LiquidSource>()) emitter->Stop();
    if (const Ref<ParticleSystem> particles = effect->GetComponentInChildren<ParticleSystem>()) particles->Stop();
    Destroy(effect, delayBeforeDestroy);
}

void WaterEffectController::Reset() {
    // Each removal erases from waterEffects, so the loop goes over Keys() and not over the map
    // itself.
    for (const Ref<BaseConnector>& connector : waterEffects.Keys()) TryRemoveWater(connector);
}

void WaterEffectController::TryPlayLiquidSound() {
    // A sound that is running is kept even when a newer liquid starts to pour; back() below needs
    // a list that is not empty.
    if (waterSoundWrapper || isFinalPipeCompleted || activeLiquidTypes.empty()) return;
    waterSoundWrapper = ServicesHub::Instance()->Sounds()->Play(SoundOf(activeLiquidTypes.back()));
}

void WaterEffectController::TryStopLiquidSound() {
    if (!waterSoundWrapper) return;
    ServicesHub::Instance()->Sounds()->Stop(waterSoundWrapper);
    // A handle left in place would keep TryPlayLiquidSound from starting the next sound.
    waterSoundWrapper = nullptr;
}

}  // namespace Drennick::Pipes
