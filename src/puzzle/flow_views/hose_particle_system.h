#pragma once

#include "engine/tween/tween.h"
#include "puzzle/flow_views/hose_particle.h"

namespace Drennick::Pipes {

class ElasticRopeController;

/// Sends bubbles or streaks along a hose while liquid runs into it, from a pool of its own.
class HoseParticleSystem : public Behaviour {
public:
    /// Once, from the hose's flow view.
    void Initialize(const Ref<ElasticRopeController>& rope);
    /// Starts emitting when `reverse` is the way that this system serves.
    void Play(bool reverse);
    /// No more particles; those on their way finish their run.
    void Stop();
    /// Every particle on its way goes back to the pool.
    void Reset();
    /// One particle, and the next one later.
    void EmitParticle();

    const HoseParticleSystemInfo& Info() const { return particleSystemInfo; }
    bool IsEmitting() const { return emitTween.IsActive(); }
    /// Live and pooled.
    int ParticleCount() const { return static_cast<int>(particles.size()); }
    int LiveCount() const;

private:
    void OnLateFrame() override;
    void OnDeactivated() override;
    void OnDestroyed() override;

    void OnParticleComplete(HoseParticle* particle);
    HoseParticle& TakeParticle();

    HoseParticleSystemInfo particleSystemInfo;
    std::vector<std::unique_ptr<HoseParticle>> particles;
    std::vector<HoseParticle*> freeParticles;  ///< Used as a stack.
    Ref<ElasticRopeController> ropeController;
    Tween emitTween;

    AUTHORED_FIELDS(HoseParticleSystem, Behaviour, particleSystemInfo);
};

}  // namespace Drennick::Pipes
