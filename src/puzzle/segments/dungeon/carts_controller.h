#pragma once

#include "engine/engine.h"

namespace Engine {
class Collider;
}

namespace Drennick::Pipes {

class CoinsCart;

/// Rolls the dungeon's coin carts in, one to each stop, and out again once they are full.
class CartsController : public Behaviour {
public:
    /// The cart at the last stop is full.
    Event<> OnFinalCartStopped;

    /// `speed` in units a second; `cartFilledCallback` hears the index of every cart that fills.
    void Initialize(float speed, Ref<Transform> startPoint, Ref<Transform> endPoint,
                    std::vector<Ref<Transform>> targetPoints, Ref<Transform> cartsRoot,
                    Callback<int> cartFilledCallback);
    void StartCartsSpawn();
    /// The carts stop where they are.
    void StopCartsSpawn();
    std::vector<Ref<Collider>> CartsColliders() const;

    AUTHORED_FIELDS(CartsController, Behaviour);
};

}  // namespace Drennick::Pipes
