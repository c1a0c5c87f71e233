#pragma once

#include "engine/particles/particle_system.h"
#include "level_world/objects/level_collectible.h"

namespace Engine {
class TrailRenderer;
}

namespace Drennick {

/// A key that spins in its key pipe until liquid reaches it.
class LevelKey : public LevelCollectible {
public:
    void ResetState(float delay) override;
    void Fly();

private:
    void OnCreated() override;
    void StartIdleAnimation() override;

    Ref<ParticleSystem> idleVfx;
    float rotationTime = 3;  ///< Seconds a turn.
    Ease rotationEase = Ease::Linear;
    Ref<TrailRenderer> trailRenderer;

    AUTHORED_FIELDS(LevelKey, LevelCollectible, idleVfx, rotationTime, rotationEase);
};

}  // namespace Drennick
