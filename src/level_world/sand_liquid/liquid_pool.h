#pragma once

#include "level_world/sand_liquid/liquid_source.h"

namespace Drennick {

/// A body of liquid that is poured out once, when the segment is made.
class LiquidPool : public Behaviour {
public:
    void AddParticles(int count);

private:
    void OnCreated() override;

    Ref<Transform> particlesContainer;
    LiquidSource::LiquidParticleSystemInfo particleSystemInfo;
    int particlesCount = 100;

    AUTHORED_FIELDS(LiquidPool, Behaviour, particleSystemInfo, particlesCount);
};

}  // namespace Drennick
