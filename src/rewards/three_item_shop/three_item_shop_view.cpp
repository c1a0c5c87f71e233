/*
 * Plays the shop's scene through animator triggers and one position tween. Activation walks the
 * player in; when the tween completes, both figures greet and a looping task for each begins to
 * trigger flourishes. A purchase cheers and restarts those loops, and deactivation ends the tween
 * and the loops.
 */
#include "rewards/three_item_shop/three_item_shop_view.h"

namespace Modules::UiKit {

namespace {

constexpr float walkInDistance = 1;  ///< Along -z, towards the camera.
constexpr float walkInDuration = 0.75f;

}  // namespace

void ThreeItemShopView::OnCreated() {
    // Read before a walk moves the player, so a walk that is cut short cannot shift the place
    // where the next one ends.
    if (player) playerLocalPosition = player->GetTransform()->LocalPosition();
}

void ThreeItemShopView::OnActivated() {
    if (!player) return;
    player->SetBool(IsWalkingId, true);
    const Ref<Transform> walker = player->GetTransform();
    Tween::KillByTarget(walker);
    // With a rest position of z = 3 the walk starts at z = 2 and takes 0.75 seconds.
    walker->SetLocalPosition(playerLocalPosition - Vector3(0, 0, walkInDistance));
    Tween::LocalPosition(this, walker, playerLocalPosition, walkInDuration).SetEase(Ease::OutSine).OnComplete([this] {
        OnArrived();
    });
}

void ThreeItemShopView::OnDeactivated() {
    if (player) {
        player->SetBool(IsWalkingId, false);
        Tween::KillByTarget(player->GetTransform());
    }
    Tween::KillByOwner(this);
    StopVariance();
}

void ThreeItemShopView::OnArrived() {
    player->SetBool(IsWalkingId, false);
    Trigger(player, WelcomeId);
    Trigger(seller, WelcomeId);
    ResetVariance();
}

void ThreeItemShopView::PlayBuyingAnimation() {
    Trigger(player, OnBuyId);
    Trigger(seller, OnBuyId);
    // Restarting the waits keeps a flourish from following right on the cheer: the seller's next
    // is at least 5 seconds away.
    ResetVariance();
}

void ThreeItemShopView::ResetVariance() {
    StopVariance();
    if (player) varianceLoops.push_back(Run(LaunchVarianceAnimation(player, 8, 11)));
    if (seller) varianceLoops.push_back(Run(LaunchVarianceAnimation(seller, 5, 8)));
}

Task ThreeItemShopView::LaunchVarianceAnimation(Ref<Animator> animator, float cooldownMin, float cooldownMax) {
    while (true) {
        co_await Seconds(Random::Range(cooldownMin, cooldownMax));
        Trigger(animator, VarianceId);
    }
}

void ThreeItemShopView::StopVariance() {
    for (const TaskBase& loop : std::exchange(varianceLoops, {})) loop.Cancel();
}

void ThreeItemShopView::Trigger(const Ref<Animator>& animator, int id) {
    if (animator) animator->SetTrigger(id);
}

}  // namespace Modules::UiKit
