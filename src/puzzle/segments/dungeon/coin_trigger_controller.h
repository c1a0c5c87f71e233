#pragma once

#include "engine/engine.h"
#include "engine/particles/particle.h"

namespace Engine {
class Collider;
class ParticleSystem;
}  // namespace Engine

namespace Drennick::Pipes {

class CoinsCart;

/// On the coins that pour in a dungeon: a coin that falls into a cart is counted by it and vanishes.
class CoinTriggerController : public Behaviour, public IParticleListener {
private:
    void OnStarted() override;
    void OnActivated() override;
    void OnDeactivated() override;
    void OnParticleOverlap() override;
    void CoinsCart_OnCoinsCartSpawned(Ref<CoinsCart> cart);
    void CoinsCart_OnCoinsCartStopped(Ref<CoinsCart> cart);
    void Count(const Particle& particle);
    /// Into the system's trigger slots; the oldest carts give way when there are more than slots.
    void ApplyColliders();

    Ref<ParticleSystem> system;
    std::array<Ref<Collider>, 10> collisionResults;
    std::vector<Ref<Collider>> activeColliders;

    AUTHORED_FIELDS(CoinTriggerController, Behaviour, system);
};

}  // namespace Drennick::Pipes
