#pragma once

#include "engine/render/sprite.h"
#include "rewards/shop/reward_items.h"

namespace Drennick::Data::Shop {


/// The skins that rewards give, and the economy's prices and amounts, in coins.
class ShopData : public Asset {
public:
    /// In the order in which they are given; none for a kind that has no list.
    std::vector<RewardItem::RewardItemPtr> GetRewardItems(RewardItem::InventoryItemType inventoryItemType) const { return rewardItems.GetOr(inventoryItemType); }

    int AdReward() const { return adReward; }
    const std::vector<int>& GiftProgressSequnce() const { return giftProgressSequence; }
    /// What a new player starts with.
    int InitCoinsCount() const { return initCoinsCount; }
    const std::shared_ptr<Sprite>& CoinsIcon() const { return coinsIcon; }
    // What the three-item shop's slots give when they have no skin.
    int ShopFirstSlot() const { return firstSlotReward; }
    int ShopSecondSlot() const { return secondSlotReward; }
    int ShopPremiumReward() const { return premiumSlotReward; }
    int ShopBuyFirstSlotPrice() const { return firstSlotBuyPrice; }
    int ShopBuySecondSlotPrice() const { return secondSlotBuyPrice; }
    int PowermeterFirstSlot() const { return firstSlot; }
    int PowermeterSecondSlot() const { return secondSlot; }
    int PowermeterPremiumSlot() const { return premiumSlot; }

private:
    /// Each is a path, or the item written inline.
    OrderedMap<RewardItem::InventoryItemType, std::vector<RewardItem::RewardItemPtr>> rewardItems;
    int adReward = 0;
    std::vector<int> giftProgressSequence;  ///< Multiples of 10.
    int initCoinsCount = 0;
    std::shared_ptr<Sprite> coinsIcon;
    int firstSlotReward = 0;
    int secondSlotReward = 0;
    int premiumSlotReward = 0;
    int firstSlotBuyPrice = 0;
    int secondSlotBuyPrice = 0;
    int firstSlot = 0;
    int secondSlot = 0;
    int premiumSlot = 0;

    AUTHORED_FIELDS(ShopData, Asset, rewardItems, adReward, giftProgressSequence, initCoinsCount, coinsIcon, firstSlotReward, secondSlotReward, premiumSlotReward, firstSlotBuyPrice, secondSlotBuyPrice, firstSlot, secondSlot, premiumSlot);
};

}  // namespace Drennick::Data::Shop
