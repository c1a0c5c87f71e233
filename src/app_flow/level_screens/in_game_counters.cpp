/*
 * Shows coins and keys arriving in the HUD while the stored balance is handled elsewhere. Show
 * counts one item in flight and slides the counter in. Earn reports its arrival through Receive,
 * which raises the displayed value and starts the subclass's animation. That animation ends in
 * Hide, which slides the counter out once nothing is in flight, so Show and Earn calls must come
 * in pairs.
 */
#include "app_flow/level_screens/in_game_counters.h"

#include "app_flow/flow_services.h"
#include "engine/particles/particle_system.h"
#include "engine/ui/text/text.h"
#include "game_services/data/data_hub.h"
#include "puzzle/segments/levels/levels_data.h"
#include "ui/widgets/money/money_format.h"

namespace Kestro::Gui {

namespace {

// Zero-based, so the counter works with three slots; keyItems needs at least that many, as at()
// throws past the end.
constexpr int lastKeySlot = 2;

// Keeps any value on a real slot: -1 gives 0, 1 gives 1 and 5 gives 2.
std::size_t KeySlot(int index) {
    return static_cast<std::size_t>(std::clamp(index, 0, lastKeySlot));
}

}  // namespace

void InGameFakeCounter::OnCreated() {
    // Taken before any slide moves the counter, as both slide ends are worked out from it.
    originalLocalX = GetTransform()->LocalPosition().x;
    Flow::LevelEvents().LevelStarted.Add(this, &InGameFakeCounter::OnLevelStarted);
}

void InGameFakeCounter::OnDestroyed() {
    Flow::LevelEvents().LevelStarted.Remove(this, &InGameFakeCounter::OnLevelStarted);
}

void InGameFakeCounter::OnLevelStarted() {
    // Drops what was earned on screen since the last base value: base 112 plus 3 coins goes back
    // to 112.
    SetBaseValue(savedFakeValue);
    Disable();
}

void InGameFakeCounter::Show() {
    // Only an inactive counter jumps to the hidden side; one that is sliding out turns round from
    // where it is.
    if (!GetObject()->ActiveSelf()) {
        GetObject()->SetActive(true);
        const Vector3 position = GetTransform()->LocalPosition();
        GetTransform()->SetLocalPosition({originalLocalX - hideOffset, position.y, position.z});
    }
    SlideTo(originalLocalX).SetEase(Ease::OutExpo);
    ++itemsFlying;
}

void InGameFakeCounter::Hide() {
    if (itemsFlying > 0) return;
    SlideTo(originalLocalX - hideOffset).SetEase(Ease::InExpo).OnComplete([this] { GetObject()->SetActive(false); });
}

Tween InGameFakeCounter::SlideTo(float localX) {
    // Also ends a running slide-out, whose completion would switch off the counter that Show has
    // just brought back.
    StopTweens();
    return slide = Tween::LocalPosition(this, GetTransform(), Coordinate::X, localX, showTime);
}

// A killed animation can stop at a half-grown scale or a half-counted number, so both are put back
// to their settled state.
void InGameFakeCounter::StopTweens() {
    Tween::KillByOwner(this);
    GetTransform()->SetLocalScale(Vector3(1));
    UpdateGraphics();
}

void InGameFakeCounter::SetBaseValue(int value) {
    savedFakeValue = fakeValue = value;
    UpdateGraphics();
}

void InGameFakeCounter::Disable() {
    StopTweens();
    GetObject()->SetActive(false);
    itemsFlying = 0;
}

void InGameFakeCounter::Receive(int worth) {
    // Disable may have zeroed the count while an item was in the air; its late arrival must not
    // take it below zero.
    itemsFlying = std::max(itemsFlying - 1, 0);
    fakeValue += worth;
    ShowIncreaseAnimation(1);
}

Vector3 InGameFakeCounter::RestingPosition(const Ref<Transform>& part) const {
    // With a resting x of 0 and the counter still at -150, remaining is 150, which the parent
    // turns into a world offset. Before the first slide the present place is used.
    const float remaining = slide ? originalLocalX - GetTransform()->LocalPosition().x : 0;
    return part->Position() + GetTransform()->Parent()->TransformVector({remaining, 0, 0});
}

Vector3 InGameCoinsCounter::FlyTarget() {
    if (!originalTargetPosition) originalTargetPosition = RestingPosition(flyTarget);
    return *originalTargetPosition;
}

void InGameCoinsCounter::Earn() {
    Receive(Services::DataHub::Instance()->Levels()->SettingsMoney().coinMoneyReward);
}

// The number counts up for 0.3 s beside the 0.2 s swell and 0.1 s shrink; a 0.15 s pause follows
// before Hide.
void InGameCoinsCounter::ShowIncreaseAnimation(int increment) {
    increase.Kill();
    const auto showAmount = [this](float amount) { ShowAmount(static_cast<int>(std::lround(amount))); };
    const auto target = static_cast<float>(fakeValue);
    increase = Tween::NewSequence(this);
    increase.Append(Tween::Scale(this, GetTransform(), {1.1f, 1.1f, 1}, 0.2f).SetEase(Ease::OutQuint))
        .Append(Tween::Scale(this, GetTransform(), 1, 0.1f).SetEase(Ease::InQuint))
        .AppendInterval(0.15f)
        .Insert(
            0,
            Tween::Value(this, target - static_cast<float>(increment), target, 0.3f, showAmount).SetEase(Ease::Linear))
        .OnComplete([this] { Hide(); });
}

void InGameCoinsCounter::ShowAmount(int amount) {
    moneyLabel->SetText(MoneyFormat::GetString(amount));
}

void InGameKeyItem::SetIsFilled(bool value) {
    filled->SetActive(value);
    empty->SetActive(!value);
}

void InGameKeyItem::AnimatedFill(Callback<> onComplete) {
    SetIsFilled(true);
    scaleSequence.Kill();
    scaleSequence = Tween::NewSequence(this);
    scaleSequence.Append(Tween::Scale(this, filled->GetTransform(), 1.3f, 0.25f).SetEase(Ease::OutExpo))
        .Append(Tween::Scale(this, filled->GetTransform(), 1, 0.25f).SetEase(Ease::InExpo))
        .OnComplete(onComplete);
}

Vector3 InGameKeysCounter::FlyTarget() {
    if (flyTargets.empty()) {
        for (const auto& item : keyItems) flyTargets.push_back(RestingPosition(item->GetTransform()));
    }
    return flyTargets.at(KeySlot(fakeValue));
}

void InGameKeysCounter::ShowIncreaseAnimation(int) {
    // Receive has already raised fakeValue, so the first key, value 1, fills slot 0.
    const Ref<InGameKeyItem>& item = keyItems.at(KeySlot(fakeValue - 1));
    item->AnimatedFill({this, [this] { Hide(); }});
    if (!vfx) return;
    vfx->GetTransform()->SetPosition(item->FlyTarget());
    vfx->Play();
}

void InGameKeysCounter::UpdateGraphics() {
    int slot = 0;
    for (const auto& item : keyItems) item->SetIsFilled(slot++ < fakeValue);
}

}  // namespace Kestro::Gui
