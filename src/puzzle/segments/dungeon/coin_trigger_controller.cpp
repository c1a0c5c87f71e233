/*
 * Catches coins that enter a cart and passes each hit on to the cart's core, which does the
 * counting. The trigger slots of the particle system are kept in step with a list of cart
 * colliders: OnStarted fills it from the dungeon, and the carts' spawn and stop events change it
 * afterwards. When coins enter a trigger, OnParticleOverlap ends them and searches around each for
 * the core it hit.
 */
#include "puzzle/segments/dungeon/coin_trigger_controller.h"

#include "engine/particles/particle_system.h"
#include "engine/physics/3d/physics.h"
#include "puzzle/puzzle_services.h"
#include "puzzle/segments/dungeon/coins_cart.h"
#include "puzzle/segments/dungeon/level_segment_dungeon.h"

namespace Drennick::Pipes {

void CoinTriggerController::OnStarted() {
    // A system set in the authored data is kept; the search on the same object is only the
    // fallback.
    if (!system) system = GetComponent<ParticleSystem>();
    const auto dungeon = ActiveSegment().As<LevelSegmentDungeon>();
    // Money pours in other segments too, where there is nothing to count it.
    if (!dungeon || !system) return SetEnabled(false);
    // Carts that spawned before this object was listening raised their event unheard, so they are
    // fetched here.
    activeColliders = dungeon->GetActiveCartsColliders();
    ApplyColliders();
}

void CoinTriggerController::OnActivated() {
    CoinsCart::OnCoinsCartSpawned().Add(this, &CoinTriggerController::CoinsCart_OnCoinsCartSpawned);
    CoinsCart::OnCoinsCartStopped().Add(this, &CoinTriggerController::CoinsCart_OnCoinsCartStopped);
}

void CoinTriggerController::OnDeactivated() {
    CoinsCart::OnCoinsCartSpawned().Remove(this, &CoinTriggerController::CoinsCart_OnCoinsCartSpawned);
    CoinsCart::OnCoinsCartStopped().Remove(this, &CoinTriggerController::CoinsCart_OnCoinsCartStopped);
}

void CoinTriggerController::CoinsCart_OnCoinsCartSpawned(Ref<CoinsCart> cart) {
    // A cart that starts in the same frame as the trigger is already listed.
    if (std::ranges::count(activeColliders, cart->GetCollider()) > 0) return;
    activeColliders.push_back(cart->GetCollider());
    ApplyColliders();
}

void CoinTriggerController::CoinsCart_OnCoinsCartStopped(Ref<CoinsCart> cart) {
    std::erase(activeColliders, cart->GetCollider());
    ApplyColliders();
}

void CoinTriggerController::ApplyColliders() {
    // Cart events can arrive before OnStarted has found the system; the list is still updated
    // then.
    if (!system) return;
    const auto slots = static_cast<std::size_t>(system->TriggerSlotCount());
    // The newest carts stand at the end and are kept: with 6 slots and 8 colliders, the first 2
    // are dropped.
    if (activeColliders.size() > slots) activeColliders.erase(activeColliders.begin(), activeColliders.end() - slots);
    for (std::size_t slot = 0; slot < activeColliders.size(); ++slot) {
        system->SetTriggerCollider(static_cast<int>(slot), activeColliders[slot]);
    }
}

void CoinTriggerController::OnParticleOverlap() {
    const std::span<Particle> particles = system->Particles();
    for (const int index : system->EnteredParticles()) {
        // A reference into the system's own particles, so the change of lifetime below reaches the
        // real coin.
        Particle& coin = particles[static_cast<std::size_t>(index)];
        // The coin ends whether or not Count finds a core near it.
        coin.remainingLifetime = 0;
        Count(coin);
    }
}

void CoinTriggerController::Count(const Particle& coin) {
    // The coin system is not local, so its particles stand in the world.
    const int found = Physics::OverlapSphere(coin.position, coin.startSize, collisionResults);
    for (int index = 0; index < found; ++index) {
        const Ref<Collider>& collider = collisionResults[static_cast<std::size_t>(index)];
        // Returning at the first core counts a coin once, even when its sphere touches two carts.
        if (const auto core = collider->GetComponent<CartCoreCollisionHandler>()) return core->PerformCollision();
    }
}

}  // namespace Drennick::Pipes
