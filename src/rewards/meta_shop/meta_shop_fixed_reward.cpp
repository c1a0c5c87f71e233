/*
 * Checks an authored offer and turns it into an inventory item, throwing when the authored data
 * does not fit.
 */
#include "rewards/meta_shop/meta_shop_fixed_reward.h"

namespace Drennick::Data::MetaShop {

using Kestro::Services::InventoryItem;
using Kestro::Services::InventoryItemType;

// Throws for an offer for a video too, so UnlockType has to be checked first.
int MetaShopFixedReward::GetUnlockPrice() const {
    if (unlockType != MetaShopRewardUnlockType::Tickets) throw InvalidOperationError("The offer has no price");
    return price;
}

bool MetaShopFixedReward::CanBeGiven(const Ref<IShopService>& shopService) const {
    const InventoryItem offered = Item();
    auto entries = shopService->GetItems(inventoryItemType);
    std::erase_if(entries, [&](const auto& entry) { return entry->InventoryItem != offered; });
    if (entries.size() != 1) throw InvalidOperationError("The offer is not exactly one entry of the catalogue");
    // The size check above guarantees that front exists.
    return !entries.front()->IsUnlocked;
}

InventoryItem MetaShopFixedReward::Item() const {
    // cannonSkinType is read as a skin number of this one kind, so no other kind passes.
    if (inventoryItemType != InventoryItemType::Plumber) throw InvalidOperationError("Only a plumber can be offered");
    return {inventoryItemType, InventoryItem::AsEnum(inventoryItemType, static_cast<int>(cannonSkinType))};
}

}  // namespace Drennick::Data::MetaShop
