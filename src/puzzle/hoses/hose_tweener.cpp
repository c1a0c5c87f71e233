/*
 * Animates a hose end with one sequence at a time, held in movementSequence and named by
 * currentTweenState. A new animation clears the old one, builds its sequence and sets its state
 * last, because StopAllTweens resets the state. The guards give the precedence: a dangle or a hit
 * cannot replace a return, a connection replaces whatever runs, and the water sway starts only
 * when no sequence is active. Initialize has to come first, as the other animations use its
 * handler, node and settings.
 */
#include "puzzle/hoses/hose_tweener.h"

#include "puzzle/hoses/hose_movement_handler.h"
#include "puzzle/hoses/hose_tween_settings.h"
#include "puzzle/hoses/rope/following_node.h"

namespace Drennick::Pipes {
namespace {

constexpr float connectionPause = 0.1f;
constexpr float connectionFinalMove = 0.2f;

// The angle runs from 0, straight up, to 180 degrees: 3 and 177 are vertical, 90 is not.
bool IsVertical(float angle) {
    return angle <= HoseTweener::HalfAngle || angle >= 180 - HoseTweener::HalfAngle;
}

}  // namespace

void HoseTweener::Initialize(const Ref<HoseMovementHandler>& movementHandler, const Ref<FollowingNode>& followingNode,
                             std::shared_ptr<HoseTweenSettings> settings) {
    handler = movementHandler;
    node = followingNode;
    hoseTweenSettings = std::move(settings);
    // Measured once, so the end has to be in its resting place when this runs.
    const Vector3 direction = Normalized(HandlerTransform()->Position() - NodeTransform()->Position());
    startAngle = Angle(direction, Axis::up);
    currentTweenState = HoseTweenState::None;
}

Ref<Transform> HoseTweener::HandlerTransform() const {
    return handler->GetTransform();
}

Ref<Transform> HoseTweener::NodeTransform() const {
    return node->GetTransform();
}

void HoseTweener::Kill() {
    movementSequence.Kill();
    movementSequence = {};
}

Sequence HoseTweener::NewSequence() {
    const Sequence sequence = Tween::NewSequence(this);
    sequence.DependOn(handler);
    return sequence;
}

void HoseTweener::StopAllTweens() {
    Kill();
    currentTweenState = HoseTweenState::None;
}

void HoseTweener::FaceHandler() const {
    if (!handler || !node) return;
    const Ref<Transform> nodeTransform = NodeTransform();
    const Vector3 toHandler = Normalized(HandlerTransform()->Position() - nodeTransform->Position());
    const float angle = SignedAngle(nodeTransform->Right(), toHandler, Axis::forward);
    // The turn is multiplied in from the left, so it is about the world's z axis. A node whose
    // right axis is +x, with the end straight above it, turns by 90 degrees.
    nodeTransform->SetRotation(AngleAxis(angle, Axis::forward) * nodeTransform->Rotation());
}

void HoseTweener::LaunchDangleTween() {
    // The state stays Dangling after the swing has finished, so repeated calls give a single swing
    // until StopAllTweens or another animation changes the state.
    if (currentTweenState == HoseTweenState::Dangling || currentTweenState == HoseTweenState::Returning) return;
    StopAllTweens();
    const HoseTweenSettings& settings = *hoseTweenSettings;
    const Ref<Transform> end = HandlerTransform();
    const Ref<Transform> nodeTransform = NodeTransform();
    const bool isVertical = IsVertical(startAngle);
    const float amplitude = isVertical ? settings.VerticalDangleTargetValue() : settings.DangleTargetValue();
    // The end swings across the hose: sideways if the hose rests vertically, otherwise up and
    // down.
    const Vector3 endWay = isVertical ? Axis::right : -Axis::up;
    const Curve& curve = isVertical ? settings.DangleCurveVertical() : settings.DangleCurve();
    // The node behind the end swings the other way, and less, so that the nozzle tilts.
    const Vector3 nodeWay = end->InverseTransformDirection(isVertical ? -Axis::right : Axis::up);
    // For a hose that is not vertical, the default settings move the end by 0.1 and the node by
    // 0.1 / 12, about 0.008.
    const Vector3 nodeTarget =
        nodeTransform->LocalPosition() + nodeWay * (amplitude / settings.DangleInertiaReduceCoeff());
    const Tween nodeSwing =
        Tween::LocalPosition(this, nodeTransform, nodeTarget, settings.DangleDuration()).SetEase(curve);
    nodeSwing.OnUpdate([this] { FaceHandler(); });
    movementSequence = NewSequence();
    movementSequence
        .Append(
            Tween::Position(this, end, end->Position() + endWay * amplitude, settings.DangleDuration()).SetEase(curve))
        .Join(nodeSwing);
    movementSequence.OnComplete([this] { movementSequence = {}; });
    currentTweenState = HoseTweenState::Dangling;
}

void HoseTweener::SetWaterPressureTween() {
    // A running animation goes on undisturbed, and this request is not kept for later.
    if (movementSequence.IsActive()) return;
    const HoseTweenSettings& settings = *hoseTweenSettings;
    const Ref<Transform> nodeTransform = NodeTransform();
    // The world position is held during the sway, while the node moves; the local one is put back
    // on kill, so that no offset is left behind.
    const Vector3 connectorPosition = handler->HoseConnectorPosition();
    const Vector3 connectorLocalPosition = handler->HoseConnectorLocalPosition();
    const Vector3 along = Normalized(HandlerTransform()->Position() - nodeTransform->Position());
    // Perpendicular to the hose, within the xy plane.
    const Vector3 side = glm::cross(along, Axis::forward);
    movementSequence = NewSequence();
    movementSequence.Append(
        Tween::Position(this, nodeTransform, nodeTransform->Position() + side * settings.MovementDistance(),
                        settings.MovementDuration())
            .SetEase(settings.MovementCurve())
            .OnUpdate([this, connectorPosition] { handler->SetHoseConnectorPosition(connectorPosition); }));
    // Endless, so there is no completion to wait for: the sway runs until it is killed.
    movementSequence.SetLoops(-1, LoopType::Restart);
    movementSequence.OnKill([this, connectorLocalPosition] {
        if (handler && handler->Connector()) handler->SetHoseConnectorLocalPosition(connectorLocalPosition);
    });
    currentTweenState = HoseTweenState::PassingLiquid;
}

void HoseTweener::CreateReturnSequence(float duration, Vector3 targetPosition, std::function<void()> onComplete) {
    if (currentTweenState == HoseTweenState::Returning) return;
    StopAllTweens();
    movementSequence = NewSequence();
    movementSequence.Append(Tween::Position(this, HandlerTransform(), targetPosition, duration))
        .Join(node->CreateReturnTween(duration));
    // State and sequence are cleared before onComplete runs, so that it can start another
    // animation without having it wiped. The connection and hit tweens keep the same order.
    movementSequence.OnComplete([this, onComplete = std::move(onComplete)] {
        currentTweenState = HoseTweenState::None;
        movementSequence = {};
        if (onComplete) onComplete();
    });
    currentTweenState = HoseTweenState::Returning;
}

void HoseTweener::CreateConnectionTween(std::function<void()> completeAction, Vector3 targetPositionOffset,
                                        Vector3 targetPosition, Vector3 nodeDirection) {
    StopAllTweens();
    // Set after StopAllTweens, because killing an earlier connection runs its OnKill, which clears
    // this flag.
    handler->SetCanCollectCoin(true);
    const Ref<Transform> end = HandlerTransform();
    const Vector3 connectorLocalPosition = handler->HoseConnectorLocalPosition();
    movementSequence = NewSequence();
    movementSequence.Append(Tween::Position(this, end, targetPositionOffset, ConnectionDuration))
        .Join(node->CreateDirectionFacingSequence(nodeDirection, ConnectionDuration))
        .AppendInterval(connectionPause)
        .Append(Tween::Position(this, end, targetPosition, connectionFinalMove));
    // Puts the connector back at its captured local place on every update, while the end and the
    // node move.
    movementSequence.OnUpdate([this, connectorLocalPosition] {
        if (handler && handler->Connector()) handler->SetHoseConnectorLocalPosition(connectorLocalPosition);
    });
    // Cleared however the flight ends: a bump or a reset may cut it short.
    movementSequence.OnKill([this] {
        if (handler) handler->SetCanCollectCoin(false);
    });
    movementSequence.OnComplete([this, completeAction = std::move(completeAction)] {
        currentTweenState = HoseTweenState::None;
        movementSequence = {};
        if (handler) handler->SetCanCollectCoin(false);
        if (completeAction) completeAction();
    });
    currentTweenState = HoseTweenState::Connecting;
}

bool HoseTweener::TryPlayHitTween(Vector3 hitDirection, std::function<void()> onCompleteAction) {
    // A false return also means that onCompleteAction is not called.
    if (currentTweenState == HoseTweenState::Returning) return false;
    StopAllTweens();
    const HoseTweenSettings& settings = *hoseTweenSettings;
    const Ref<Transform> end = HandlerTransform();
    movementSequence = NewSequence();
    // hitDirection keeps its length: (0, 2) with a HitTargetValue of 0.1 moves the end by 0.2
    // where the curve is at 1.
    movementSequence.Append(Tween::Position(this, end, end->Position() + hitDirection * settings.HitTargetValue(),
                                            settings.HitTweenDuration())
                                .SetEase(settings.HitAnimationCurve()));
    movementSequence.OnComplete([this, onCompleteAction = std::move(onCompleteAction)] {
        currentTweenState = HoseTweenState::None;
        movementSequence = {};
        if (onCompleteAction) onCompleteAction();
    });
    currentTweenState = HoseTweenState::Colliding;
    return true;
}

}  // namespace Drennick::Pipes
