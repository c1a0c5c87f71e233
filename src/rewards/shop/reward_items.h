#pragma once

#include "game_services/forward.h"
#include "game_services/skins/inventory_item.h"

namespace Engine {
class Sprite;
}

namespace Drennick::Data::Shop::RewardItem {


using Kestro::Services::InventoryItem;
using Kestro::Services::InventoryItemType;
using Kestro::Services::RewardItemPtr;

/// One thing that a chest, a shop slot or a gift can give. An asset, so that data can name one or write one inline.
class IRewardItem : public Asset {
public:
    virtual int RewardAmount() const = 0;
    virtual std::shared_ptr<Sprite> GetIcon() const = 0;
    /// Nothing unless it is a skin.
    virtual std::optional<InventoryItem> CreateInventoryItem() const = 0;
    /// For analytics.
    virtual std::string GetRewardName() const = 0;
    virtual bool TryGive() = 0;
};

/// An amount that is paid into the coin balance.
class MoneyRewardItem : public IRewardItem {
public:
    explicit MoneyRewardItem(int rewardAmount = 0) : rewardAmount(rewardAmount) {}

    int RewardAmount() const override { return rewardAmount; }
    std::optional<InventoryItem> CreateInventoryItem() const override { return std::nullopt; }

private:
    int rewardAmount;

    AUTHORED_FIELDS(MoneyRewardItem, Asset, rewardAmount);
};

class CoinsRewardItem : public MoneyRewardItem {
public:
    using MoneyRewardItem::MoneyRewardItem;

    std::shared_ptr<Sprite> GetIcon() const override;
    std::string GetRewardName() const override;
    bool TryGive() override;

    AUTHORED_FIELDS(CoinsRewardItem, MoneyRewardItem);
};

/// Coins by another icon and name.
class TicketsRewardItem : public MoneyRewardItem {
public:
    using MoneyRewardItem::MoneyRewardItem;

    std::shared_ptr<Sprite> GetIcon() const override;
    std::string GetRewardName() const override;
    bool TryGive() override;

    AUTHORED_FIELDS(TicketsRewardItem, MoneyRewardItem);
};

namespace RewardItemExtension {

inline bool IsTicketsReward(const RewardItemPtr& rewardItem) {
    return dynamic_cast<const TicketsRewardItem*>(rewardItem.get()) != nullptr;
}

}  // namespace RewardItemExtension

}  // namespace Drennick::Data::Shop::RewardItem
