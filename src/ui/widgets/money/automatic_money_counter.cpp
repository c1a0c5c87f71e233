/*
 * Compares the balance with the last known amount on each frame and brings the label to it.
 * Activation shows the balance at once; a later loss counts down directly, while a gain first
 * sends coins flying and counts when they land. The known amount is updated before an animation
 * starts, so the next frame does not take the same change for a new one.
 */
#include "ui/widgets/money/automatic_money_counter.h"

#include "engine/tween/tween.h"
#include "game_services/player/currency_service.h"
#include "game_services/services_hub.h"
#include "game_services/sound/sounds_service.h"
#include "ui/widgets/money/money_format.h"

namespace Kestro::Gui {

void AutomaticMoneyCounter::OnCreated() {
    currencyService = Services::ServicesHub::Instance()->CurrencyService();
    soundsService = Services::ServicesHub::Instance()->Sounds();
    initialScale = GetTransform()->LocalScale();
}

void AutomaticMoneyCounter::OnActivated() {
    SetAmount(currencyService->GetMoney(), false);
}

void AutomaticMoneyCounter::OnFrame() {
    if (const int money = currencyService->GetMoney(); money != savedAmount) SetAmount(money, true);
}

bool AutomaticMoneyCounter::IsAnimating() const {
    // While the coins fly, the count has not begun, so the controller is asked as well.
    return Tween::IsTweening(this) || (flightController && flightController->IsAnimating());
}

void AutomaticMoneyCounter::SetAmount(int newAmount, bool shouldAnimate) {
    Tween::KillOf(this);
    const int previous = std::exchange(savedAmount, newAmount);
    if (!shouldAnimate) return moneyLabel->SetText(MoneyFormat::GetString(newAmount));
    if (newAmount <= previous) return PlayChangeAnimation(previous, newAmount);
    // The balance may change again during the flight, and the label must end on the latest.
    PlayFlyAnimation({this, [this, previous] { PlayChangeAnimation(previous, savedAmount); }});
}

void AutomaticMoneyCounter::PlayFlyAnimation(const Callback<>& onFinish) {
    soundsService->Play("money_flying");
    // Without a controller or a starting point the count begins at once.
    if (!flightController || !flyAnimationRoot) return onFinish();
    flightController->ProcessCoinsAnimation(flyAnimationRoot, onFinish);
}

void AutomaticMoneyCounter::PlayChangeAnimation(int from, int to) {
    const Ref<Transform> own = GetTransform();
    // Strength lies between 0.4 and 1 and scales both size and time of the pulse. Even at 1 the
    // pulse takes 0.18 + 0.09 = 0.27 s, so the 0.3 s count ends last.
    const float strength = 0.4f + 0.6f * Random::Value();
    const Vector3 peak = initialScale + Vector3(0.28f, 0.14f, 0) * strength;
    const auto show = [=, this](float t) {
        // Worked out in double, as a float cannot hold every whole number above 16,777,216.
        moneyLabel->SetText(
            MoneyFormat::GetString(static_cast<int>(std::lround(from + (static_cast<double>(to) - from) * t))));
    };
    // A killed pulse can leave the scale part way, so each starts from the stored one.
    own->SetLocalScale(initialScale);
    Tween::NewSequence(this)
        .Append(Tween::Scale(this, own, peak, 0.18f * strength).SetEase(Ease::OutQuint))
        .Append(Tween::Scale(this, own, initialScale, 0.09f * strength).SetEase(Ease::InQuint))
        .Insert(0, Tween::Value(this, 0.0f, 1, 0.3f, show).SetEase(Ease::Linear))
        .SetId(this)
        .OnComplete([this] { AnimationFinished.Raise(this); });
}

}  // namespace Kestro::Gui
