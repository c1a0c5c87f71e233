#pragma once

#include "puzzle/pipes/pipe.h"

namespace Drennick::Pipes {
class LevelSegment;
}

namespace Drennick {

class FunnelParticlesHandler;
class LiquidSource;

/// A pipe that catches free liquid and, once full, becomes the source of the segment's network.
/// Its first connector is the outlet.
class Funnel : public Pipes::Pipe {
public:
    /// Whether a final funnel of this segment is full; from then on no funnel catches or pours.
    static bool& isFinalFunnelActive();

    Event<> OnFunnelFull;
    Event<> OnFunnelEmpty;

    bool IsFinal() const { return isFinal; }
    /// Gives a funnel that is not final the sources of one open pipe end, to pour its drops out of.
    void TransferWater(const std::vector<Ref<LiquidSource>>& outputs, Pipes::LiquidType converterType);
    const Ref<FunnelParticlesHandler>& ParticlesHandler() const { return funnelParticlesHandler; }

private:
    void OnCreated() override;

    void BecomeFull(Pipes::LiquidType liquid);
    void BecomeEmpty();
    void BecomeNetworkSource();
    void OnSegmentComplete();

    bool isFinal = true;
    Ref<Pipes::BaseConnector> initConnector;
    Ref<Pipes::LevelSegment> levelSegment;
    Ref<FunnelParticlesHandler> funnelParticlesHandler;

    AUTHORED_FIELDS(Funnel, Pipes::Pipe, isFinal);
};

}  // namespace Drennick
