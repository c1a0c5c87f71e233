#pragma once

#include "engine/physics/listeners.h"
#include "puzzle/pipes/base_connector.h"

namespace Engine {
class BoxCollider;
}

namespace Drennick::Pipes {

class HoseConnectorMesh;
class HoseConnectorTweener;

/// One side of a hose joint: a hose's free end (movable), or its fixed end or a pipe's inlet (static).
class HoseConnector : public BaseConnector, public IPhysicsListener {
public:
    using List = std::vector<Ref<HoseConnector>>;

    /// The chosen target, and what completes the connection once the end has got there.
    Event<Ref<HoseConnector>, Callback<>> OnConnectionAttempt;
    Event<> OnConnectionReturn;
    Event<Ref<Transform>> OnNearestConnectorChanged;
    Event<> OnReleasedFromBlockingObject;
    Event<> OnBlockedByBlockingObject;

    void SetIsBlockedByObject(bool value) override;
    /// A static connector joins whatever it touches now.
    void Initialize() override;

    /// Goes for the nearest free connector that this end touches.
    bool TryConnect();
    /// True when the end is free afterwards. Only force gets it out of a connection in progress.
    bool TryDisconnect(bool isForce);
    /// Cancels a connection in progress and sends the end home.
    void Return();
    /// Sends back the end that is on its way to this connector.
    void BreakIncomingConnection();
    void LockForConnection(const Ref<HoseConnector>& locker);
    void UnlockForConnection();
    void InvokeConnection(const Ref<HoseConnector>& other);
    void InvokeDisconnection(const Ref<HoseConnector>& other);

    void StartBlinkEffect();
    void StopBlinkEffect();
    /// Binds a freshly spawned skin.
    void SetMeshTransform(const Ref<Transform>& skin, const Ref<HoseConnectorTweener>& connectorTweener);
    /// Starts the wait before the end may connect again.
    void CustomReset() { timeLeftForDisconnect = timeForDisconnect; }

    static bool IsMaskedForConnection(const Ref<HoseConnector>& connector) { return connector->IsBlockedByObject(); }
    /// The nearest that is neither blocked nor spoken for, if that one is within reach.
    Ref<HoseConnector> GetNearestConnector(const List& list) const;
    void CheckFreeCollider();

    bool IsMovableConnector() const { return isMovableConnector; }
    float ConnectorHeight() const;
    const Ref<HoseConnector>& LockedByConnector() const { return lockedByConnector; }
    const Ref<HoseConnector>& ToPipeConnector() const { return toPipeConnector; }
    bool IsMoving() const { return isMoving; }
    void SetIsMoving(bool value) { isMoving = value; }
    bool IsLockedForDisconnection() const { return isLockedForDisconnection; }
    bool IsLockedForConnection() const { return isLockedForConnection; }
    float MaxAvailableLength() const { return maxAvailableLength; }
    void SetMaxAvailableLength(float value) { maxAvailableLength = value; }
    Vector3 StartTransformPosition() const { return startTransformPosition; }
    void SetStartTransformPosition(Vector3 value) { startTransformPosition = value; }

private:
    void OnPhysicsStep() override;
    void OnDeactivated() override;
    void OnOverlapBegin(Collider& other) override;
    void OnOverlapEnd(Collider& other) override;

    void JoinTouchingConnectors();
    void CompleteConnection(const Ref<HoseConnector>& target, bool isAnimated);
    std::optional<LiquidType> ConnectEffectWith(const Ref<HoseConnector>& target) const;
    void PlayConnectEffect(LiquidType liquid);
    void ReleaseTarget();
    void UpdateHighlight();

    bool isMovableConnector = false;
    Ref<HoseConnectorTweener> tweener;
    Ref<BoxCollider> areaCollider;
    List availableConnectors;  ///< The static ones that a movable end touches.
    Ref<HoseConnector> connectedItem;
    Ref<HoseConnector> lockedByConnector;
    Ref<HoseConnector> blinkedConnector;
    Ref<HoseConnector> nearestOfAllItem;
    Ref<HoseConnectorMesh> hoseMesh;
    float timeLeftForDisconnect = 0;
    float timeForDisconnect = 0;
    bool isMoving = false;
    bool isLockedForDisconnection = false;  ///< This end is on its way to a target.
    bool isLockedForConnection = false;     ///< An end is on its way to this connector, or sits on it.
    float maxAvailableLength = 0.2f;
    Vector3 startTransformPosition{0};
    Ref<HoseConnector> toPipeConnector;

    AUTHORED_FIELDS(HoseConnector, BaseConnector, isMovableConnector);
};

}  // namespace Drennick::Pipes
