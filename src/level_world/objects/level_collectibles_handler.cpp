/*
 * Keeps a running count of the collected items by type and turns it into money and keys. It
 * listens to the event that all items share from construction until Dispose, so Dispose must be
 * called before the handler goes. EarnCollected ends in ResetCollectibles, which clears the coins
 * too, so CollectedMoney has to be read before it.
 */
#include "level_world/objects/level_collectibles_handler.h"

#include "game_services/data/data_hub.h"
#include "game_services/services_hub.h"
#include "puzzle/segments/levels/levels_data.h"

namespace Drennick {

namespace {

constexpr int maxHeldKeys = 3;

std::size_t Index(LevelCollectible::CollectibleType type) {
    return static_cast<std::size_t>(type);
}

}  // namespace

LevelCollectiblesHandler::LevelCollectiblesHandler()
    : _soundsList{"coin01", "coin02", "coin03", "coin04", "coin05", "coin06"} {
    LevelCollectible::OnCollect().Add(this, &LevelCollectiblesHandler::LevelCoin_OnCollect);
}

void LevelCollectiblesHandler::UpdateItemsOnLevel(const Ref<SceneObject>& level) {
    // Hidden items are inactive, so the search must include inactive objects.
    _items = level->GetComponentsInChildren<LevelCollectible>(true);
}

int LevelCollectiblesHandler::CollectedMoney() const {
    const auto levels = Kestro::Services::DataHub::Instance()->Levels();
    return _collected.at(Index(LevelCollectible::CollectibleType::Coin)) * levels->SettingsMoney().coinMoneyReward;
}

void LevelCollectiblesHandler::EarnCollected() {
    const auto currency = Kestro::Services::ServicesHub::Instance()->CurrencyService();
    int& keys = _collected.at(Index(LevelCollectible::CollectibleType::Key));
    // The room left is found first: with 2 keys held and 3 collected, 1 is credited. With more
    // than 3 held, the inner max keeps the upper bound at 0, since clamp needs it not to be below
    // the lower one.
    keys = std::clamp(keys, 0, std::max(maxHeldKeys - currency->GetKeys(), 0));
    currency->EarnKeys(keys);
    ResetCollectibles();
}

void LevelCollectiblesHandler::ResetCollectibles() {
    // The items of a segment that has already gone are skipped.
    for (const Ref<LevelCollectible>& item : _items) {
        if (item) item->ResetState(1);
    }
    _collected.fill(0);
}

std::vector<Ref<LevelCollectible>> LevelCollectiblesHandler::GetCollectiblesByType(
    LevelCollectible::CollectibleType type) const {
    std::vector<Ref<LevelCollectible>> found;
    for (const Ref<LevelCollectible>& item : _items) {
        if (item && item->ItemType() == type) found.push_back(item);
    }
    return found;
}

bool LevelCollectiblesHandler::HasHiddenItems() const {
    return std::ranges::any_of(_items, [](const Ref<LevelCollectible>& item) { return item && item->Hidden(); });
}

void LevelCollectiblesHandler::Dispose() {
    LevelCollectible::OnCollect().Remove(this, &LevelCollectiblesHandler::LevelCoin_OnCollect);
}

void LevelCollectiblesHandler::LevelCoin_OnCollect(Ref<LevelCollectible> item) {
    // The type's number is the index: None 0, Coin 1, Key 2. A further type needs a larger
    // _collected, or the lookup throws.
    ++_collected.at(Index(item->ItemType()));
    Kestro::Services::ServicesHub::Instance()->Sounds()->Play(_soundsList.at(Random::Index(_soundsList.size())));
}

}  // namespace Drennick
