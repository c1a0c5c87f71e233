/*
 * Creates coins under the target, scatters them around a starting point and draws them in, all in
 * one sequence. When it completes, the coins are destroyed and then the caller is told.
 */
#include "ui/widgets/money/kit_coins_flight_controller.h"

#include "engine/tween/tween.h"

namespace Modules::UiKit {

void CoinsFlightController::ProcessCoinsAnimation(const Ref<Transform>& startTransform, Callback<> onFinished) {
    const Sequence flight = Tween::NewSequence(this);
    std::vector<Ref<SceneObject>> coins;
    for (int i = 0; i < flyingCoinsCount; ++i) {
        const Ref<Transform> coin = CreateCoin(i, startTransform->Position());
        const float dx = Random::Range(-movementRandomSide, movementRandomSide);
        const float dy = Random::Range(-movementRandomSide, movementRandomSide);
        const Vector3 spot = coin->LocalPosition() + Vector3(dx, dy, 0);
        // With 0.2 s out and 0.5 s in, a coin turns at 0.2 s and lands at 0.7 s. Local zero is the
        // target itself, because the coins are its children.
        flight.Insert(0, Tween::Scale(this, coin, 1, scaleTime))
            .Insert(0, Tween::LocalPosition(this, coin, spot, flightOutTime).SetEase(flightOutCure))
            .Insert(flightOutTime, Tween::LocalPosition(this, coin, Vector3(0), flightTime).SetEase(flightCurve));
        coins.push_back(coin->GetObject());
    }
    // The target set here is what OnDeactivated uses to find the flight. The captured list holds
    // this flight's coins alone, so overlapping flights do not destroy each other's.
    flight.SetTarget(this).OnComplete([coins, onFinished] {
        for (const Ref<SceneObject>& coin : coins) Destroy(coin);
        onFinished();
    });
}

Ref<Transform> CoinsFlightController::CreateCoin(int index, Vector3 position) {
    const Ref<Transform> coin = Instantiate(coinTemplate, targetRoot)->GetTransform();
    coin->GetObject()->SetName(fmt::format("Coin{}", index));
    coin->SetPosition(position);
    // Drops the depth, so the coin lies in the target's plane.
    coin->SetLocalPosition(coin->LocalPosition() * Vector3(1, 1, 0));
    coin->SetLocalScale(Vector3(0));
    return coin;
}

void CoinsFlightController::OnDeactivated() {
    Tween::KillByTarget(this, true);
}

}  // namespace Modules::UiKit
