#pragma once

#include "engine/engine.h"
#include "engine/tween/tween.h"

namespace Engine {
class Collider;
}

namespace Drennick::Pipes {

class CoinsCart;

/// Sends a dungeon's carts in one after another, one to each stop, and each full one off to the exit.
class CartsController : public Behaviour {
public:
    /// The cart at the last stop is full.
    Event<> OnFinalCartStopped;

    /// `speed` is in units a second.
    void Initialize(float speed, Ref<Transform> startPoint, Ref<Transform> endPoint,
                    std::vector<Ref<Transform>> targetPoints, Ref<Transform> cartsRoot,
                    Callback<int> cartFilledCallback);
    void StartCartsSpawn();
    /// Every cart stops where it is.
    void StopCartsSpawn();
    /// Of the carts that exist, in the order they came.
    std::vector<Ref<Collider>> CartsColliders() const;

private:
    void OnActivated() override;
    void OnDeactivated() override;
    void SpawnCart();
    void Cart_OnFilled(Ref<CoinsCart> cart, float percent);
    void RollOut(const Ref<CoinsCart>& cart);
    void CoinsCart_OnCoinsCartStopped(Ref<CoinsCart> cart);
    float DurationTo(Vector3 from, Vector3 to) const;

    Callback<int> onCartFilledAction;
    std::vector<Ref<Transform>> cartsTargetPoints;
    std::vector<Ref<CoinsCart>> carts;
    Ref<Transform> startPoint;
    Ref<Transform> endPoint;
    Ref<Transform> cartsRoot;
    float cartsSpeed = 1;  ///< Units a second.
    int currentCartIndex = -1;
    bool canSpawnCarts = false;

    AUTHORED_FIELDS(CartsController, Behaviour);
};

}  // namespace Drennick::Pipes
