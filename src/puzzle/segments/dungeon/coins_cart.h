#pragma once

#include "engine/engine.h"
#include "engine/tween/tween.h"

class SegmentCharactersState;
namespace Engine {
class Animator;
class Collider;
}  // namespace Engine

namespace Drennick::Pipes {

class CartCoreCollisionHandler;
class CartViewHandler;

/// A mine cart of a dungeon: it rolls to its stop, fills with the coins that land in it, and rolls away when full.
class CoinsCart : public Behaviour {
public:
    /// Raised by every cart as it starts.
    static Event<Ref<CoinsCart>>& OnCoinsCartSpawned();
    /// Raised by every cart that has rolled off to the exit.
    static Event<Ref<CoinsCart>>& OnCoinsCartStopped();
    /// The cart, and its fill.
    Event<Ref<CoinsCart>, float> OnFilled;

    /// Rolls from `startPoint` to `targetPoint` in `duration` seconds; a final movement ends the cart's run.
    void PerformMovement(float duration, Vector3 startPoint, Vector3 targetPoint, bool isFinalMovement);
    void StopMovement();

    /// The collider that coins must reach.
    Ref<Collider> GetCollider() const;
    float FillPercent() const { return fillPercent; }
    bool ShouldCheckFillPercent() const { return !isFilled && !isMovementFinished; }

private:
    static const int LeftMovementHash;
    static const int RightMovementHash;

    void OnCreated() override;
    void OnStarted() override;
    void OnDeactivated() override { StopMovement(); }
    void CollisionHandler_OnFillPercentUpdated(float percent);
    void StopWheels();

    Ref<CartCoreCollisionHandler> collisionHandler;
    Ref<CartViewHandler> viewHandler;
    Ref<Transform> finalEffectRoot;
    Ref<SceneObject> effect;  ///< Shown when the cart is full; none is fine.
    Ref<Animator> animator;
    Tween movementTween;
    bool isFilled = false;
    bool isMovementFinished = false;
    float fillPercent = 0;  ///< 0 to 1.
    Ref<SegmentCharactersState> stateSwitcher;

    AUTHORED_FIELDS(CoinsCart, Behaviour, collisionHandler, viewHandler, finalEffectRoot, effect, animator);
};

/// Counts the coins that reach a cart's core.
class CartCoreCollisionHandler : public Behaviour {
public:
    /// The cart's fill: the coins so far over its capacity.
    Event<float> OnFillPercentUpdated;

    const Ref<Collider>& CoreCollider() const { return coreCollider; }
    /// One more coin has landed.
    void PerformCollision();

private:
    Ref<Collider> coreCollider;
    int collisionEventsCount = 0;

    AUTHORED_FIELDS(CartCoreCollisionHandler, Behaviour, coreCollider);
};

}  // namespace Drennick::Pipes
