/*
 * Turns a cart's fill share into heights for the coin heap and one decoration, and into money
 * labels that fly up and fade. OnCreated picks the decoration and sets the empty look, after which
 * each UpdateFillPercent moves both parts and checks whether a label is due. The limits and the
 * reward are read from the dungeon data on each update.
 */
#include "puzzle/segments/dungeon/cart_view_handler.h"

#include "engine/tween/tween.h"
#include "engine/ui/text/text.h"
#include "game_services/data/data_hub.h"
#include "puzzle/puzzle_services.h"
#include "puzzle/segments/dungeon/dungeon_data.h"

namespace Drennick::Pipes {

namespace {

/// Announcers show only these round sums.
constexpr int announcedStep = 20;

std::shared_ptr<DungeonData> Data() {
    return Kestro::Services::DataHub::Instance()->DungeonData();
}

/// How far `value` has come from `from` towards 1, as a share from 0 to 1.
float ShareAbove(float value, float from) {
    // With `from` at 0.6, a value of 0.9 gives 0.3 / 0.4 = 0.75. A start of 1 or more leaves no
    // range to divide by, so the share stays 0.
    return from >= 1 ? 0 : Mathf::Clamp01((value - from) / (1 - from));
}

}  // namespace

void CartViewHandler::OnCreated() {
    // Without variants specialObjectsTransform stays null, and SetHeight then skips the
    // decoration.
    if (!specialObjectsVariants.empty()) {
        const std::size_t chosen = static_cast<std::size_t>(Random::Index(specialObjectsVariants.size()));
        for (std::size_t index = 0; index < specialObjectsVariants.size(); ++index) {
            specialObjectsVariants[index]->GetObject()->SetActive(index == chosen);
        }
        specialObjectsTransform = specialObjectsVariants[chosen];
    }
    UpdateFillPercent(0);
}

void CartViewHandler::UpdateFillPercent(float fillPercent) {
    const auto data = Data();
    const float hill = data->CartCoinsHillFillPercent();
    // The heap is at its top before the cart is full if the limit is below 1: with a limit of 0.8,
    // a fill of 0.4 gives half the height, and from 0.8 on it stays up. The test for 0 avoids a
    // division by zero.
    SetHeight(coinsImageTransform, hill == 0 ? 0 : Mathf::Clamp01(fillPercent / hill));
    SetHeight(specialObjectsTransform, ShareAbove(fillPercent, data->MinFillPercentForSpecialObjectsShow()));
    CheckAnnouncer(fillPercent);
}

void CartViewHandler::SetHeight(const Ref<Transform>& part, float share) const {
    if (!part) return;
    Vector3 position = part->LocalPosition();
    position.y = minCoinsTransformPosition + (maxCoinsTransformPosition - minCoinsTransformPosition) * share;
    part->SetLocalPosition(position);
}

void CartViewHandler::CheckAnnouncer(float fillPercent) {
    const int reward = Data()->PerCartReward();
    // Halves go to the even neighbour, so 19.5 shows as 20.
    const int amount = fillPercent >= 1 ? reward : Mathf::RoundToInt(static_cast<float>(reward) * fillPercent);
    // With a reward of 100, a fill of 0.19 gives 19 and shows nothing, while 0.2 gives 20 and
    // shows it. A sum that is jumped over, as from 19 to 21, is not shown. Zero is not above the
    // initial 0, so an empty cart stays silent.
    if (amount % announcedStep == 0 && static_cast<float>(amount) > lastShownMoneyAnnouncer) ShowAnnouncer(amount);
    // Set on every call, shown or not, so repeated updates with the same amount show it once.
    lastShownMoneyAnnouncer = static_cast<float>(amount);
}

void CartViewHandler::ShowAnnouncer(int amount) {
    const Ref<Text> announcer = Data()->Announcer();
    if (!announcer || !announcerRoot) return;
    const Ref<Text> text = Instantiate(announcer, announcerRoot);
    text->SetText("+" + std::to_string(amount));
    const Ref<Transform> flying = text->GetTransform();
    // Straight up is 90 degrees, so a half fan of 45 gives directions from 45 to 135.
    const float angle = Random::Range(90 - announcerFlightAngle, 90 + announcerFlightAngle) * Mathf::degToRad;
    flying->SetLocalScale(Vector3(0.1f));

    const Vector3 end(flightRadius * std::cos(angle), flightRadius * std::sin(angle), 0);
    const Ref<SceneObject> object = text->GetObject();
    // The label flies and grows together, waits, fades and is then destroyed. Its size grows with
    // the sum: 20 ends at a scale of 1.2, 100 at 2.
    Tween::NewSequence(this)
        .Append(Tween::LocalPosition(this, flying, end, flightDuration).SetEase(Ease::InOutSine))
        .Join(Tween::Scale(this, flying, static_cast<float>(amount) / 100 + 1, flightDuration).SetEase(Ease::InOutSine))
        .AppendInterval(fadeDelay)
        .Append(Tween::Fade(this, text, 0, fadeDuration).SetEase(Ease::InQuad))
        .AppendCallback([object] {
            if (object) Destroy(object);
        });
    Vibrate(HapticType::Selection);
}

}  // namespace Drennick::Pipes
