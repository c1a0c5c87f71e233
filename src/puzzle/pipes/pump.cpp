/*
 * Runs a storage tank's show when liquid reaches or leaves it. SetWaterFlowActivity moves the
 * tank's level through a shader offset, and then either cheers or puts the lever and the win
 * effect back to rest, depending on whether the liquid is among the accepted ones. Break plays the
 * failure instead and lets liquid spill from the first connector. The win and fail effects are
 * made once in OnCreated, and a renderer, lever or effect that was not set is skipped.
 */
#include "puzzle/pipes/pump.h"

#include "framework/collections/array_extension.h"
#include "game_services/data/data_hub.h"
#include "level_world/objects/level_object_destruction_handler.h"
#include "level_world/sand_liquid/liquid_source.h"
#include "puzzle/pipes/converter_pipe.h"
#include "puzzle/pipes/pipes_data.h"
#include "puzzle/puzzle_services.h"

namespace Drennick::Pipes {

void Pump::OnCreated() {
    Pipe::OnCreated();
    if (tankMeshRenderer) {
        if (auto material = MaterialWith(tankMeshRenderer, OffsetProperty)) waterMaterial = std::move(material);
    }
    // The offset falls as the tank fills: with the default levels it starts here at 0.52 and goes
    // to -0.14.
    if (waterMaterial) waterMaterial->SetFloat(OffsetProperty, emptyWaterLevel);
    if (wowSpriteRenderer) {
        wowSpriteRenderer->GetObject()->SetActive(false);
        wowSpriteRenderer->SetSortingOrder(1);
    }
    const Ref<Transform> parent = vfxSpawnPoint ? vfxSpawnPoint : GetTransform();
    if (winVfxTemplate) {
        winVfx = Instantiate(winVfxTemplate, parent)->GetComponentInChildren<ParticleSystem>();
        if (winVfx) winVfx->Stop();
    }
    if (failVfxTemplate) failVfx = Instantiate(failVfxTemplate, parent)->GetComponentInChildren<ParticleSystem>();
}

void Pump::SetWaterFlowActivity(bool value, LiquidType liquid) {
    if (liquid == LiquidType::None) liquid = LiquidInPipe();
    // The level moves only on a change, so a repeated fill does not start the tween again; the
    // liquid is still judged below on each call.
    if (value != hasActiveWaterFlow && waterMaterial) {
        PlaySound("convertor_full_up");
        TweenMaterialFloat(this, waterMaterial, OffsetProperty, value ? fullWaterLevel : emptyWaterLevel, fillTime);
    }
    hasActiveWaterFlow = value;
    if (value && Holds(finalLiquids, liquid)) {
        Celebrate();
        return;
    }
    // Reached by a drain and by a liquid that is not accepted alike.
    if (winVfx) winVfx->Stop();
    SetLever(IsActiveId, false);
}

void Pump::Celebrate() {
    const Sequence pulses = Tween::NewSequence(this);
    for (int i = 0; i < 2; ++i) {
        pulses.AppendCallback([] { Vibrate(HapticType::Selection); }).AppendInterval(0.115f);
    }
    if (!specialSoundStart.empty()) PlaySound(specialSoundStart);
    PlaySound(specialSoundComplete.empty() ? "object_storage_tank_full" : specialSoundComplete);
    if (winVfx) winVfx->Play();
    ShowPraise();
    SetLever(IsActiveId, true);
}

void Pump::ShowPraise() {
    if (!wowSpriteRenderer) return;
    const Ref<Transform> label = wowSpriteRenderer->GetTransform();
    label->SetPosition(GetTransform()->Position() + shifts.GetOr(pumpDirection));
    const int angle = Random::Range(-30, 30);
    label->SetEulerAngles({0, 0, static_cast<float>(angle)});
    // The label is shown at size zero, so that it grows from nothing.
    label->SetLocalScale(Vector3(0));
    if (const auto data = Kestro::Services::DataHub::Instance()->PipesData()) {
        wowSpriteRenderer->SetSprite(Modules::General::ArrayExtension::RandomObject(data->FinalLabels()));
    }
    label->GetObject()->SetActive(true);
    const float size = Random::Range(1.2f, 1.3f);
    const Ref<SceneObject> shown = label->GetObject();
    // Both tweens start together and the second waits one second: the label grows for 0.5 s,
    // stands until 1 s and has shrunk to nothing at 1.5 s.
    Tween::NewSequence(this)
        .Append(Tween::Scale(this, label, size, 0.5f).SetEase(Ease::OutBounce))
        .Join(Tween::Scale(this, label, 0, 0.5f).SetEase(Ease::Linear).SetDelay(1))
        .OnComplete([shown] {
            // The label may be gone by the time the sequence ends.
            if (shown) shown->SetActive(false);
        });
}

void Pump::Break() {
    PlaySound("object_storage_tank_bad_connect");
    if (destructionHandler) destructionHandler->Break();
    SetLever(IsBrokenId, true);
    if (failVfx) failVfx->Play();
    if (winVfx) winVfx->Stop();
    // The spill takes its liquid and place from the first connector, so a pump needs at least one.
    const Ref<BaseConnector> outlet = Connectors().at(0);
    // The cast goes by number, so both enums must give a family the same value.
    const auto family = static_cast<Kestro::Services::ConnectorEffectType>(outlet->ConnectorType());
    const Ref<SceneObject> spill = Effects()->LoadWaterEffect(outlet->Liquid(), family);
    if (!spill) return;
    const Ref<SceneObject> instance = Instantiate(spill, outlet->GetTransform());
    instance->GetTransform()->SetLocalEulerAngles({0, 0, 90});
    if (const Ref<LiquidSource> drops = instance->GetComponentInChildren<LiquidSource>()) drops->Play();
    if (const Ref<ParticleSystem> particles = instance->GetComponentInChildren<ParticleSystem>()) particles->Play();
}

void Pump::SetLever(int id, bool value) {
    if (leverAnimator) leverAnimator->SetBool(id, value);
}

}  // namespace Drennick::Pipes
