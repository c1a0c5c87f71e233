/*
 * Runs the carts as a chain in which a full cart triggers the next one. Initialize must come
 * before StartCartsSpawn, which sends the first cart to the first stop. When a cart fills, it is
 * reported and, after a short delay, rolls to the exit while a new cart heads for the next stop.
 * The cart at the last stop stays, and an event is raised instead. Carts that reach the exit are
 * removed through the class-wide stop event.
 */
#include "puzzle/segments/dungeon/carts_controller.h"

#include "game_services/data/data_hub.h"
#include "puzzle/segments/dungeon/coins_cart.h"
#include "puzzle/segments/dungeon/dungeon_data.h"

namespace Drennick::Pipes {

namespace {

/// Real seconds between a cart's filling and its leaving.
constexpr float rollOutDelay = 0.3f;

}  // namespace

void CartsController::Initialize(float speed, Ref<Transform> start, Ref<Transform> end,
                                 std::vector<Ref<Transform>> targetPoints, Ref<Transform> root,
                                 Callback<int> cartFilledCallback) {
    cartsSpeed = speed;
    startPoint = std::move(start);
    endPoint = std::move(end);
    cartsTargetPoints = std::move(targetPoints);
    cartsRoot = std::move(root);
    onCartFilledAction = std::move(cartFilledCallback);
}

void CartsController::StartCartsSpawn() {
    canSpawnCarts = true;
    SpawnCart();
}

void CartsController::StopCartsSpawn() {
    canSpawnCarts = false;
    // The carts stay in the list and in the scene; only their movement ends.
    for (const Ref<CoinsCart>& cart : carts) {
        if (cart) cart->StopMovement();
    }
}

std::vector<Ref<Collider>> CartsController::CartsColliders() const {
    std::vector<Ref<Collider>> colliders;
    for (const Ref<CoinsCart>& cart : carts) {
        if (cart) colliders.push_back(cart->GetCollider());
    }
    return colliders;
}

void CartsController::OnActivated() {
    CoinsCart::OnCoinsCartStopped().Add(this, &CartsController::CoinsCart_OnCoinsCartStopped);
}

void CartsController::OnDeactivated() {
    CoinsCart::OnCoinsCartStopped().Remove(this, &CartsController::CoinsCart_OnCoinsCartStopped);
}

void CartsController::SpawnCart() {
    // The index starts at -1, so the first cart gets stop 0. It must stay below the number of
    // stops, as at() throws beyond that.
    ++currentCartIndex;
    const auto cartTemplate = Kestro::Services::DataHub::Instance()->DungeonData()->CoinsCartTemplate();
    if (!cartTemplate) throw ContentError("The dungeon data has no cart template");
    const Ref<CoinsCart> cart = Instantiate(cartTemplate, cartsRoot);
    carts.push_back(cart);
    const Vector3 from = startPoint->Position();
    const Vector3 to = cartsTargetPoints.at(static_cast<std::size_t>(currentCartIndex))->Position();
    cart->PerformMovement(DurationTo(from, to), from, to, false);
    cart->OnFilled.Add(this, &CartsController::Cart_OnFilled);
}

void CartsController::Cart_OnFilled(Ref<CoinsCart> cart, float) {
    // A cart that fills while it is still rolling in stops there.
    cart->StopMovement();
    // No new cart has been spawned yet, so the index is still that of the cart that filled.
    onCartFilledAction(currentCartIndex);
    // With three stops, the carts at 0 and 1 roll out and the one at 2 goes on to the final event.
    if (currentCartIndex < static_cast<int>(cartsTargetPoints.size()) - 1) {
        Tween::DelayedCall(this, rollOutDelay, [this, cart] { RollOut(cart); });
        return;
    }
    OnFinalCartStopped.Raise();
    canSpawnCarts = false;
}

void CartsController::RollOut(const Ref<CoinsCart>& cart) {
    if (cart) {
        const Vector3 from = cart->GetTransform()->Position();
        const Vector3 to = endPoint->Position();
        cart->PerformMovement(DurationTo(from, to), from, to, true);
    }
    // Runs even if the full cart is gone by now, so the chain goes on. A StopCartsSpawn during the
    // delay ends it here.
    if (canSpawnCarts) SpawnCart();
}

void CartsController::CoinsCart_OnCoinsCartStopped(Ref<CoinsCart> cart) {
    const auto found = std::ranges::find(carts, cart);
    // The event is shared by all carts, so one that this controller did not spawn is left alone.
    if (found == carts.end()) return;
    carts.erase(found);
    cart->GetObject()->SetActive(false);
    Destroy(cart->GetObject());
}

float CartsController::DurationTo(Vector3 from, Vector3 to) const {
    // A distance of 6 at a speed of 2 takes 3 seconds. The speed must not be zero.
    return glm::distance(from, to) / cartsSpeed;
}

}  // namespace Drennick::Pipes
