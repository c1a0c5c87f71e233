#pragma once

#include "engine/tween/tween.h"

namespace Drennick::Pipes {

/// The rope's handle behind a hose's dragged end: it trails a little behind the end, against the way it is dragged,
/// and turns with it, or towards the connector that the end is about to reach.
class FollowingNode : public Behaviour {
public:
    /// Places the node behind its parent, `positionFactor` of the way from the least to the greatest distance.
    void Initialize(Vector3 topClampVector, Vector3 bottomClampVector, Vector3 ropeRootPosition, float positionFactor);
    /// Follows its parent, once a physics step, while active.
    void UpdatePosition();
    Sequence CreateReturnTween(float duration);
    Sequence CreateDirectionFacingSequence(Vector3 direction, float duration);

    bool IsActive() const { return isActive; }
    /// Set while the player holds the hose end.
    void SetIsActive(bool value);
    const Ref<Transform>& TargetConnector() const { return targetConnector; }
    void SetTargetConnector(const Ref<Transform>& value) { targetConnector = value; }

private:
    static constexpr float AutoRotationSpeed = 0.96f;

    Ref<Transform> Parent() const { return GetTransform()->Parent(); }
    bool IsNormalBounding(Vector3 parentPosition) const;
    std::optional<Vector3> BoundedPosition(Vector3 parentPosition, Vector3& delta);
    std::optional<Vector3> TargetFacingPosition(Vector3 parentPosition, Vector3& delta);
    Vector3 Trailing(Vector3 parentPosition, Vector3 delta) const;

    float MinDistance = 0.1f;
    float MaxDistance = 0.3f;
    Vector3 cachedPosition{0};
    Vector3 ropeStartPosition{0};
    Vector3 startLocalPosition{0};
    Quaternion startLocalRotation;
    Vector3 parentTopClamDirection{0};
    Vector3 parentBottomClamDirection{0};
    std::optional<Vector3> prevParentPosition;
    Vector3 lastDirectionVector{0};  ///< From the node to its parent.
    bool isActive = false;
    Ref<Transform> targetConnector;

    AUTHORED_FIELDS(FollowingNode, Behaviour, MinDistance, MaxDistance);
};

}  // namespace Drennick::Pipes
