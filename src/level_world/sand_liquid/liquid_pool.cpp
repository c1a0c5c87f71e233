/*
 * Pours a fixed batch of drops as soon as the component is created: each one is instantiated, set
 * up with the pool's own stream settings and emitted at once. The pool keeps no list of them.
 */
#include "level_world/sand_liquid/liquid_pool.h"

#include "game_services/data/data_hub.h"
#include "level_world/sand_liquid/liquid_particle.h"
#include "puzzle/segments/level_segment.h"

namespace Drennick {

void LiquidPool::OnCreated() {
    const auto segment = GetComponentInParent<Pipes::LevelSegment>(true);
    // Without a parent segment the drops become children of the pool itself.
    particlesContainer = segment ? segment->LiquidContainer() : GetTransform();
    AddParticles(particlesCount);
}

void LiquidPool::AddParticles(int count) {
    const auto& colors = Kestro::Services::DataHub::Instance()->LiquidData()->GetLiquidInfo(particleSystemInfo.liquid);
    for (int i = 0; i < count; ++i) {
        const Ref<SceneObject> drop = Instantiate(particleSystemInfo.particle, particlesContainer);
        const Ref<LiquidParticle> particle = drop->GetComponent<LiquidParticle>();
        particle->Initialize(particleSystemInfo, colors, GetTransform());
        particle->Emit();
    }
}

}  // namespace Drennick
