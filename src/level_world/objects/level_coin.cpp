/*
 * Turns contacts and particle hits into a pick-up and leaves the rise, flight and reset to
 * LevelCollectible. Both listeners test isCollected first, so a coin already taken, or waiting
 * after a reset, ignores them.
 */
#include "level_world/objects/level_coin.h"

#include "app_flow/level_screens/in_game_screen.h"
#include "engine/physics/2d/physics_2d.h"
#include "puzzle/hoses/hose_movement_handler.h"

namespace Drennick {

void LevelCoin::OnCreated() {
    const Vector3 position = GetTransform()->Position();
    // The depth is set before the base class records the position, since every reset returns the
    // coin to that record.
    GetTransform()->SetPosition({position.x, position.y, zOffset});
    SetItemType(CollectibleType::Coin);
    LevelCollectible::OnCreated();
}

void LevelCoin::Collect() {
    const auto screen = ActiveGameScreen();
    // The base class builds the flight from counter, so it must be set before the call below.
    counter = screen ? screen->CoinsCounter() : nullptr;
    LevelCollectible::Collect();
}

void LevelCoin::OnParticleHit(ParticleSystem&) {
    if (!isCollected) Collect();
}

void LevelCoin::OnContactBegin(const Contact2D& contact) {
    if (isCollected) return;
    const Ref<SceneObject> other = contact.body ? contact.body->GetObject() : contact.collider->GetObject();
    // A hose end picks coins up only while it moves: dragged, or flying into a connection.
    const auto hoseEnd = other->GetComponentInChildren<Pipes::HoseMovementHandler>();
    if (hoseEnd && !hoseEnd->IsDragging() && !hoseEnd->CanCollectCoin()) return;
    Collect();
}

}  // namespace Drennick
