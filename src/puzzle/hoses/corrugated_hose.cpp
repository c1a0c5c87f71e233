/*
 * Ties a hose's two ends, its rope and the free end's movement together. OnCreated finds the ends,
 * then sets up the movement handler and the callbacks that rely on them. Changes of flow,
 * connection or blocking lead to CheckWaterFlowState or StopAnimation, which drive the free end's
 * animation. Depth has two writers: DragMode while the hose is dragged, and FreeConnectorPlacement
 * while the end hangs loose.
 */
#include "puzzle/hoses/corrugated_hose.h"

#include "engine/core/errors.h"
#include "puzzle/flow_views/hose_flow_view_handler.h"
#include "puzzle/hoses/hose_movement_handler.h"
#include "puzzle/hoses/hose_tweener.h"
#include "puzzle/hoses/rope/elastic_rope_controller.h"

namespace Drennick::Pipes {
namespace {

constexpr float draggedDepth = -6;  ///< In front of every other hose.

void SetWorldZ(const Ref<Transform>& transform, float z) {
    if (!transform) return;
    const Vector3 position = transform->Position();
    transform->SetPosition({position.x, position.y, z});
}

Vector2 Flat(Vector3 v) {
    return {v.x, v.y};
}

}  // namespace

void CorrugatedHose::OnCreated() {
    Pipe::OnCreated();
    // The ends must be known first: the subscriptions below use freeConnector, and
    // InitializeMovement reads both.
    FindEnds();
    freeConnector->OnReleasedFromBlockingObject.Add(this, &CorrugatedHose::CheckWaterFlowState);
    freeConnector->OnBlockedByBlockingObject.Add(this, &CorrugatedHose::StopAnimation);
    InitializeMovement();
    elasticRopeController->SetFreeConnectorPlacement({this, &CorrugatedHose::FreeConnectorPlacement});
    movementHandler->OnDragAttempt.Add(this, &CorrugatedHose::DragMode);
    if (const auto view = pipeView.As<HoseFlowViewHandler>()) view->AwakeSetup(elasticRopeController);
}

void CorrugatedHose::FindEnds() {
    std::vector<Ref<HoseConnector>> ends;
    for (const Ref<Transform>& point : conections) {
        // A point without a hose connector still adds a null entry, so the check below rejects it
        // if it is among the first two. Later entries are ignored.
        if (point) ends.push_back(point->GetComponent<HoseConnector>());
    }
    if (ends.size() < 2 || !ends[0] || !ends[1] || !(ends[0]->IsMovableConnector() || ends[1]->IsMovableConnector())) {
        throw ContentError(Describe() + ": a hose needs two hose connectors, one of them movable");
    }
    // When both ends are movable, the first counts as the free one.
    const bool isFirstFree = ends[0]->IsMovableConnector();
    freeConnector = isFirstFree ? ends[0] : ends[1];
    fixedConnector = isFirstFree ? ends[1] : ends[0];
    if (!elasticRopeController) throw ContentError(Describe() + ": a hose needs its rope");
}

void CorrugatedHose::InitializeMovement() {
    movementHandler = GetComponentInChildren<HoseMovementHandler>();
    if (!movementHandler) throw ContentError(Describe() + ": a hose needs a movement handler on its free end");
    hoseTweener = std::make_shared<HoseTweener>();
    const Ref<Transform> fixedEnd = fixedConnector->GetTransform();
    movementHandler->Initialize(hoseTweener, freeConnector, minOffsetFromStart, minDragDistance, maxDragDistance,
                                GetTransform()->Position(), Flat(fixedEnd->Right()), Flat(fixedEnd->Up()));
}

// Repeats only the part that depends on the distances. The subscriptions stay in OnCreated, so
// they are not added a second time.
void CorrugatedHose::OnMinDistanceChanged() {
    FindEnds();
    InitializeMovement();
}

float CorrugatedHose::Length() const {
    // With the default multiplier of 0.5, a curve 12 units long counts as a length of 6.
    return isLengthDynamic ? dynamicLengthMultiplier * elasticRopeController->SplineLength() : pipeLength;
}

void CorrugatedHose::SetHasActiveWaterFlow(bool value) {
    if (value == hasActiveWaterFlow) return;
    hasActiveWaterFlow = value;
    CheckWaterFlowState();
}

void CorrugatedHose::Reset() {
    Pipe::Reset();
    movementHandler->Reset();
}

void CorrugatedHose::OnConnectedToAnotherPipe(Ref<HoseConnector> hose, Ref<BaseConnector> connector) {
    Pipe::OnConnectedToAnotherPipe(hose, connector);
    CheckWaterFlowState();
}

void CorrugatedHose::OnDisconnectedFromAnotherPipe(Ref<BaseConnector> hose, Ref<BaseConnector> connector) {
    Pipe::OnDisconnectedFromAnotherPipe(hose, connector);
    CheckWaterFlowState();
}

void CorrugatedHose::CheckWaterFlowState() {
    if (!movementHandler) return;
    // All three are needed: a hose with active flow whose free end is unplugged counts as not
    // flowing.
    const bool isFlowing = HasActiveWaterFlow() && fixedConnector->IsConnected() && freeConnector->IsConnected();
    movementHandler->SetConnectedTweenState(isFlowing);
}

// Runs when the free end gets blocked; its release calls CheckWaterFlowState, which chooses the
// animation anew.
void CorrugatedHose::StopAnimation() {
    if (hoseTweener) hoseTweener->StopAllTweens();
}

void CorrugatedHose::DragMode(bool dragging) {
    // An authored inlet is kept. Otherwise it is looked up at a drag attempt, and while none is
    // found SetWorldZ skips the null.
    if (!pipeConnector && fixedConnector->ToPipeConnector())
        pipeConnector = fixedConnector->ToPipeConnector()->GetTransform();
    isDragging = dragging;
    const float depth = dragging ? draggedDepth : 0;
    SetWorldZ(GetTransform(), depth);
    SetWorldZ(pipeConnector, depth);
    // On a drop the free end's depth is not written here; with isDragging now false,
    // FreeConnectorPlacement may set it.
    if (!dragging) return;
    SetWorldZ(freeConnector->GetTransform(), depth);
    elasticRopeController->SetCurrentZPos(0);
}

void CorrugatedHose::FreeConnectorPlacement(float currentZPos) {
    if (isDragging || freeConnector->IsConnected()) return;
    const Ref<Transform> end = freeConnector->GetTransform();
    const Vector3 local = end->LocalPosition();
    SetWorldZ(end, currentZPos);
    // Setting a world position can also change local x and y under a turned parent, so those are
    // restored and only the new local depth is kept.
    end->SetLocalPosition({local.x, local.y, end->LocalPosition().z});
}

}  // namespace Drennick::Pipes
