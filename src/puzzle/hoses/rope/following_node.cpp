/*
 * Keeps a rope handle a limited distance behind its parent transform and turns it to point at the
 * parent. Initialize sets the resting pose, SetIsActive(true) restarts the trail from the current
 * positions, and UpdatePosition then advances it one step per call. A step picks plain trailing or
 * a pull towards the target connector; both smooth the direction through lastDirectionVector and
 * keep the trail's world place in cachedPosition. The tweens move the same transform without
 * updating that state, so the trail has to be restarted through SetIsActive after them.
 */
#include "puzzle/hoses/rope/following_node.h"

#include "game_services/data/data_hub.h"
#include "game_services/data/hose_data.h"

namespace Drennick::Pipes {
namespace {

constexpr float minTurnAngle = 5;             // Smaller turns are left out, so that the end does not quiver.
constexpr float backwardsMoveAngle = 30;      // A move this close to the way to the fixed end goes back there.
constexpr float targetBehindAngle = 160;      // A target this far round is not turned to.
constexpr float targetFacingAwayDot = -0.1f;  // A target that does not face the end is not turned to.
constexpr float followShare = 0.1f;           // How far the trailing direction turns a step.
constexpr float facingFollowShare = 0.12f;

Vector3 FlatDirection(Vector3 vector) {
    return Normalized(Vector3(vector.x, vector.y, 0));
}

// Limits the length of delta and keeps its direction: with limits 0.1 and 0.3, a delta 0.5 long
// gives a place 0.3 from the parent. The length is a divisor, so delta must not be zero.
Vector3 AtLength(Vector3 parentPosition, Vector3 delta, float minDistance, float maxDistance) {
    const float length = glm::length(delta);
    return parentPosition - delta * (Mathf::Clamp(length, minDistance, maxDistance) / length);
}

std::shared_ptr<Kestro::Services::HoseData> Data() {
    return Kestro::Services::DataHub::Instance()->HoseData();
}

}  // namespace

void FollowingNode::Initialize(Vector3 topClampVector, Vector3 bottomClampVector, Vector3 ropeRootPosition,
                               float positionFactor) {
    const Ref<Transform> transform = GetTransform();
    const Vector3 local = transform->LocalPosition();
    const float distance = MinDistance + Mathf::Clamp01(positionFactor) * (MaxDistance - MinDistance);
    transform->SetLocalPosition(Vector3(distance, local.y, local.z) * Mathf::Sign(local.x));
    cachedPosition = transform->Position();
    // Taken after the placement above, so that the return tween ends at the adjusted distance.
    startLocalPosition = transform->LocalPosition();
    startLocalRotation = transform->LocalRotation();
    parentTopClamDirection = topClampVector;
    parentBottomClamDirection = bottomClampVector;
    ropeStartPosition = ropeRootPosition;
}

void FollowingNode::SetIsActive(bool value) {
    isActive = value;
    if (!value) return;
    cachedPosition = GetTransform()->Position();
    lastDirectionVector = Parent()->Position() - cachedPosition;
    prevParentPosition = Parent()->Position();
}

void FollowingNode::UpdatePosition() {
    if (!isActive) return;
    const Vector3 parentPosition = Parent()->Position();
    // The cached world place stays behind when the parent moves, whereas the node's own transform,
    // as its child, is carried along and would show no lag.
    Vector3 delta = parentPosition - cachedPosition;
    const bool hasMoved = !prevParentPosition || parentPosition != *prevParentPosition;
    if (prevParentPosition && hasMoved) {
        const Vector3 move = FlatDirection(parentPosition - *prevParentPosition);
        const Vector3 toStart = FlatDirection(ropeStartPosition - parentPosition);
        // Moving back towards the fixed end: the node flips behind the end, away from the fixed end.
        if (move == Vector3(0) || toStart == Vector3(0) || Angle(move, toStart) < backwardsMoveAngle) {
            // The node is placed at the parent minus delta, so this delta aims it at the fixed
            // end's side; only the old length is kept.
            delta = FlatDirection(parentPosition - ropeStartPosition) * glm::length(delta);
        }
    }
    if (hasMoved) prevParentPosition = parentPosition;
    delta.z = 0;

    const bool isNormal = IsNormalBounding(parentPosition);
    if (isNormal && glm::length(delta) < 1e-6f) return;
    std::optional<Vector3> result =
        isNormal ? BoundedPosition(parentPosition, delta) : TargetFacingPosition(parentPosition, delta);
    if (!result) return;

    const Ref<Transform> transform = GetTransform();
    // lastDirectionVector can still hold depth from SetIsActive, and the slerp mixes it into the
    // result.
    result->z = parentPosition.z;
    const float turn = SignedAngle(transform->Right(), parentPosition - *result, Axis::forward);
    if (std::abs(turn) >= minTurnAngle) transform->SetRotation(AngleAxis(turn, Axis::forward) * transform->Rotation());
    lastDirectionVector = delta;
    transform->SetPosition(*result);
}

// True means plain trailing. These checks come first so that TargetFacingPosition can use the data
// and the target without testing them again.
bool FollowingNode::IsNormalBounding(Vector3 parentPosition) const {
    const std::shared_ptr<Kestro::Services::HoseData> data = Data();
    if (!data || !data->IsAutoRotateEnabled() || !targetConnector) return true;
    const Vector3 target = targetConnector->Position();
    if (glm::dot(Normalized(target - parentPosition), targetConnector->Up()) > targetFacingAwayDot) return true;
    return Angle(target - parentPosition, parentPosition - GetTransform()->Position()) >= targetBehindAngle;
}

std::optional<Vector3> FollowingNode::BoundedPosition(Vector3 parentPosition, Vector3& delta) {
    // A tenth of the turn per step: a trail that is 90 degrees off swings about 9 degrees at
    // first.
    delta = SlerpUnclamped(lastDirectionVector, delta, followShare);
    const Vector3 candidate = AtLength(parentPosition, delta, MinDistance, MaxDistance);
    if (candidate == cachedPosition) return std::nullopt;
    cachedPosition = candidate;
    return candidate;
}

std::optional<Vector3> FollowingNode::TargetFacingPosition(Vector3 parentPosition, Vector3& delta) {
    delta = SlerpUnclamped(lastDirectionVector, delta, followShare);
    // Caches the trail without the target's pull, so the next step measures its delta from there
    // and not from the turned node.
    cachedPosition = AtLength(parentPosition, delta, MinDistance, MaxDistance);

    Vector3 toTarget = targetConnector->Position() - parentPosition;
    toTarget.z = 0;
    const float distance = glm::length(toTarget);
    // With a radius of 2, a distance of 4 gives 0.25 / 0.96, about 0.26, and a distance of 8 about
    // 0.07. Just outside the radius the quotient passes 1, hence the clamp.
    const float radius = Data()->AutoRotateRadius();
    // Far targets pull little, and the pull grows steeply as the end comes within the radius.
    const float share =
        radius < distance ? Mathf::Clamp01(std::pow(radius / distance, radius) / AutoRotationSpeed) : AutoRotationSpeed;
    delta = SlerpUnclamped(delta, Normalized(toTarget), share);
    delta.z = 0;
    delta = SlerpUnclamped(lastDirectionVector, delta, facingFollowShare);
    delta.z = 0;
    if (delta == Vector3(0)) return std::nullopt;
    const Vector3 position = AtLength(parentPosition, delta, MinDistance, MaxDistance);
    if (position == GetTransform()->Position()) return std::nullopt;
    return position;
}

Sequence FollowingNode::CreateReturnTween(float duration) {
    const Sequence sequence = Tween::NewSequence(this);
    sequence.Append(Tween::LocalPosition(this, GetTransform(), startLocalPosition, duration));
    sequence.Join(Tween::LocalOrientation(this, GetTransform(), startLocalRotation, duration));
    return sequence;
}

Sequence FollowingNode::CreateDirectionFacingSequence(Vector3 direction, float duration) {
    const Ref<Transform> transform = GetTransform();
    // The handle goes opposite to direction, so that its right axis, once turned along direction,
    // points at the parent. A direction of unit length gives MaxDistance.
    const Vector3 local = Parent()->InverseTransformDirection(-direction) * MaxDistance;
    const float turn = SignedAngle(transform->Right(), direction, Axis::forward);
    const Sequence sequence = Tween::NewSequence(this);
    sequence.Append(Tween::LocalPosition(this, transform, local, duration));
    sequence.Join(
        Tween::Orientation(this, transform, AngleAxis(turn, Axis::forward) * transform->Rotation(), duration));
    return sequence;
}

}  // namespace Drennick::Pipes
