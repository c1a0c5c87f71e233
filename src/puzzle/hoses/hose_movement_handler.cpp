/*
 * Moves a hose's end after the finger and decides what happens on release. OnFingerTouch frees the
 * connector and opens the drag, TryDrag turns finger positions into a bounded lastDragPosition,
 * and OnPhysicsStep eases the transform towards it and updates node and tension. On release the
 * connector either starts a connection, which comes back here through
 * Connector_OnConnectionAttempt to be animated, or the end returns to startPosition. Initialize
 * must come first, since the other methods use connector, tweener and node unchecked.
 */
#include "puzzle/hoses/hose_movement_handler.h"

#include "game_services/data/data_hub.h"
#include "level_world/helpers/vector3_util.h"
#include "puzzle/hoses/hose_connector.h"
#include "puzzle/hoses/hose_sound_handler.h"
#include "puzzle/hoses/hose_tension_controller.h"
#include "puzzle/hoses/hose_to_hose_collision_handler.h"
#include "puzzle/hoses/hose_tweener.h"
#include "puzzle/hoses/rope/elastic_rope_controller.h"
#include "puzzle/hoses/rope/following_node.h"
#include "puzzle/puzzle_services.h"

namespace Drennick::Pipes {
namespace {

using Kestro::Services::HoseMovementType;

constexpr float deadZone = 0.1f;      ///< Finger travel that is ignored.
constexpr float minimumStep = 0.05f;  ///< A target nearer than this to the end is not worth a move.
// Share of the turn taken per accepted step: a finger that turns by 90 degrees turns the direction
// by 9.
constexpr float directionSmoothing = 0.1f;

Vector3 Flat(Vector3 v) {
    return {v.x, v.y, 0};
}

}  // namespace

void HoseMovementHandler::Initialize(std::shared_ptr<HoseTweener> hoseTweener, const Ref<HoseConnector>& hoseConnector,
                                     float minDragDistance, float startOffset, float maxDragDistance,
                                     Vector3 hoseStartRoot, Vector2 hoseStartUp, Vector2 hoseStartRight) {
    // Has to come before connector is replaced; otherwise a repeated call would leave the old
    // subscriptions in place beside the new ones.
    Unsubscribe();
    minMaxDragDistance = {minDragDistance, maxDragDistance};
    hoseStartRootPosition = hoseStartRoot;
    hoseUpVector = hoseStartUp;
    hoseRightVector = hoseStartRight;
    SetStartPosition(startOffset);

    const auto data = Kestro::Services::DataHub::Instance()->HoseData();
    fingerOffset = data->FingerOffset();
    offsetBeforeConnect = data->OffsetBeforeConnect();
    connector = hoseConnector;
    connector->OnConnectionAttempt.Add(this, &HoseMovementHandler::Connector_OnConnectionAttempt);
    connector->OnConnectionReturn.Add(this, &HoseMovementHandler::Connector_OnConnectionReturn);
    connector->OnNearestConnectorChanged.Add(this, &HoseMovementHandler::Connector_OnNearestConnectorChanged);
    const float connectorOffset = glm::distance(HoseConnectorPosition(), GetTransform()->Position());
    // With the connector 0.5 from this transform and a drag limit of 4, the reach is 0.5 * 5 + 4 +
    // 1 = 7.5, which GetNearestConnector measures from the hose's root.
    connector->SetMaxAvailableLength(connectorOffset * 5 + maxDragDistance + 1);
    connector->SetStartTransformPosition(hoseStartRootPosition);

    hoseToHoseHandler = GetComponentInChildren<HoseToHoseCollisionHandler>();
    if (hoseToHoseHandler) {
        hoseToHoseHandler->OnCollisionWithAnotherHose.Add(
            this, &HoseMovementHandler::HoseToHoseHandler_OnCollisionWithAnotherHose);
    }

    tweener = std::move(hoseTweener);
    tweener->Initialize(this, node, data->HoseTweenSettings());
    if (!connector->IsBlockedByObject()) tweener->LaunchDangleTween();

    hoseSoundHandler = GetComponentInChildren<HoseSoundHandler>();
    if (!hoseSoundHandler) hoseSoundHandler = GetComponentInParent<HoseSoundHandler>();
    tensionController = std::make_shared<HoseTensionController>(
        hoseSoundHandler, GetComponentInParent<ElasticRopeController>(), minMaxDragDistance.y);
    movementType = data->MovementType();
}

/// So that the hose can set the handler up again with new distances.
void HoseMovementHandler::Unsubscribe() {
    if (connector) {
        connector->OnConnectionAttempt.Remove(this, &HoseMovementHandler::Connector_OnConnectionAttempt);
        connector->OnConnectionReturn.Remove(this, &HoseMovementHandler::Connector_OnConnectionReturn);
        connector->OnNearestConnectorChanged.Remove(this, &HoseMovementHandler::Connector_OnNearestConnectorChanged);
    }
    if (hoseToHoseHandler) {
        hoseToHoseHandler->OnCollisionWithAnotherHose.Remove(
            this, &HoseMovementHandler::HoseToHoseHandler_OnCollisionWithAnotherHose);
    }
}

void HoseMovementHandler::SetStartPosition(float startOffset) {
    const Vector3 resting = -ToVector3(hoseRightVector);
    GetTransform()->SetPosition(hoseStartRootPosition + resting * startOffset);
    startPosition = GetTransform()->Position();
    node = GetComponentInChildren<FollowingNode>();
    // The last argument runs from 0 at a startOffset of 3 or less, through 0.5 at 4, to 1 at 5 or
    // more.
    node->Initialize(resting, resting, hoseStartRootPosition, Mathf::Clamp01((startOffset - 3) * 0.5f));
}

Vector3 HoseMovementHandler::HoseConnectorPosition() const {
    return connector->GetTransform()->Position();
}

void HoseMovementHandler::SetHoseConnectorPosition(Vector3 value) {
    connector->GetTransform()->SetPosition(value);
}

Vector3 HoseMovementHandler::HoseConnectorLocalPosition() const {
    return connector->GetTransform()->LocalPosition();
}

void HoseMovementHandler::SetHoseConnectorLocalPosition(Vector3 value) {
    connector->GetTransform()->SetLocalPosition(value);
}

bool HoseMovementHandler::IsMaskedForInteraction() const {
    return connector->IsBlockedByObject();
}

bool HoseMovementHandler::TryDisconnect() {
    return connector->TryDisconnect(false);
}

void HoseMovementHandler::OnFingerTouch(Vector2 touchPosition) {
    // An end on its way to a target refuses here, and the touch does nothing.
    if (!TryDisconnect()) return;
    PlaySound("pop");
    Vibrate(HapticType::LightImpact);
    // One unit beyond the finger, so that the first step leaves the dead zone heading for the resting direction.
    lastTouchPosition = ToVector3(touchPosition + hoseRightVector);
    lastTouchDirection.reset();
    lastDragPosition = GetTransform()->Position();
    tweener->StopAllTweens();
    // Has to be set before TryDrag, which gives up before moving the goal when no drag is running.
    isDragging = true;
    connector->SetIsMoving(true);
    TryDrag(touchPosition);
    if (hoseSoundHandler) hoseSoundHandler->OnFingerTouch(touchPosition);
    if (!node->IsActive()) node->SetIsActive(true);
}

void HoseMovementHandler::OnFingerDrag(Vector2 position) {
    if (!isDragging) return;
    OnDragAttempt.Raise(true);
    TryDrag(position);
    if (hoseSoundHandler) hoseSoundHandler->OnFingerDrag(position);
}

void HoseMovementHandler::TryDrag(Vector2 position) {
    const Vector3 finger = ToVector3(position, GetTransform()->Position().z);
    OnDragAttempt.Raise(true);
    // The remembered touch moves only with an accepted step, so slow travel adds up: of two moves
    // of 0.06 in a line the first is ignored, and the second is measured as 0.12 and passes.
    if (glm::distance(lastTouchPosition, finger) < deadZone) return;
    Vector3 direction = Normalized(finger - lastTouchPosition);
    if (lastTouchDirection) direction = SlerpUnclamped(*lastTouchDirection, direction, directionSmoothing);
    const Vector3 target = OffsetFromFinger(finger, direction);
    if (!isDragging) return;
    if (glm::distance(target, GetTransform()->Position()) <= minimumStep) return;
    lastTouchDirection = direction;
    lastTouchPosition = finger;
    const Vector3 bound = BoundPosition(Flat(target - hoseStartRootPosition));
    lastDragPosition = {hoseStartRootPosition.x + bound.x, hoseStartRootPosition.y + bound.y, lastDragPosition.z};
}

Vector3 HoseMovementHandler::OffsetFromFinger(Vector3 finger, Vector3 direction) const {
    const auto data = Kestro::Services::DataHub::Instance()->HoseData();
    const Vector2 offset = data->HoseMovementOffset();
    switch (movementType) {
        case HoseMovementType::MovementDirection:
            return finger + direction * fingerOffset;
        case HoseMovementType::FixedLocalOffset:
            // With offset (1, 2), right (1, 0) and up (0, 1) the target is the finger plus (1,
            // -2).
            return finger + ToVector3(hoseRightVector * offset.x - hoseUpVector * offset.y);
        case HoseMovementType::WorldOffset:
            // A hose that hangs straight down would hide the end under the finger anyway.
            return tweener->CachedStartAngle() >= 175 ? finger : finger + ToVector3(offset);
        case HoseMovementType::None:
            break;
    }
    return finger;
}

// Keeps the end within the drag distances and out of the region behind the hose. a and b are the
// resting direction turned by boundAngle to either side; a point goes straight to the distance
// clamp unless it lies behind both, that is, unless both dot products are negative.
Vector3 HoseMovementHandler::BoundPosition(Vector3 p) const {
    const Vector3 resting = -ToVector3(hoseRightVector);
    const Vector3 a = AngleAxis(boundAngle, Axis::forward) * resting;
    const Vector3 b = AngleAxis(-boundAngle, Axis::forward) * resting;
    const float alongA = glm::dot(a, p);
    const float alongB = glm::dot(b, p);
    const float least = minMaxDragDistance.x;
    if (alongA < 0 && alongB < 0) {
        // The edge with the less negative product is the one the point is nearer to. Projecting
        // onto the line at right angles to it lets the end slide along the border.
        const Vector3 edge = alongA > alongB ? a : b;
        const Vector3 normal = glm::cross(edge, -Axis::forward);
        const float squared = SqrLength(normal);
        p = squared < Mathf::epsilon ? Vector3(0) : normal * (glm::dot(p, normal) / squared);
        const float length = glm::length(p);
        // Projecting can bring the point too near the root. With least 5 and length 3 it is pushed
        // sqrt(25 - 9) = 4 along the resting direction, and the clamp below settles the final
        // length.
        if (length < least) p -= ToVector3(hoseRightVector) * std::sqrt(least * least - length * length);
    }
    return Kestro::HelperClasses::Vector3Util::ClampMagnitude(p, least, minMaxDragDistance.y);
}

void HoseMovementHandler::OnPhysicsStep() {
    if (!isDragging) return;
    const Ref<Transform> transform = GetTransform();
    Vector3 position = transform->Position();
    if (glm::distance(Flat(position), lastDragPosition) < Mathf::epsilon) return;
    const Vector3 goal{lastDragPosition.x, lastDragPosition.y, position.z};
    // Covers a fixed share of the gap each step: with a coefficient of 0.2, a gap of 1 becomes
    // 0.8, then 0.64.
    position += (goal - position) * FingerFollowCoeff;
    transform->SetPosition(position);
    const Vector3 local = transform->LocalPosition();
    transform->SetLocalPosition({local.x, local.y, 0});
    node->UpdatePosition();
    tensionController->UpdateHoseLength(glm::length(Flat(transform->Position() - hoseStartRootPosition)));
}

void HoseMovementHandler::OnFingerTouchEnd() {
    if (isDragging) {
        if (!connector->TryConnect()) CreateReturnSequence();
        if (hoseSoundHandler) hoseSoundHandler->OnFingerTouchEnd();
        isDragging = false;
        node->SetIsActive(false);
        connector->SetIsMoving(false);
        tensionController->SetIsHoseMaxTensionReached(false);
    }
    // Also raised when there was no drag; isDragging is false on both paths.
    OnDragAttempt.Raise(isDragging);
}

void HoseMovementHandler::CreateReturnSequence() {
    tweener->CreateReturnSequence(returnTime, startPosition, [this] {
        // Tries once more at the end, as the wait after a disconnection may have refused the
        // release. The end dangles only if that fails too.
        if (!connector->IsBlockedByObject() && !connector->TryConnect()) tweener->LaunchDangleTween();
    });
}

void HoseMovementHandler::Connector_OnConnectionAttempt(Ref<HoseConnector> outerController,
                                                        Callback<> connectionCompleteAction) {
    // With the connector 0.6 from this transform and a connector height of 0.4, height is 1. For a
    // target at the origin with up (0, 1) and offsetBeforeConnect 0.5, the two points are (0, 2.5)
    // and (0, 2).
    const float height =
        glm::distance(HoseConnectorPosition(), GetTransform()->Position()) + connector->ConnectorHeight();
    const Vector3 up = outerController->GetTransform()->Up();
    const Vector3 reach = up * height;
    const Vector3 target = outerController->GetTransform()->Position();
    tweener->CreateConnectionTween([connectionCompleteAction] { connectionCompleteAction(); },
                                   target + reach * 2.0f + Normalized(reach) * offsetBeforeConnect,
                                   target + reach * 2.0f, -up);
}

void HoseMovementHandler::Connector_OnConnectionReturn() {
    CreateReturnSequence();
}

void HoseMovementHandler::Connector_OnNearestConnectorChanged(Ref<Transform> targetConnector) {
    node->SetTargetConnector(targetConnector);
}

void HoseMovementHandler::HoseToHoseHandler_OnCollisionWithAnotherHose(Vector3 direction, Callback<> tweenStartAction) {
    // A refused hit leaves everything as it is: the connector keeps its target and
    // tweenStartAction does not run.
    if (!tweener->TryPlayHitTween(direction, [this] { CreateReturnSequence(); })) return;
    connector->Return();
    tweenStartAction();
}

void HoseMovementHandler::SetConnectedTweenState(bool hasWaterFlow) {
    // A blocked, dragged or connecting end is left alone, so a change of water does not cut into
    // its current motion.
    if (connector->IsBlockedByObject() || isDragging || connector->IsLockedForDisconnection()) return;
    if (hasWaterFlow) {
        tweener->SetWaterPressureTween();
    } else if (!connector->IsConnected()) {
        CreateReturnSequence();
    } else {
        tweener->StopAllTweens();
    }
}

void HoseMovementHandler::Reset() {
    connector->TryDisconnect(true);
    CreateReturnSequence();
    // TryDisconnect starts the wait only for an end that was connected; this starts it in any
    // case, so a reset end does not join again at once.
    connector->CustomReset();
}

void HoseMovementHandler::OnDestroyed() {
    tweener = nullptr;
    tensionController = nullptr;
}

}  // namespace Drennick::Pipes
