/*
 * Joins a hose's movable end to a static connector and parts them again, keeping both sides' state
 * in step. Overlap callbacks collect static candidates, the physics step highlights the nearest,
 * and TryConnect locks both sides and hands the move to the OnConnectionAttempt handlers, whose
 * callback ends in CompleteConnection. Without handlers the joint closes at once. The movable end
 * drives its target through InvokeConnection and InvokeDisconnection. The target's lock outlives
 * the move and lasts until the end leaves, while the end's own lock covers only the move.
 */
#include "puzzle/hoses/hose_connector.h"

#include "engine/particles/particle_system.h"
#include "engine/physics/3d/physics.h"
#include "game_services/assets/vfx_asset_service.h"
#include "game_services/data/data_hub.h"
#include "game_services/data/hose_data.h"
#include "puzzle/hoses/hose_connector_mesh.h"
#include "puzzle/hoses/hose_connector_tweener.h"
#include "puzzle/puzzle_services.h"

namespace Drennick::Pipes {
namespace {

constexpr float connectEffectLife = 2;

std::shared_ptr<Kestro::Services::HoseData> Data() {
    return Kestro::Services::DataHub::Instance()->HoseData();
}

void AddOnce(HoseConnector::List& list, const Ref<HoseConnector>& connector) {
    if (std::ranges::find(list, connector) == list.end()) list.push_back(connector);
}

}  // namespace

void HoseConnector::SetIsBlockedByObject(bool value) {
    if (value == isBlockedByObject) return;
    isBlockedByObject = value;
    if (value) {
        OnBlockedByBlockingObject.Raise();
    } else {
        OnReleasedFromBlockingObject.Raise();
    }
}

void HoseConnector::Initialize() {
    SetConnectorType(ConnectorEffectType::Hose);
    areaCollider = GetComponent<BoxCollider>();
    if (!areaCollider) areaCollider = GetComponentInChildren<BoxCollider>();
    JoinTouchingConnectors();
    SetIsInitialized(true);
    if (const auto data = Data()) timeForDisconnect = data->TimerForDisconnect();
}

// Only x and y of the collider's centre count, along the box's own axes. The sphere takes half the
// longer side, so a box of 2 by 1 is searched with radius 1. If several connectors touch, the last
// one found stays in connectedItem and toPipeConnector.
void HoseConnector::JoinTouchingConnectors() {
    if (!areaCollider || isMovableConnector) return;
    const Ref<Transform> box = areaCollider->GetTransform();
    const Vector3 centre =
        box->Position() + box->Up() * areaCollider->Center().y + box->Right() * areaCollider->Center().x;
    const float radius = std::max(areaCollider->Size().x, areaCollider->Size().y) * 0.5f;
    for (const Ref<Collider>& collider : Physics::OverlapSphere(centre, radius)) {
        const Ref<HoseConnector> other = collider->GetComponentInParent<HoseConnector>();
        // Only the static ones: a hose's free end is plugged in by the player, never by where it rests.
        if (!other || other == this || other->isMovableConnector) continue;
        connectedItem = other;
        SetIsConnected(true);
        toPipeConnector = other;
        OnConnectedToAnotherPipeUpdate.Raise(this, other);
    }
}

float HoseConnector::ConnectorHeight() const {
    if (hoseMesh) return hoseMesh->ConnectorHeight();
    const auto data = Data();
    return data ? data->ConnectorDefaultHeight() : 0.4f;
}

// Reach is tested on the winner alone, from startTransformPosition and not from where the end is
// now. With free candidates at distances 1 and 2, the one at 1 wins; if it is out of reach the
// result is null, and the one at 2 is not tried.
Ref<HoseConnector> HoseConnector::GetNearestConnector(const List& list) const {
    const Vector3 here = GetTransform()->Position();
    Ref<HoseConnector> nearest;
    float nearestDistance = Mathf::infinity;
    for (const Ref<HoseConnector>& candidate : list) {
        if (!candidate || IsMaskedForConnection(candidate) || candidate->IsLockedForConnection()) continue;
        const float distance = glm::distance(here, candidate->GetTransform()->Position());
        if (distance >= nearestDistance) continue;
        nearest = candidate;
        nearestDistance = distance;
    }
    if (!nearest) return nullptr;
    const bool isInReach =
        glm::distance(nearest->GetTransform()->Position(), startTransformPosition) <= maxAvailableLength;
    return isInReach ? nearest : nullptr;
}

// Refuses while the wait after a disconnection runs, for a static connector, or with no candidate.
// Past that the candidate list is emptied whatever comes of it, and connectedItem is overwritten,
// with null when none is in reach. True means that a connection was started or made.
bool HoseConnector::TryConnect() {
    if (timeLeftForDisconnect > 0 || !isMovableConnector || availableConnectors.empty()) return false;
    connectedItem = GetNearestConnector(availableConnectors);
    availableConnectors.clear();
    const Ref<HoseConnector> target = connectedItem;
    if (!target || target->isMovableConnector) return false;
    if (!OnConnectionAttempt.HasHandlers()) {
        CompleteConnection(target, false);
        return true;
    }
    // Both locks go on before the event, so that a handler which completes at once finds them set
    // and CompleteConnection can clear this end's lock.
    isLockedForDisconnection = true;
    target->LockForConnection(this);
    OnConnectionAttempt.Raise(target, {this, [this, target] { CompleteConnection(target, true); }});
    return true;
}

// No value means that neither side pours. A value of None means that something pours but neither
// side names a liquid; CompleteConnection tells the two apart.
std::optional<LiquidType> HoseConnector::ConnectEffectWith(const Ref<HoseConnector>& target) const {
    if (!IsPouring() && !target->IsPouring()) return std::nullopt;
    return Liquid() != LiquidType::None ? Liquid() : target->Liquid();
}

void HoseConnector::CompleteConnection(const Ref<HoseConnector>& target, bool isAnimated) {
    if (!target) return;
    // A joint made by hand shows itself even when it is dry.
    const LiquidType effect = ConnectEffectWith(target).value_or(LiquidType::None);
    // A pouring joint plays its liquid's effect; a dry one plays the None effect, but only after
    // an animated connection; one that pours without a named liquid plays nothing.
    if (effect != LiquidType::None || (isAnimated && !ConnectEffectWith(target))) PlayConnectEffect(effect);
    isLockedForDisconnection = false;
    SetIsConnected(true);
    // The target's state and event come first, so listeners to this end's event find both sides
    // connected.
    target->InvokeConnection(this);
    OnConnectedToAnotherPipeUpdate.Raise(this, target);
}

void HoseConnector::PlayConnectEffect(LiquidType liquid) {
    const Ref<Kestro::Services::VFXAssetService> effects = Effects();
    const Ref<SceneObject> effect = effects ? effects->LoadConnectEffect(liquid) : nullptr;
    if (!effect) return;
    const Ref<SceneObject> instance = Instantiate(effect, GetTransform()->Parent());
    if (!instance) return;
    if (const Ref<ParticleSystem> particles = instance->GetComponentInChildren<ParticleSystem>()) particles->Play(true);
    Destroy(instance, connectEffectLife);
}

void HoseConnector::InvokeConnection(const Ref<HoseConnector>& other) {
    SetIsConnected(true);
    if (!isMovableConnector) {
        other->StopBlinkEffect();
        StopBlinkEffect();
    }
    OnConnectedToAnotherPipeUpdate.Raise(this, other);
}

// An end that is already free returns true without any event, so callers can take true as leave to
// drag. Without force, an end on its way to a target refuses.
bool HoseConnector::TryDisconnect(bool isForce) {
    if (!isMovableConnector || (isLockedForDisconnection && !isForce)) return false;
    // A connection in progress that is forced off must not leave its target spoken for.
    if (std::exchange(isLockedForDisconnection, false)) ReleaseTarget();
    if (!IsConnected()) return true;
    SetIsConnected(false);
    const Ref<HoseConnector> target = connectedItem;
    if (!target) return true;
    target->UnlockForConnection();
    target->InvokeDisconnection(this);
    // TryConnect refuses until this has run down: a wait of 0.5 with steps of 0.02 takes about 25
    // steps.
    timeLeftForDisconnect = timeForDisconnect;
    StartBlinkEffect();
    target->StartBlinkEffect();
    OnDisconnectedFromAnotherPipeUpdate.Raise(this, target);
    // TryConnect emptied the list, so the target just left is put back to stay a candidate.
    AddOnce(availableConnectors, target);
    return true;
}

void HoseConnector::InvokeDisconnection(const Ref<HoseConnector>& other) {
    SetIsConnected(false);
    if (!isMovableConnector) {
        other->StartBlinkEffect();
        StartBlinkEffect();
    }
    OnDisconnectedFromAnotherPipeUpdate.Raise(this, other);
}

void HoseConnector::Return() {
    OnConnectionReturn.Raise();
    StopBlinkEffect();
    isLockedForDisconnection = false;
    isLockedForConnection = false;
    lockedByConnector = nullptr;
    blinkedConnector = nullptr;
    // Has to come before connectedItem is cleared, which is how the target is found.
    ReleaseTarget();
    connectedItem = nullptr;
}

void HoseConnector::ReleaseTarget() {
    // Only this end's own lock: the connector it once sat on may be held by another hose by now.
    if (!connectedItem || connectedItem->LockedByConnector() != this) return;
    connectedItem->UnlockForConnection();
    connectedItem->StopBlinkEffect();
}

void HoseConnector::BreakIncomingConnection() {
    if (!isLockedForConnection) return;
    const Ref<HoseConnector> locker = lockedByConnector;
    // An end that sits here is not on its way.
    if (locker && locker->IsConnected()) return;
    // Return can unlock this connector through ReleaseTarget, which clears lockedByConnector; the
    // copy in locker keeps hold of the end meanwhile. The unlock below also covers a locker that
    // is gone.
    if (locker) locker->Return();
    UnlockForConnection();
    StopBlinkEffect();
}

void HoseConnector::LockForConnection(const Ref<HoseConnector>& locker) {
    isLockedForConnection = true;
    lockedByConnector = locker;
}

void HoseConnector::UnlockForConnection() {
    isLockedForConnection = false;
    lockedByConnector = nullptr;
}

void HoseConnector::StartBlinkEffect() {
    if (tweener) tweener->StartBlinkEffect();
}

void HoseConnector::StopBlinkEffect() {
    if (tweener) tweener->StopBlinkEffect();
}

void HoseConnector::SetMeshTransform(const Ref<Transform>& skin, const Ref<HoseConnectorTweener>& connectorTweener) {
    hoseMesh = skin ? skin->GetComponentInChildren<HoseConnectorMesh>(true) : nullptr;
    tweener = connectorTweener;
    connectorTransform = skin;
    if (tweener) tweener->OnMaterialSet.Add(this, &HoseConnector::SetLockedConnectorState);
}

void HoseConnector::OnDeactivated() {
    if (tweener) tweener->OnMaterialSet.Remove(this, &HoseConnector::SetLockedConnectorState);
}

void HoseConnector::OnPhysicsStep() {
    timeLeftForDisconnect -= Time::Delta();
    if (IsConnected() || isLockedForDisconnection) return;
    CheckFreeCollider();
    UpdateHighlight();
}

// Lets the highlight follow the nearest candidate. An unchanged one returns early, since starting
// again would replace the running pulse. When the last candidate leaves, blinkedConnector is still
// set, so the call goes on with a null nearest and stops both sides.
void HoseConnector::UpdateHighlight() {
    if (!blinkedConnector && availableConnectors.empty()) return;
    const Ref<HoseConnector> nearest = GetNearestConnector(availableConnectors);
    if (blinkedConnector && nearest == blinkedConnector) return;
    if (nearest && nearest->isMovableConnector) return;
    if (blinkedConnector) blinkedConnector->StopBlinkEffect();
    if (nearest) nearest->StartBlinkEffect();
    blinkedConnector = nearest;
    if (nearest) {
        StartBlinkEffect();
    } else {
        StopBlinkEffect();
    }
}

// Unlike the overlap list, this searches a sphere round the end, with radius 3 if there is no hose
// data. The event goes out only when the result changes, and carries null once nothing free is in
// reach.
void HoseConnector::CheckFreeCollider() {
    const auto data = Data();
    const float radius = data ? data->AutoRotateRadius() : 3;
    List free;
    for (const Ref<Collider>& collider : Physics::OverlapSphere(GetTransform()->Position(), radius)) {
        const Ref<HoseConnector> other = collider->GetComponent<HoseConnector>();
        if (!other || other->IsConnected() || other->isMovableConnector || other == this) continue;
        free.push_back(other);
    }
    const Ref<HoseConnector> nearest = GetNearestConnector(free);
    if (nearest == nearestOfAllItem) return;
    OnNearestConnectorChanged.Raise(nearest ? nearest->GetTransform() : nullptr);
    nearestOfAllItem = nearest;
}

void HoseConnector::OnOverlapBegin(Collider& other) {
    if (!IsInitialized() || !isMovableConnector) return;
    const Ref<HoseConnector> connector = other.GetComponentInParent<HoseConnector>();
    if (connector && !connector->isMovableConnector && !connector->IsConnected())
        AddOnce(availableConnectors, connector);
}

// For a movable end this only drops a candidate. A static connector reacts only to another static
// one parting from it; hose ends leave through TryDisconnect.
void HoseConnector::OnOverlapEnd(Collider& other) {
    const Ref<HoseConnector> connector = other.GetComponentInParent<HoseConnector>();
    if (!connector) return;
    if (isMovableConnector) {
        if (!connector->isMovableConnector) std::erase(availableConnectors, connector);
        return;
    }
    if (connector->isMovableConnector) return;
    SetIsConnected(false);
    OnDisconnectedFromAnotherPipeUpdate.Raise(this, connector);
}

}  // namespace Drennick::Pipes
