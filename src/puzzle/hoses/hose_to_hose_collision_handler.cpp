/*
 * Lets a moving hose end push another hose's free end. The moving side finds the other handler and
 * calls CollideWithAnotherHose on it; the bumped side raises the event and hands its listener
 * BlockForAMoment to call back.
 */
#include "puzzle/hoses/hose_to_hose_collision_handler.h"

#include "engine/physics/2d/collider_2d.h"
#include "engine/tween/tween.h"
#include "puzzle/hoses/hose_connector.h"
#include "puzzle/puzzle_services.h"

namespace Drennick::Pipes {

bool HoseToHoseCollisionHandler::IsMovable() const {
    return connector && connector->IsMovableConnector();
}

void HoseToHoseCollisionHandler::OnCreated() {
    connector = GetComponentInParent<HoseConnector>();
}

void HoseToHoseCollisionHandler::OnOverlapBegin(Collider2D& other) {
    if (!connector || !connector->IsInitialized() || isBlockedForCollision) return;
    const Ref<HoseToHoseCollisionHandler> bumped = other.GetComponentInParent<HoseToHoseCollisionHandler>();
    if (!bumped || bumped == this || !IsMovable() || !bumped->IsMovable() || !connector->IsMoving()) return;
    bumped->CollideWithAnotherHose(connector->GetTransform()->Position());
}

void HoseToHoseCollisionHandler::CollideWithAnotherHose(Vector3 anotherHosePosition) {
    if (!connector || connector->IsConnected() || isBlockedForCollision) return;
    PlaySound("gofra_collision");
    // Not normalised: its length is the distance between the two ends.
    const Vector3 away = connector->GetTransform()->Position() - anotherHosePosition;
    OnCollisionWithAnotherHose.Raise(away, {this, &HoseToHoseCollisionHandler::BlockForAMoment});
}

// Until the delayed call lifts it, the block keeps this end both from bumping others and from
// being bumped.
void HoseToHoseCollisionHandler::BlockForAMoment() {
    isBlockedForCollision = true;
    Tween::DelayedCall(
        this, CollisionFreeTimer, [this] { isBlockedForCollision = false; }, TimeKind::Scaled);
}

}  // namespace Drennick::Pipes
