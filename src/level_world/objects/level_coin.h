#pragma once

#include "engine/particles/particle.h"
#include "engine/physics/listeners.h"
#include "level_world/objects/level_collectible.h"

namespace Drennick {

/// A coin, picked up by liquid, by a moving hose end, or by anything else that bumps into it.
class LevelCoin : public LevelCollectible, public IPhysicsListener2D, public IParticleListener {
public:
    void Collect() override;

private:
    void OnCreated() override;
    void OnContactBegin(const Contact2D& contact) override;
    void OnParticleHit(ParticleSystem& system) override;

    float zOffset = -3;

    AUTHORED_FIELDS(LevelCoin, LevelCollectible, zOffset);
};

}  // namespace Drennick
