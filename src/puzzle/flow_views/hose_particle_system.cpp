/*
 * Keeps a hose supplied with particles from a pool that grows only when no free one is left. Play
 * starts a chain in which EmitParticle sends one particle and books its own next call, until Stop
 * cuts it. Late in the frame the live particles move along the rope's present curve, and the
 * completion event brings finished ones back to the free list.
 */
#include "puzzle/flow_views/hose_particle_system.h"

#include "puzzle/hoses/rope/elastic_rope_controller.h"

namespace Drennick::Pipes {
namespace {

constexpr float intervalSpread = 0.02f;  // Seconds added at random to each wait, so bubbles never march in step.

}  // namespace

void HoseParticleSystem::Initialize(const Ref<ElasticRopeController>& rope) {
    ropeController = rope;
    HoseParticle::OnComplete().Add(this, &HoseParticleSystem::OnParticleComplete);
}

void HoseParticleSystem::Play(bool reverse) {
    // A call for the other direction returns before Stop, so it leaves a running emission alone.
    if (reverse != particleSystemInfo.reverse) return;
    // A second fill takes over from the first, instead of running a second timer beside it.
    Stop();
    EmitParticle();
}

void HoseParticleSystem::Stop() {
    emitTween.Kill();
    emitTween = {};
}

void HoseParticleSystem::Reset() {
    Stop();
    for (const std::unique_ptr<HoseParticle>& particle : particles) {
        // Free particles are skipped, as resetting one would put it on the free list again.
        if (particle->IsActive()) particle->Reset();
    }
}

void HoseParticleSystem::EmitParticle() {
    TakeParticle().Emit();
    // A rate of 0 or less sends this single particle and books no other. At a rate of 10 the wait
    // is 0.1 to 0.12 seconds.
    if (particleSystemInfo.rate <= 0) return;
    const float wait = 1 / particleSystemInfo.rate + Random::Value() * intervalSpread;
    emitTween = Tween::DelayedCall(
        this, wait, [this] { EmitParticle(); }, TimeKind::Unscaled);
}

int HoseParticleSystem::LiveCount() const {
    return static_cast<int>(
        std::ranges::count_if(particles, [](const auto& particle) { return particle->IsActive(); }));
}

void HoseParticleSystem::OnLateFrame() {
    if (!ropeController) return;
    const HoseParticle::Line& curve = ropeController->SplinePoints();
    const float length = ropeController->SplineLength();
    // A particle may finish inside this loop; that changes only freeParticles, so the iteration
    // stays valid.
    for (const std::unique_ptr<HoseParticle>& particle : particles) particle->UpdateParticle(curve, length);
}

void HoseParticleSystem::OnDeactivated() {
    Stop();
}

void HoseParticleSystem::OnDestroyed() {
    HoseParticle::OnComplete().Remove(this, &HoseParticleSystem::OnParticleComplete);
}

void HoseParticleSystem::OnParticleComplete(HoseParticle* particle) {
    // The event is shared by all systems, so particles of other hoses arrive here too and must not
    // enter this pool.
    const bool isOwn = std::ranges::any_of(particles, [&](const auto& own) { return own.get() == particle; });
    if (isOwn) freeParticles.push_back(particle);
}

HoseParticle& HoseParticleSystem::TakeParticle() {
    if (!freeParticles.empty()) {
        HoseParticle* particle = freeParticles.back();
        freeParticles.pop_back();
        return *particle;
    }
    std::unique_ptr<HoseParticle> particle = particleSystemInfo.haveTrail
                                                 ? std::make_unique<HoseTrailParticle>(GetTransform())
                                                 : std::make_unique<HoseParticle>(GetTransform());
    particle->Initialize(particleSystemInfo);
    // The free list's raw pointers survive growth of this vector, because only the owning pointers
    // move.
    particles.push_back(std::move(particle));
    return *particles.back();
}

}  // namespace Drennick::Pipes
