/*
 * Chooses the prizes of two chest games. The best prize and the single chest's reward come from a
 * rotation over kinds of item, whose position is kept in the prefs under a separate key for each
 * game. The common prizes and the chest that holds the best prize are drawn at random instead.
 */
#include "game_services/meta/chests_service.h"

#include "framework/collections/array_extension.h"
#include "game_services/data/data_hub.h"
#include "rewards/chests/chests_data.h"
#include "rewards/shop/shop_service.h"

namespace Kestro::Services {

namespace {

/// Asks each kind in turn, from the one stored under `key`, until one has a skin left.
RewardItemPtr NextOfKinds(const std::vector<InventoryItemType>& kinds, IShopService& shop, IPrefsService& prefs,
                          const char* key, bool take) {
    if (kinds.empty()) throw ContentError("The chests data names no kind of prize");
    // A negative stored value counts as 0, and the remainder keeps the index valid if the list has
    // become shorter since it was stored.
    std::size_t index = static_cast<std::size_t>(std::max(prefs.GetInt(key), 0)) % kinds.size();
    RewardItemPtr item;
    // Each place in the list is asked at most once. With 3 kinds and 2 stored, if the last kind
    // has nothing and the first gives an item, the index ends at 1. If none gives anything, the
    // result is null and the index is back where it began.
    for (std::size_t asked = 0; asked < kinds.size() && !item; ++asked) {
        item = shop.RewardItemsController()->GetNextRewardItem(kinds[index], take);
        index = (index + 1) % kinds.size();
    }
    // A call that does not take the item leaves the position alone, so it serves as a preview.
    if (take) prefs.SetInt(key, static_cast<int>(index));
    return item;
}

}  // namespace

NineChests::NineChests(Ref<IPrefsService> prefsService, Ref<IShopService> shopService)
    : prefsService(std::move(prefsService)),
      shopService(std::move(shopService)),
      nineChestsSettings(DataHub::Instance()->Chests()->NineChestsSettings()) {}

RewardItemPtr NineChests::GetBestPrize() {
    return NextOfKinds(nineChestsSettings.BestPrizes(), *shopService, *prefsService, PrefsKeys::Chests::BestPrizeIndex,
                       true);
}

int NineChests::BestPrizeOpenIndex() const {
    const std::vector<float>& weights = nineChestsSettings.ChanceWeights();
    std::vector<float> sums(weights.size());
    std::partial_sum(weights.begin(), weights.end(), sums.begin());
    const float draw = Random::Range(0.f, sums.empty() ? 0 : sums.back());
    // Weights 1, 2, 1 give the sums 1, 3, 4; a draw of 2.5 stops at the sum 3, which is row 1, so
    // that row comes up about half the time. With no weights the first row is used.
    const auto row = std::ranges::find_if(sums, [&](float sum) { return sum >= draw; });
    const int firstChest = row == sums.end() ? 0 : static_cast<int>(row - sums.begin()) * chestsInGroup;
    return firstChest + Random::Range(0, chestsInGroup);
}

RewardItemPtr NineChests::GetTopCommonItem() const {
    return General::ArrayExtension::RandomObject(nineChestsSettings.TopCommonPrizes());
}

std::vector<RewardItemPtr> NineChests::GetCommonItems(int count) const {
    return General::ArrayExtension::RandomObjects(nineChestsSettings.CommonPrizes(), count);
}

SingleChest::SingleChest(Ref<IPrefsService> prefsService, Ref<IShopService> shopService)
    : _shopService(std::move(shopService)),
      _prefsService(std::move(prefsService)),
      _singleChestSettings(DataHub::Instance()->Chests()->SingleChestSettings()) {}

RewardItemPtr SingleChest::GetReward(bool saveIndex) {
    // `saveIndex` is also what decides whether the item is taken, so false only looks ahead.
    return NextOfKinds(_singleChestSettings.Rewards(), *_shopService, *_prefsService,
                       PrefsKeys::Chests::SingleChestRewardIndex, saveIndex);
}

}  // namespace Kestro::Services
