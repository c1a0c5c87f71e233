/*
 * Moves a cart between two points and turns coin hits into a fill share. The core handler counts
 * the hits and raises the share, the cart passes it to its view and the characters, and the first
 * full share raises OnFilled. Whoever moves the cart calls PerformMovement for each leg; only a
 * leg marked as final raises the class-wide stop event. The spawn event is raised when the cart
 * starts, not when it is created.
 */
#include "puzzle/segments/dungeon/coins_cart.h"

#include "engine/animation/animator.h"
#include "game_services/data/data_hub.h"
#include "game_services/levels/level.h"
#include "game_services/themes/theme_influenced_object.h"
#include "level_world/characters/states/segment_characters_state.h"
#include "puzzle/puzzle_services.h"
#include "puzzle/segments/dungeon/cart_view_handler.h"
#include "puzzle/segments/dungeon/dungeon_data.h"
#include "puzzle/segments/level_segment_base.h"

namespace Drennick::Pipes {

namespace {

/// The class-wide events of the carts, one pair for each runtime.
struct CartEvents {
    Event<Ref<CoinsCart>> spawned;
    Event<Ref<CoinsCart>> stopped;
};

std::shared_ptr<DungeonData> Data() {
    return Kestro::Services::DataHub::Instance()->DungeonData();
}

/// A fill of 1, give or take a millionth.
bool IsFull(float percent) {
    // The tolerance is relative above 1 and absolute below it. A share clearly past 1, such as
    // 1.1, does not count as full.
    return std::abs(percent - 1) <= 1e-6f * std::max(std::abs(percent), 1.0f);
}

}  // namespace

const int CoinsCart::LeftMovementHash = Animator::StringToHash("isMovingLeft");
const int CoinsCart::RightMovementHash = Animator::StringToHash("isMovingRight");

Event<Ref<CoinsCart>>& CoinsCart::OnCoinsCartSpawned() {
    return Slot<CartEvents>().spawned;
}

Event<Ref<CoinsCart>>& CoinsCart::OnCoinsCartStopped() {
    return Slot<CartEvents>().stopped;
}

void CoinsCart::OnCreated() {
    if (collisionHandler) {
        collisionHandler->OnFillPercentUpdated.Add(this, &CoinsCart::CollisionHandler_OnFillPercentUpdated);
    }
}

void CoinsCart::OnStarted() {
    // Raised before the segment is looked up, so listeners hear of the cart even when there is no
    // active segment.
    OnCoinsCartSpawned().Raise(this);
    const Ref<LevelSegmentBase> segment = ActiveSegment();
    if (!segment) return;
    const auto theme = segment->GetLevel()->GetCurrentLevelThemeType();
    for (const auto& themed : GetComponentsInChildren<Kestro::Services::ThemeInfluencedObject>(true)) {
        themed->UpdateTheme(theme);
    }
    stateSwitcher = segment->SegmentCharactersState();
}

void CoinsCart::PerformMovement(float duration, Vector3 startPoint, Vector3 targetPoint, bool isFinalMovement) {
    GetTransform()->SetPosition(startPoint);
    movementTween = Tween::Position(this, GetTransform(), targetPoint, duration);
    const Curve& curve = Data()->MovementCurve();
    // An empty curve leaves the tween with the easing it already has.
    if (!curve.IsEmpty()) movementTween.SetEase(curve);
    movementTween.OnComplete([this, isFinalMovement] {
        // An arrival at a stop only halts the wheels; the final leg also tells the listeners, who
        // may remove the cart.
        if (isFinalMovement) {
            isMovementFinished = true;
            OnCoinsCartStopped().Raise(this);
        }
        StopWheels();
    });
    // Going from x 5 to x 2 sets the left flag. Equal x values count as a move to the right.
    if (animator) animator->SetBool(startPoint.x > targetPoint.x ? LeftMovementHash : RightMovementHash, true);
}

void CoinsCart::StopMovement() {
    movementTween.Kill();
}

Ref<Collider> CoinsCart::GetCollider() const {
    // Null without a handler, so callers that list colliders can receive an empty entry.
    return collisionHandler ? collisionHandler->CoreCollider() : nullptr;
}

void CoinsCart::StopWheels() {
    if (!animator) return;
    // The direction is not remembered, so both flags are cleared.
    animator->SetBool(LeftMovementHash, false);
    animator->SetBool(RightMovementHash, false);
}

void CoinsCart::CollisionHandler_OnFillPercentUpdated(float percent) {
    // Coins that land after the cart is full change nothing, which keeps OnFilled to a single
    // raise.
    if (isFilled) return;
    if (viewHandler) viewHandler->UpdateFillPercent(percent);
    fillPercent = percent;
    // Set on every counted coin, so the characters react from the first one and not just at the
    // end.
    if (stateSwitcher) stateSwitcher->SetState(CharactersState::SuccessfulFinish, 2);
    if (!IsFull(percent)) return;

    // Set before the event is raised, so a coin counted while listeners run cannot fill the cart
    // again.
    isFilled = true;
    if (effect) Instantiate(effect, finalEffectRoot ? finalEffectRoot : GetTransform());
    Vibrate(HapticType::MediumImpact);
    OnFilled.Raise(this, percent);
}

void CartCoreCollisionHandler::PerformCollision() {
    ++collisionEventsCount;
    const int capacity = Data()->CartCapacity();
    // Both numbers are cast before dividing, as whole numbers would give 0 until the cart is full:
    // 1 coin of 50 gives 0.02. The capacity must be above zero.
    OnFillPercentUpdated.Raise(static_cast<float>(collisionEventsCount) / static_cast<float>(capacity));
}

}  // namespace Drennick::Pipes
