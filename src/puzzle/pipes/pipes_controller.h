#pragma once

#include "puzzle/pipes/pipe.h"

class ValveHandler;

namespace Drennick::Pipes {

class CorrugatedHose;
class HoseInputManager;
class LevelSegment;
class PinInputManager;
class ValveInputManager;

/// Gathers a segment's network, turns each change of it into a route update, and gives a hose connection's feedback.
class PipesController : public Behaviour {
public:
    /// A connector that was just joined or released; the pipes (null: as last time); where liquid may be cut off.
    Event<Ref<BaseConnector>, const PipeList*, Ref<BaseConnector>> OnWaterRouteUpdated;
    Event<> OnHoseConnected;

    void Initialize();
    /// Dries the network and works the route out anew.
    void ResetPipes();
    void UpdateRoute();
    void OnFunnelFull();
    void OnFunnelEmpty();
    void OnHoseHoleConnected(Ref<HoseConnector> connectedHose, Ref<BaseConnector> hose);
    void OnHoseHoleDisconnected(Ref<BaseConnector> disconnectedHose, Ref<BaseConnector> hose);
    /// Brings a hose in front of the others.
    void ProcceedHoseConnection(const Ref<CorrugatedHose>& hose);

    const PipeList& ConnectedPipes() const { return pipesOnLevel; }

private:
    void OnDestroyed() override;
    void WirePipe(const Ref<Pipe>& pipe);
    Task StartFlow();
    void UpdateHoseDepths();
    void GiveConnectionFeedback(const Ref<HoseConnector>& hoseEnd, const Ref<BaseConnector>& joined);
    void CountTowardsVoiceLine(const Ref<BaseConnector>& joined);

    PipeList pipesOnLevel;
    std::vector<Ref<CorrugatedHose>> hosesOnLevel;  ///< Front to back.
    std::vector<Ref<ValveHandler>> valvesOnLevel;
    std::shared_ptr<HoseInputManager> hoseInputManager;
    std::shared_ptr<ValveInputManager> valveInputManager;
    std::shared_ptr<PinInputManager> pinInputManager;
    bool isLockedForWaterRouteUpdate = false;
    int connectCounter = 0;
    int connectRand = 0;  ///< The count of connections that brings the next voice line.
    Ref<LevelSegment> levelSegment;

    AUTHORED_FIELDS(PipesController, Behaviour);
};

}  // namespace Drennick::Pipes
