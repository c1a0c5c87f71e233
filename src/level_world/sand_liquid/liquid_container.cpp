/*
 * Gathers the drops below it once, then uses that list for two timed jobs in OnFrame: emitting a
 * splash at a random drop and choosing the looping sound. CheckSound counts the drops by liquid
 * and averages their speed, SwitchSound replaces the sound when the leading liquid changes, and
 * the speed then decides between pausing and resuming. Both timers use unscaled time, so they
 * ignore the game's time scale.
 */
#include "level_world/sand_liquid/liquid_container.h"

#include "engine/particles/particle_system.h"
#include "game_services/data/data_hub.h"
#include "game_services/services_hub.h"
#include "level_world/sand_liquid/liquid_particle.h"
#include "level_world/sand_liquid/sand_levels_data.h"

namespace Drennick {

using Kestro::Services::DataHub;
using Kestro::Services::ServicesHub;
using Pipes::LiquidType;

const char* LiquidContainer::SoundOf(LiquidType liquid) {
    switch (liquid) {
        case LiquidType::Acid:
            return "acid_liquid";
        case LiquidType::Petrol:
            return "petrol_liquid";
        case LiquidType::Waste:
            return "waste_liquid";
        default:
            return "water";
    }
}

void LiquidContainer::OnCreated() {
    soundThreshold = DataHub::Instance()->SandLevelsData()->PlaySoundLiquidSpeed();
    vfx = GetComponentInChildren<ParticleSystem>(true);
}

std::vector<Ref<Transform>>& LiquidContainer::ParticlesTransforms() {
    // Collecting here lets a caller ask before OnStarted has run.
    CollectParticles();
    return particlesTransforms;
}

void LiquidContainer::CollectParticles() {
    if (isCollected) return;
    isCollected = true;
    // A drop's own children, such as its trail, are not drops of their own.
    particles = GetComponentsInChildren<LiquidParticle>();
    for (const Ref<LiquidParticle>& particle : particles) particlesTransforms.push_back(particle->GetTransform());
    for (const LiquidType liquid : EnumValues<LiquidType>()) countsByType[liquid] = 0;
}

void LiquidContainer::OnFrame() {
    if (particlesTransforms.empty()) return;
    const float now = Time::UnscaledNow();
    if (vfx && now - lastEmitTime > vfxTimeGap) {
        const Ref<Transform>& drop = particlesTransforms[Random::Index(particlesTransforms.size())];
        if (drop) {
            const Vector3 at = drop->Position();
            // The effect keeps its own z, so its depth does not depend on the drop.
            vfx->GetTransform()->SetPosition({at.x, at.y, vfx->GetTransform()->Position().z});
            vfx->Emit(1);
        }
        // The time is noted even if the chosen drop was dead, so the next try waits a full gap.
        lastEmitTime = now;
    }
    if (now - lastSoundCheckTime > soundCheckTimeGap) {
        CheckSound();
        lastSoundCheckTime = now;
    }
}

void LiquidContainer::CheckSound() {
    // Muting skips the check and leaves the sound in its present state, playing or paused.
    if (muteSound) return;
    for (auto& [liquid, count] : countsByType) count = 0;
    float speedSum = 0;
    int counted = 0;
    LiquidType dominant = LiquidType::Water;
    int most = 0;
    for (const Ref<LiquidParticle>& particle : particles) {
        if (!particle) continue;
        speedSum += particle->Velocity();
        ++counted;
        const int count = ++countsByType[particle->Liquid()];
        // The first liquid to reach the top count wins a tie: water, acid, acid, water gives acid.
        // With no live drops the result is water at speed 0.
        if (count > most) {
            most = count;
            dominant = particle->Liquid();
        }
    }
    averageSpeed = counted ? speedSum / float(counted) : 0;
    // The switch comes first so that the pause or resume below acts on the new handle.
    SwitchSound(dominant);
    const auto sounds = ServicesHub::Instance()->Sounds();
    if (averageSpeed > soundThreshold) {
        sounds->Unpause(liquidSoundWrapper);
    } else {
        sounds->Pause(liquidSoundWrapper);
    }
}

void LiquidContainer::SwitchSound(LiquidType liquid) {
    // The field starts as None, so the first check starts a sound even for water.
    if (liquid == baseLiquidType) return;
    baseLiquidType = liquid;
    const auto sounds = ServicesHub::Instance()->Sounds();
    sounds->Stop(liquidSoundWrapper);
    liquidSoundWrapper = sounds->Play(SoundOf(liquid));
    // The new sound starts paused, and CheckSound resumes it if the drops are fast enough.
    sounds->Pause(liquidSoundWrapper);
}

void LiquidContainer::OnDestroyed() {
    particlesTransforms.clear();
    particles.clear();
    ServicesHub::Instance()->Sounds()->Stop(liquidSoundWrapper);
    countsByType.Clear();
}

}  // namespace Drennick
