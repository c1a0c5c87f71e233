#pragma once

#include "rewards/meta_shop/meta_shop_rewards.h"

namespace Drennick::Data::MetaShop {

enum class PipeSkinType { None };
ENUM_NAMES(PipeSkinType, None);

enum class MetaShopRewardUnlockType { None, Tickets, Ads };
ENUM_NAMES(MetaShopRewardUnlockType, None, Tickets, Ads);

/// An authored offer of one plumber skin.
class MetaShopFixedReward {
public:
    using IShopService = Kestro::Services::IShopService;

    MetaShopRewardUnlockType UnlockType() const { return unlockType; }
    /// Only of an offer for tickets.
    int GetUnlockPrice() const;
    Drennick::MetaShop::MetaShopInventoryItemReward GenerateReward(const Ref<IShopService>& shopService) const {
        return {shopService, Item()};
    }
    /// The skin is still locked. It must be in the catalogue exactly once.
    bool CanBeGiven(const Ref<IShopService>& shopService) const;

private:
    Kestro::Services::InventoryItem Item() const;

    Kestro::Services::InventoryItemType inventoryItemType = Kestro::Services::InventoryItemType::None;
    PipeSkinType cannonSkinType = PipeSkinType::None;
    MetaShopRewardUnlockType unlockType = MetaShopRewardUnlockType::None;
    int price = 0;

    AUTHORED_RECORD(MetaShopFixedReward, inventoryItemType, cannonSkinType, unlockType, price);
};

}  // namespace Drennick::Data::MetaShop
