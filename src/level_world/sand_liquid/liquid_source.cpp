/*
 * Sprays drops while switched on, taking dead ones from a free list before it makes new ones. Play
 * tests once whether the emitter is on screen; from then on the physics step turns the time since
 * the last drop into a number of EmitOne calls. A drop's end comes back through an event shared by
 * all sources, and Recycle puts the drop on the free list only if this source made it.
 * TransferParticle sends out a caught drop from here while it stays in its maker's list.
 */
#include "level_world/sand_liquid/liquid_source.h"

#include "engine/render/camera.h"
#include "game_services/data/data_hub.h"
#include "game_services/levels/level.h"
#include "game_services/levels/level_camera_handler.h"
#include "level_world/sand_liquid/liquid_particle.h"
#include "puzzle/puzzle_services.h"
#include "puzzle/segments/level_segment.h"

namespace Drennick {

using Kestro::Services::DataHub;
using Pipes::LiquidType;

namespace {

const LiquidData::LiquidColorInfo& ColorsOf(LiquidType liquid) {
    return DataHub::Instance()->LiquidData()->GetLiquidInfo(liquid);
}

}  // namespace

void LiquidSource::OnCreated() {
    // The event is static and outlives a source, so OnDestroyed has to take the same handler off
    // again.
    LiquidParticle::OnComplete().Add(this, &LiquidSource::Recycle);
}

void LiquidSource::OnDestroyed() {
    LiquidParticle::OnComplete().Remove(this, &LiquidSource::Recycle);
}

void LiquidSource::Play() {
    const Vector2 viewport = ViewportPosition();
    isEmitting = viewport.x >= 0 && viewport.x <= 1 && viewport.y >= 0 && viewport.y <= 1;
}

Vector2 LiquidSource::ViewportPosition() const {
    const Vector3 position = GetTransform()->Position();
    const auto segment = Pipes::ActiveSegment();
    const auto& cameraHandler = segment && segment->GetLevel() ? segment->GetLevel()->GetLevelCameraHandler() : nullptr;
    if (cameraHandler && cameraHandler->MvpSegmentMatrix) {
        const Vector4 clip = *cameraHandler->MvpSegmentMatrix * Vector4(position, 1);
        // Dividing by w gives -1 to 1 across the screen, and the rest maps that to 0 to 1, so -0.5
        // becomes 0.25.
        return (Vector2(clip) / clip.w + Vector2(1)) / 2.0f;
    }
    return Vector2(Camera::Main()->WorldToViewportPoint(position));  // The game camera is the main one.
}

void LiquidSource::OnPhysicsStep() {
    if (!isEmitting || Time::FrameCount() % _interval != 0) return;
    secondsSinceEmit += Time::PhysicsStep();
    const int due = int(std::floor(secondsSinceEmit * particleSystemInfo.rate));
    // Half of what is due goes out: 0.25 s at a rate of 20 makes 5 due and emits 2. With 1 due
    // nothing is emitted, and the time keeps adding up because only EmitOne resets it.
    for (int i = 0; i < due / 2; ++i) EmitOne();
}

void LiquidSource::EmitOne() {
    secondsSinceEmit = 0;
    while (!freeParticles.empty()) {
        const Ref<LiquidParticle> particle = freeParticles.back();
        freeParticles.pop_back();
        if (!particle) continue;
        // A drop that a funnel passed on keeps the emitter it was passed to, which may have gone since.
        if (!particle->SourceTransform()) Initialize(particle);
        return particle->Emit();
    }
    const Ref<SceneObject> drop = Instantiate(particleSystemInfo.particle, Container());
    const Ref<LiquidParticle> particle = drop->GetComponent<LiquidParticle>();
    Initialize(particle);
    particles.push_back(particle);
    particle->Emit();
}

void LiquidSource::Initialize(const Ref<LiquidParticle>& particle) {
    particle->Initialize(particleSystemInfo, ColorsOf(particleSystemInfo.liquid), GetTransform());
}

Ref<Transform> LiquidSource::Container() {
    if (particlesContainer) return particlesContainer;
    auto segment = GetComponentInParent<Pipes::LevelSegment>(true);
    if (!segment) segment = Pipes::ActiveSegment().As<Pipes::LevelSegment>();
    particlesContainer = segment ? segment->LiquidContainer() : nullptr;
    return particlesContainer;
}

void LiquidSource::Recycle(Ref<LiquidParticle> particle) {
    if (std::ranges::find(particles, particle) != particles.end()) freeParticles.push_back(particle);
}

void LiquidSource::Reset() {
    for (const Ref<LiquidParticle>& particle : particles) {
        // Disabling raises the event, and Recycle then changes freeParticles, not the list being
        // walked here.
        if (particle && particle->IsActive()) particle->DisableParticle();
    }
}

void LiquidSource::TransferParticle(const Ref<LiquidParticle>& particle) {
    // Starts from the drop's own settings, so its life, scales and additional gravity survive the
    // transfer.
    LiquidParticleSystemInfo info = particle->SourceInfo();
    info.liquid = converterLiquid != LiquidType::None ? converterLiquid : info.liquid;
    info.colorIndex = converterLiquid == LiquidType::Petrol ? -1 : info.colorIndex;
    info.speed = particleSystemInfo.speed;
    info.angleVariance = particleSystemInfo.angleVariance;
    info.spawnRadius = particleSystemInfo.spawnRadius;
    particle->Initialize(info, ColorsOf(particleSystemInfo.liquid), GetTransform());
    particle->Emit();
}

}  // namespace Drennick
