/*
 * Chooses what each slot offers and at what price, working from the last slot to the first. The
 * last slot settles the kind of skin, the others ask for more of that kind, and a slot left
 * without a skin gets tickets. The place in the order of kinds is saved in the preferences, so the
 * next generation moves on.
 */
#include "rewards/meta_shop/meta_shop_rewards_factory.h"

#include "game_services/data/data_hub.h"
#include "game_services/player/prefs_keys.h"
#include "rewards/meta_shop/meta_shop_data.h"
#include "rewards/shop/reward_items.h"
#include "rewards/shop/reward_items_controller.h"

namespace Drennick::MetaShop {

using Kestro::Services::DataHub;
using Kestro::Services::RewardItemPtr;
using Kestro::Services::PrefsKeys::ShopGenerationIndex;

std::vector<MetaShopRewardsFactory::SlotInfo> MetaShopRewardsFactory::GenerateSlots(int slotsCount) {
    const auto data = DataHub::Instance()->MetaShop();
    std::vector<SlotInfo> slots(static_cast<std::size_t>(slotsCount));
    std::vector<InventoryItem> generated;
    // If the last slot finds no skin, generated stays empty and all slots get tickets.
    for (int index = slotsCount - 1; index >= 0; --index) {
        SlotInfo& slot = slots[static_cast<std::size_t>(index)];
        const bool isLast = index == slotsCount - 1;
        if (isLast) slot.rewardItem = GenerateFirstItem(generated);
        if (!isLast && !generated.empty())
            slot.rewardItem = GenerateRewardItem(generated.front().ItemType(), generated);

        // Tickets keep price 0, so IsAds is true for them, as it is for a skin in the last slot.
        if (!slot.rewardItem) {
            slot.rewardItem = std::make_shared<Data::Shop::RewardItem::TicketsRewardItem>(
                data->GetTicketsRangeRewardData(index).Generate());
        } else if (!isLast) {
            slot.price = data->GetCashRangeRewardData(index).Generate();
        }
    }
    return slots;
}

int MetaShopRewardsFactory::GenerationIndex() const {
    return std::max(0, prefsService->GetInt(ShopGenerationIndex));
}

RewardItemPtr MetaShopRewardsFactory::GenerateFirstItem(std::vector<InventoryItem>& generated) {
    const std::vector<Kind>& order = DataHub::Instance()->MetaShop()->ItemTypesOrder();
    for (std::size_t step = 0; step < order.size(); ++step) {
        // With 3 kinds and a saved index of 3, the search visits 0, 1 and 2. If kind 1 is the
        // first with an item, 2 is saved.
        const std::size_t position = (static_cast<std::size_t>(GenerationIndex()) + step) % order.size();
        const RewardItemPtr item = GenerateRewardItem(order[position], generated);
        if (!item) continue;
        prefsService->SetInt(ShopGenerationIndex, static_cast<int>(position) + 1);
        return item;
    }
    return nullptr;
}

RewardItemPtr MetaShopRewardsFactory::GenerateRewardItem(Kind kind, std::vector<InventoryItem>& generated) {
    const RewardItemPtr item = shopService->RewardItemsController()->GetNextRewardItem(kind, true);
    if (!item) return nullptr;
    const InventoryItem skin = item->CreateInventoryItem().value();
    // A repeated skin counts as none, so the slot falls back to tickets.
    if (std::ranges::count(generated, skin) > 0) return nullptr;
    generated.push_back(skin);
    return item;
}

}  // namespace Drennick::MetaShop
