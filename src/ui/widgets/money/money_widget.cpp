/*
 * Keeps a coin amount in a label, bounces on a change and sprays coins into the currency icon. A
 * burst is one sequence: coins are created at a point, scatter, then fly to the icon, where each
 * is destroyed. The sequence and its coins are remembered together, so a new burst can clear away
 * the old one.
 */
#include "ui/widgets/money/money_widget.h"

#include "framework/extensions/string_extension.h"

namespace Modules::UiKit {

namespace {

constexpr float bounceScale = 1.1f;
constexpr float bounceTime = 0.09f;

}  // namespace

// The label is the store of the amount here, so an override of SetMoneyCount must write text that
// this can parse.
int MoneyWidget::MoneyCount() const {
    return General::StringExtension::ParseInt(moneyText->GetText());
}

void MoneyWidget::SetValueWithBounce(int value) {
    SetMoneyCount(value);
    // The text is already set, so it changes even when no bounce starts.
    if (!bounceRoot || bounceTween) return;
    bounceTween = Tween::NewSequence(this)
                      .Append(Tween::Scale(this, bounceRoot, bounceScale, bounceTime).SetEase(Ease::Linear))
                      .Append(Tween::Scale(this, bounceRoot, 1, bounceTime).SetEase(Ease::Linear));
}

void MoneyWidget::CreateVisualMoney(const Ref<Transform>& appearRoot, int count) {
    const Sequence burst = StartBurst();
    burst.AppendCallback([this] { OnFlightStart.Raise(); });
    burstCoins = CreateCoins(appearRoot->Position(), count);
    // All coins move together: with the default times they scatter until 0.5 s and land at 1 s.
    for (const Ref<Transform>& coin : burstCoins)
        burst.Insert(0, Scatter(coin)).Insert(appearDuration, FlyToIcon(coin));
    burst.InsertCallback(appearDuration, [this] { flightSoundPlayer->Play(); });
    burst.OnComplete([this] { OnFlightEnd.Raise(); });
}

Sequence MoneyWidget::StartBurst() {
    // The tweens are stopped before their coins are destroyed, so none goes on moving a missing
    // coin. Coins that landed may still be listed, hence the check.
    flightMoneySequence.Kill();
    for (const Ref<Transform>& coin : std::exchange(burstCoins, {})) {
        if (coin) Destroy(coin->GetObject());
    }
    return flightMoneySequence = Tween::NewSequence(this);
}

std::vector<Ref<Transform>> MoneyWidget::CreateCoins(Vector3 position, int count) {
    std::vector<Ref<Transform>> coins;
    for (int left = count > 0 ? count : visualMoneyCount; left > 0; --left) {
        const Ref<SceneObject> coin = Instantiate(visualMoneyTemplate, GetTransform());
        coin->SetActive(true);
        // A coin with an image takes on the icon's picture and size; one without keeps the
        // template's look.
        if (const auto image = coin->GetComponent<Image>()) {
            image->SetSprite(currencyIcon->GetSprite());
            coin->GetComponent<RectTransform>()->SetSize(currencyIcon->GetComponent<RectTransform>()->GetRect().Size());
        }
        coin->GetTransform()->SetPosition(position);
        // Scatter grows it from nothing to full size.
        coin->GetTransform()->SetLocalScale(Vector3(0));
        coins.push_back(coin->GetTransform());
    }
    return coins;
}

Tween MoneyWidget::Scatter(const Ref<Transform>& coin) {
    const Vector3 spot = coin->Position() + Random::InsideUnitSphere() * radiusAppearMoney;
    return Tween::NewSequence(this)
        .Append(Tween::Scale(this, coin, 1, appearDuration).SetEase(Ease::OutQuart))
        .Join(Tween::Position(this, coin, spot, appearDuration).SetEase(Ease::OutQuart));
}

Tween MoneyWidget::FlyToIcon(const Ref<Transform>& coin) {
    // The icon's position is read when the tween is made, so a later move of the icon is not
    // followed.
    return Tween::Position(coin, coin, currencyIcon->GetTransform()->Position(), flightDuration)
        .SetEase(Ease::OutQuart)
        .OnComplete([coin] { Destroy(coin->GetObject()); });
}

void MoneyWidget::OnDestroyed() {
    bounceTween.Kill();
    flightMoneySequence.Kill();
}

}  // namespace Modules::UiKit
