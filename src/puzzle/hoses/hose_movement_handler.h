#pragma once

#include "game_services/data/hose_data.h"

namespace Drennick::Pipes {

class ElasticRopeController;
class FollowingNode;
class HoseConnector;
class HoseSoundHandler;
class HoseTensionController;
class HoseToHoseCollisionHandler;
class HoseTweener;

/// Turns the finger into the motion of a hose's free end: a target within the hose's reach, followed a fixed share of
/// the way every physics step; on release, a connection or the way home.
class HoseMovementHandler : public Behaviour {
public:
    /// Share of the remaining way that the end covers in one physics step.
    static constexpr float FingerFollowCoeff = 0.22f;

    /// True on every drag step; on release, whether the end is still dragged.
    Event<bool> OnDragAttempt;

    void Initialize(std::shared_ptr<HoseTweener> hoseTweener, const Ref<HoseConnector>& hoseConnector,
                    float minDragDistance, float startOffset, float maxDragDistance, Vector3 hoseStartRoot,
                    Vector2 hoseStartUp, Vector2 hoseStartRight);

    // World x and y of the finger.
    void OnFingerTouch(Vector2 touchPosition);
    void OnFingerDrag(Vector2 position);
    void OnFingerTouchEnd();

    /// Picks the animation for the hose's present flow and connections.
    void SetConnectedTweenState(bool hasWaterFlow);
    /// Unplugs the end by force and sends it home.
    void Reset();
    /// True when the end may be picked up.
    bool TryDisconnect();
    void CreateReturnSequence();

    /// Keeps `p`, relative to the root, in the sector around the resting direction and in the ring of reach.
    Vector3 BoundPosition(Vector3 p) const;

    Vector3 HoseConnectorPosition() const;
    void SetHoseConnectorPosition(Vector3 value);
    Vector3 HoseConnectorLocalPosition() const;
    void SetHoseConnectorLocalPosition(Vector3 value);
    const Ref<HoseConnector>& Connector() const { return connector; }
    bool IsMaskedForInteraction() const;
    bool IsDragging() const { return isDragging; }
    /// While the end flies onto a connector, it picks up the coins it passes.
    bool CanCollectCoin() const { return canCollectCoin; }
    void SetCanCollectCoin(bool value) { canCollectCoin = value; }
    Vector3 StartPosition() const { return startPosition; }
    /// Where the physics step is taking the end.
    Vector3 LastDragPosition() const { return lastDragPosition; }
    const std::shared_ptr<HoseTensionController>& TensionController() const { return tensionController; }

private:
    void OnPhysicsStep() override;
    void OnDestroyed() override;

    void Unsubscribe();
    void SetStartPosition(float startOffset);
    void TryDrag(Vector2 position);
    Vector3 OffsetFromFinger(Vector3 finger, Vector3 direction) const;
    void Connector_OnConnectionAttempt(Ref<HoseConnector> outerController, Callback<> connectionCompleteAction);
    void Connector_OnConnectionReturn();
    void Connector_OnNearestConnectorChanged(Ref<Transform> targetConnector);
    void HoseToHoseHandler_OnCollisionWithAnotherHose(Vector3 direction, Callback<> tweenStartAction);

    float returnTime = 0.6f;  ///< Seconds to go home.
    float boundAngle = 60;    ///< The end may go this much more than 90 degrees either side of its resting direction.
    Ref<HoseConnector> connector;
    Ref<HoseToHoseCollisionHandler> hoseToHoseHandler;
    std::shared_ptr<HoseTweener> tweener;
    Ref<HoseSoundHandler> hoseSoundHandler;
    std::shared_ptr<HoseTensionController> tensionController;
    Vector3 startPosition{0};
    Vector3 hoseStartRootPosition{0};
    Ref<FollowingNode> node;
    bool isDragging = false;
    Vector2 minMaxDragDistance{0};
    Vector2 hoseUpVector{0};
    Vector2 hoseRightVector{0};  ///< The resting place lies along its negative.
    Vector3 lastTouchPosition{0};
    std::optional<Vector3> lastTouchDirection;
    Vector3 lastDragPosition{0};
    Kestro::Services::HoseMovementType movementType = Kestro::Services::HoseMovementType::None;
    float fingerOffset = 0;
    float offsetBeforeConnect = 4;
    bool canCollectCoin = false;

    AUTHORED_FIELDS(HoseMovementHandler, Behaviour, returnTime, boundAngle);
};

}  // namespace Drennick::Pipes
