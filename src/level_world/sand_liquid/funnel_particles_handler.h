#pragma once

#include "engine/engine.h"
#include "engine/physics/listeners.h"
#include "engine/tween/tween.h"
#include "puzzle/pipes/liquid_type.h"

namespace Drennick {

class LiquidParticle;
class LiquidSource;

/// The catching area of a funnel, on a 2D trigger. It counts the drops that fall in, says when there are enough, and
/// pours them out again one by one through the sources that it has been given.
class FunnelParticlesHandler : public Behaviour, public IPhysicsListener2D {
public:
    using Outputs = std::vector<Ref<LiquidSource>>;

    /// With the liquid that most of the caught drops are.
    Event<Pipes::LiquidType> OnFull;
    Event<> OnEmpty;

    void Initialization();
    void AddOutputs(const Outputs& outputs);
    void StartTransfer();
    void StopTransfer();
    void TransferNextParticles();
    void TransferParticle(const Ref<LiquidSource>& targetSource);
    Pipes::LiquidType GetBaseLiquidType() const;

    /// Takes a drop as if it had fallen in.
    void Catch(const Ref<LiquidParticle>& particle);
    bool IsFull() const { return isFull; }
    int CaughtCount() const { return int(particles.size()); }
    bool IsPouring() const { return bool(deletionTween); }

private:
    void OnOverlapBegin(Collider2D& other) override;

    void DropDeadOutputs();
    void ForgetDeadParticles();
    void SchedulePour();

    std::vector<Ref<LiquidParticle>> particles;  ///< Oldest first.
    std::vector<Pipes::LiquidType> caughtAs;     ///< The liquid that each was counted under.
    int neededParticlesCount = 5;
    float deleteParticleDelay = 0.1f;
    float enableFunnelDelay = 2;
    float disableFunnelDelay = 0.25f;
    int currentOutput = 0;
    float emptyTime = 0;  ///< Unscaled.
    bool isFull = false;
    Tween deletionTween;
    std::vector<Outputs> liquidOutputs;
    OrderedMap<Pipes::LiquidType, int> countsByType;

    AUTHORED_FIELDS(FunnelParticlesHandler, Behaviour, enableFunnelDelay, disableFunnelDelay);
};

}  // namespace Drennick
