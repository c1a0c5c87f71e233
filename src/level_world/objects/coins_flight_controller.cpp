/*
 * Plays one flight of coins at a time: each coin grows from nothing, bursts to a random point and
 * flies into `targetRoot`. All the tweens sit in one sequence whose id is this object, which is
 * how `EndFlight` finds it. `coins` lists the icons of the current flight until `DestroyCoins`
 * removes them.
 */
#include "level_world/objects/coins_flight_controller.h"

#include "engine/tween/tween.h"
#include "game_services/services_hub.h"

namespace Drennick {

void CoinsFlightController::ProcessCoinsAnimation(const Ref<Transform>& startTransform, Callback<> onFinish) {
    EndFlight();
    Kestro::Services::ServicesHub::Instance()->Sounds()->Play(flightSound);

    const Sequence sequence = Tween::NewSequence(this);
    sequence.SetId(this);
    for (int i = 0; i < flyingCoinsCount; ++i) {
        const Ref<Transform> coin = CreateCoin(i, startTransform->Position());
        const Vector3 start = coin->LocalPosition();
        // With `movementRandomSide` at 50, a coin starting at x 10 bursts to an x between -40 and
        // 60.
        const Vector3 burst{start.x + Random::Range(-movementRandomSide, movementRandomSide),
                            start.y + Random::Range(-movementRandomSide, movementRandomSide), start.z};
        // The times are absolute: with 0.3 out and 0.5 in, the coin turns at 0.3 and arrives at
        // 0.8. Local zero is the target, since the coins are its children.
        sequence.Insert(0, Tween::Scale(this, coin, 1, scaleTime))
            .Insert(0, Tween::LocalPosition(this, coin, burst, flightOutTime).SetEase(flightOutCure))
            .Insert(flightOutTime, Tween::LocalPosition(this, coin, Vector3(0), flightTime).SetEase(flightCurve));
    }
    sequence.AppendCallback([onFinish] {
        if (onFinish) onFinish();
    });
    sequence.OnComplete([this] { DestroyCoins(); });
}

bool CoinsFlightController::IsAnimating() const {
    return Tween::IsTweening(this);
}

void CoinsFlightController::OnDestroyed() {
    EndFlight();
}

void CoinsFlightController::EndFlight() {
    Tween::KillById(this, true);
    DestroyCoins();
}

Ref<Transform> CoinsFlightController::CreateCoin(int index, Vector3 position) {
    const Ref<Transform> coin = Instantiate(coinTemplate, targetRoot)->GetTransform();
    coin->GetObject()->SetName("Coin" + std::to_string(index));
    coin->SetPosition(position);
    const Vector3 local = coin->LocalPosition();
    // Flattens the coin onto the target's plane, as the start point may lie at another depth.
    coin->SetLocalPosition({local.x, local.y, 0});
    coin->SetLocalScale(Vector3(0));
    coins.push_back(coin);
    return coin;
}

void CoinsFlightController::DestroyCoins() {
    // The list is emptied before the loop, so a repeated call finds nothing to destroy twice.
    for (const Ref<Transform>& coin : std::exchange(coins, {})) {
        if (coin) Destroy(coin->GetObject());
    }
}

}  // namespace Drennick
