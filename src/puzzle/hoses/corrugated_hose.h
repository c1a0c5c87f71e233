#pragma once

#include "puzzle/hoses/hose_connector.h"
#include "puzzle/pipes/pipe.h"

namespace Drennick::Pipes {

class ElasticRopeController;
class HoseMovementHandler;
class HoseTweener;

/// A flexible pipe: its fixed end sits on a pipe for good, and the player plugs its free end in.
class CorrugatedHose : public Pipe {
public:
    float Length() const override;
    void SetHasActiveWaterFlow(bool value) override;
    /// Also unplugs the free end and sends it home.
    void Reset() override;
    void OnConnectedToAnotherPipe(Ref<HoseConnector> hose, Ref<BaseConnector> connector) override;
    void OnDisconnectedFromAnotherPipe(Ref<BaseConnector> hose, Ref<BaseConnector> connector) override;

    /// Picks the free end's animation for the present flow and connections.
    void CheckWaterFlowState();
    /// Lifts the hose over everything else while it is dragged.
    void DragMode(bool dragging);
    void FreeConnectorPlacement(float currentZPos);
    /// Sets the free end up from the present distances.
    void OnMinDistanceChanged();

    const Ref<HoseConnector>& FixedConnector() const { return fixedConnector; }
    const Ref<HoseConnector>& FreeConnector() const { return freeConnector; }
    const Ref<ElasticRopeController>& Rope() const { return elasticRopeController; }
    bool IsDragging() const { return isDragging; }

private:
    void OnCreated() override;
    void FindEnds();
    void InitializeMovement();
    void StopAnimation();

    float minDragDistance = 6;  ///< From the root to the resting place.
    float maxDragDistance = 12;
    float minOffsetFromStart = 1.2f;  ///< The nearest to the root that the end can be dragged.
    Ref<ElasticRopeController> elasticRopeController;
    bool isLengthDynamic = true;
    float dynamicLengthMultiplier = 0.5f;
    Ref<HoseMovementHandler> movementHandler;
    Ref<Transform> pipeConnector;  ///< The inlet that holds the fixed end.
    std::shared_ptr<HoseTweener> hoseTweener;
    Ref<HoseConnector> fixedConnector;
    Ref<HoseConnector> freeConnector;
    bool isDragging = false;

    AUTHORED_FIELDS(CorrugatedHose, Pipe, minDragDistance, maxDragDistance, minOffsetFromStart, elasticRopeController,
                    isLengthDynamic, dynamicLengthMultiplier, pipeConnector);
};

}  // namespace Drennick::Pipes
