#include "puzzle/flow_views/hose_flow_view_handler.h"

#include "puzzle/flow_views/hose_particle_system.h"
#include "puzzle/hoses/rope/elastic_rope_controller.h"

namespace Drennick::Pipes {

void HoseFlowViewHandler::AwakeSetup(const Ref<ElasticRopeController>& ropeController) {
    particleSystems = GetComponentsInChildren<HoseParticleSystem>(true);
    for (const Ref<HoseParticleSystem>& system : particleSystems) system->Initialize(ropeController);
    material = ropeController->GetMaterial();
    material->SetColor(WaveColorHash, Color::White());
    CustomReset();
}

void HoseFlowViewHandler::FillPipe(Ref<BaseConnector> connector, LiquidType liquidType, float duration) {
    const bool backwards = IsBackwards(connector);
    for (const Ref<HoseParticleSystem>& system : particleSystems) system->Play(backwards);
    SetColors(*material, liquidType, WaterColorHash, WaterBorderColorHash, WaterColorsHash);
    // A fill starts from empty, so a drain that is still under way would only cut into the new column.
    Tween::KillByOwner(this);
    material->SetInt(IsEmptyingHash, 0);
    const float empty = backwards ? 1 + WaveGap : -WaveGap;
    material->SetFloat(WaterStartHash, empty);
    material->SetFloat(WaterEndHash, empty);
    if (backwards) {
        Sweep(WaterStartHash, 1 + WaveGap, -WaveGap, duration, IsFillingHash);
    } else {
        Sweep(WaterEndHash, -WaveGap, 1 + WaveGap, duration, IsFillingHash);
    }
    BaseFlowViewHandler::FillPipe(connector, liquidType, duration);
}

void HoseFlowViewHandler::ReleasePipe(Ref<BaseConnector> connector, float duration) {
    const bool backwards = IsBackwards(connector);
    for (const Ref<HoseParticleSystem>& system : particleSystems) system->Stop();
    // A fill that is still running goes on, so a column of liquid moves along.
    if (backwards) {
        Sweep(WaterEndHash, 1 + WaveGap, -WaveGap, duration, IsEmptyingHash);
    } else {
        Sweep(WaterStartHash, -WaveGap, 1 + WaveGap, duration, IsEmptyingHash);
    }
}

void HoseFlowViewHandler::CustomReset() {
    // Also a drain that was left running under a later one.
    Tween::KillByOwner(this);
    material->SetFloat(WaterStartHash, -WaveGap);
    material->SetFloat(WaterEndHash, -WaveGap);
    material->SetInt(IsFillingHash, 0);
    material->SetInt(IsEmptyingHash, 0);
    for (const Ref<HoseParticleSystem>& system : particleSystems) system->Reset();
}

bool HoseFlowViewHandler::IsBackwards(const Ref<BaseConnector>& connector) {
    // Hose connectors declare whether they are a free end; the flag is read by its authored name, so that a view
    // needs nothing of the hose's own classes.
    if (!connector) return false;
    const TypeInfo* type = Types().Find(typeid(*connector));
    if (!type) return false;
    const FieldList fields = type->fields(*connector);
    const Field* field = fields.Find(MovableFieldName);
    const bool* isMovable = field ? field->As<bool>() : nullptr;
    return isMovable && *isMovable;
}

void HoseFlowViewHandler::Sweep(PropertyId edge, float from, float to, float duration, PropertyId flag) {
    const std::shared_ptr<Material> target = material;
    tweenSequence = Tween::NewSequence(this);
    target->SetInt(flag, 1);
    tweenSequence.Append(Tween::Value(this, from, to, duration, [target, edge](float value) {
                             target->SetFloat(edge, value);
                         }).SetEase(Ease::Linear));
    tweenSequence.OnComplete([target, flag] { target->SetInt(flag, 0); });
}

}  // namespace Drennick::Pipes
