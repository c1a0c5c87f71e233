/*
 * Gives the counter a delayed bounce with a running count, and a burst whose coins start one by
 * one. A burst has two stages: the coins scatter inside one sequence, and when that completes they
 * are released to fly on separate tweens.
 */
#include "ui/widgets/money/custom_money_widget.h"

#include "game_services/services_hub.h"
#include "game_services/vibration/vibration_service.h"

namespace Kestro::Gui {

namespace {

constexpr float coinStagger = 0.01f;

}  // namespace

void CustomMoneyWidget::SetValueWithBounce(int value) {
    const Ref<Transform> own = GetTransform();
    const auto show = [this](float count) { SetMoneyCount(Mathf::RoundToInt(count)); };
    Tween::KillByTarget(own);
    Services::ServicesHub::Instance()->VibrationService()->PlayVibration(Platform::HapticType::LightImpact, 0.2f);
    // The scale grows from 0.7 s to 0.9 s, then the count runs beside the shrink until 1.3 s. The
    // last callback writes the exact integer, since the count runs in float.
    Tween::NewSequence(this)
        .AppendInterval(0.7f)
        .Append(Tween::Scale(this, own, Vector3(1.1f, 1.1f, 1), 0.2f).SetEase(Ease::OutQuint))
        .Append(Tween::Scale(this, own, Vector3(1), 0.1f).SetEase(Ease::InQuint))
        .Join(Tween::Value<float>(this, MoneyCount(), value, 0.4f, show).SetEase(Ease::Linear))
        .AppendInterval(0.15f)
        .AppendCallback([this, value] { SetMoneyCount(value); });
}

void CustomMoneyWidget::CreateVisualMoney(const Ref<Transform>& appearRoot, int count) {
    const Sequence burst = StartBurst();
    burstCoins = CreateCoins(appearRoot->Position(), count);
    // With ten coins and an appearing time of 0.5 s, the last starts at 0.09 s and the burst
    // completes at 0.59 s.
    for (std::size_t i = 0; i < burstCoins.size(); ++i) burst.Insert(i * coinStagger, Scatter(burstCoins[i]));
    burst.InsertCallback(appearDuration, [this] { flightSoundPlayer->Play(); });
    burst.OnComplete([this] { ReleaseCoins(); });
}

void CustomMoneyWidget::ReleaseCoins() {
    // Emptying the list first means that a new burst does not destroy coins already on their way.
    const std::vector<Ref<Transform>> coins = std::exchange(burstCoins, {});
    for (std::size_t i = 0; i < coins.size(); ++i) FlyToIcon(coins[i]).SetDelay(i * coinStagger);
}

}  // namespace Kestro::Gui
