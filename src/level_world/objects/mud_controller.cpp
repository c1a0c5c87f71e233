/*
 * Keeps pipe connectors blocked for as long as mud lies on them. The constructor runs Cover on
 * each piece, which finds the connectors through physics overlaps and fills affectedConnectors and
 * connectorsEntries; it then blocks those connectors, switches off their collisions with the mud
 * and calls Reset, which locks the pieces for a moment. From then on the pieces' destroy events
 * drive the work: each one shortens the lists in connectorsEntries, and a connector whose list is
 * empty is unblocked.
 */
#include "level_world/objects/mud_controller.h"

#include "engine/physics/2d/physics_2d.h"
#include "level_world/input_camera/layer_manager.h"
#include "level_world/objects/level_object_destruction_handler.h"
#include "puzzle/pipes/base_connector.h"
#include "puzzle/segments/tutorials/tutorial_controller.h"

namespace Drennick {

namespace {

template <class T>
bool Contains(const std::vector<T>& list, const T& value) {
    return std::ranges::find(list, value) != list.end();
}

/// The first collider of the object that a connector belongs to: the pipe's, or the hose end's.
Ref<Collider2D> OwnerCollider(const Ref<Pipes::BaseConnector>& connector) {
    // A connector without a parent is searched from its own transform; the result can be null,
    // which the caller checks.
    const Ref<Transform> parent = connector->GetTransform()->Parent();
    return (parent ? parent : connector->GetTransform())->GetComponentInChildren<Collider2D>();
}

}  // namespace

MudController::MudController(Pieces pieces) : mudPieces(std::move(pieces)) {
    for (const Ref<LevelObjectDestructionHandler>& piece : mudPieces) {
        piece->OnDestroyed.Add(this, &MudController::MudPiece_OnDestroyed);
        Cover(piece);
    }
    // This needs the finished affectedConnectors, so it waits until every piece has been through
    // Cover.
    for (const Ref<Pipes::BaseConnector>& connector : affectedConnectors) {
        connector->SetIsBlockedByObject(true);
        IgnoreCollisionsWith(connector);
    }
    Reset();
}

void MudController::Cover(const Ref<LevelObjectDestructionHandler>& piece) {
    const auto collider = piece->GetComponent<Collider2D>();
    // A piece without a collider covers nothing, but its destroy event is still handled.
    if (!collider) return;
    for (const Ref<Collider2D>& border : Physics2D::OverlapCollider(*collider, LayerManager::MudBorderLayerMask())) {
        // The border and the connector share a parent, so the search goes one level up and then
        // down again.
        const Ref<Transform> holder = border->GetTransform()->Parent();
        const auto connector = holder ? holder->GetComponentInChildren<Pipes::BaseConnector>() : nullptr;
        if (!connector) continue;
        if (!Contains(affectedConnectors, connector)) affectedConnectors.push_back(connector);
        // A piece that meets two borders of one connector is listed once, so that its break frees it.
        Pieces& covering = connectorsEntries[connector];
        // With pieces A and B on one connector the list is {A, B}; A's break leaves {B} and the
        // block stays, B's break empties it.
        if (!Contains(covering, piece)) covering.push_back(piece);
    }
}

void MudController::IgnoreCollisionsWith(const Ref<Pipes::BaseConnector>& connector) {
    const Ref<Collider2D> covered = OwnerCollider(connector);
    if (!covered) return;
    // Mud never pushes the hose end or the pipe that it covers.
    for (const Ref<LevelObjectDestructionHandler>& piece : mudPieces) {
        if (const auto collider = piece->GetComponent<Collider2D>()) collider->IgnoreCollision(*covered);
    }
}

void MudController::Reset() {
    for (const Ref<Pipes::BaseConnector>& connector : affectedConnectors) connector->SetIsBlockedByObject(true);
    LockPieces(true);
    // The delayed call below is tied to the first piece, so there has to be one.
    if (mudPieces.empty()) return;
    Tween::DelayedCall(this, AfterResetInactivityTime, [this] {
        LockPieces(false);
    }).DependOn(mudPieces.front()->GetObject());
}

void MudController::LockPieces(bool value) {
    for (const Ref<LevelObjectDestructionHandler>& piece : mudPieces) {
        // mudPieces is not shortened when a piece breaks, so the delayed unlock can meet pieces
        // that are gone.
        if (piece) piece->SetIsLockedForCollision(value);
    }
}

void MudController::MudPiece_OnDestroyed(Ref<LevelObjectDestructionHandler> piece) {
    if (const auto tutorial = piece->GetComponent<Pipes::TutorialController>()) {
        tutorial->StopTutorial();
        Destroy(tutorial);
    }
    for (auto& [connector, covering] : connectorsEntries) {
        std::erase(covering, piece);
        // Emptied entries stay in the map, so a later break just sends the same false again.
        if (covering.empty()) connector->SetIsBlockedByObject(false);
    }
}

}  // namespace Drennick
