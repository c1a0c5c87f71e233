/*
 * Keeps clouds over a location while it is locked and clears them when its unlock is shown. The
 * component listens from creation to destruction, not just while active, and each activation sets
 * the clouds by what the unlock service says. The reveal stops the particle systems, shortens the
 * lives of the particles left and then destroys the object.
 */
#include "builder/scene/builder_clouds_of_war_vfx.h"

#include "builder/scene/location_controller.h"
#include "builder/scene/scene_helpers.h"
#include "builder/service/builder_service.h"
#include "engine/particles/particle_system.h"

namespace Modules::UiKit::Builder {

namespace {

constexpr std::size_t particlesBufferSize = 30;

/// Pulls each particle towards the same share of `stopTime` as it has left of its own life.
void HurryParticles(ParticleSystem& system, float stopTime, float progress) {
    const std::span<Particle> particles = system.Particles();
    // Takes at most the first 30 particles of a system; others keep their own pace.
    for (Particle& particle : particles.first(std::min(particles.size(), particlesBufferSize))) {
        // With a stopTime of 2, a particle with 3 of its 6 seconds left aims for 1 second; at
        // progress 0.5 it is set to 2.
        const float hurried = particle.remainingLifetime / particle.startLifetime * stopTime;
        particle.remainingLifetime = Mathf::Lerp(particle.remainingLifetime, hurried, progress);
    }
}

}  // namespace

void BuilderCloudsOfWarVfx::OnCreated() {
    locationId = RequireSibling<LocationController>(*this)->LocationId();
    builderEvents.Join();
    builderEvents->LocationVisualUnlockStarted.Add(this,
                                                   &BuilderCloudsOfWarVfx::BuilderEvents_OnLocationVisualUnlockStarted);
}

void BuilderCloudsOfWarVfx::OnActivated() {
    if (vfx) vfx->SetActive(!BuilderService::Service()->UnlockService()->IsLocationUnlocked(locationId));
}

void BuilderCloudsOfWarVfx::BuilderEvents_OnLocationVisualUnlockStarted(const std::string& unlockedLocationId) {
    if (unlockedLocationId != locationId) return;
    // One reveal is enough: the clouds are about to be destroyed, so a repeated event must not
    // start this again.
    builderEvents.Leave(this);
    if (vfx) Run(StopVfx());
}

Task BuilderCloudsOfWarVfx::StopVfx() {
    const std::vector<Ref<ParticleSystem>> systems = vfx->GetComponentsInChildren<ParticleSystem>();
    for (const Ref<ParticleSystem>& system : systems) system->Stop();
    float elapsed = 0;
    // A stopTime of zero skips the loop, and with it the division, and the clouds go at once.
    while (elapsed < stopTime) {
        for (const Ref<ParticleSystem>& system : systems) HurryParticles(*system, stopTime, elapsed / stopTime);
        elapsed += Time::Delta();
        co_await NextFrame();
    }
    Destroy(vfx);
}

}  // namespace Modules::UiKit::Builder
