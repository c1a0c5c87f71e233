/*
 * Puts two kinds of reward behind one interface: an inventory item and an amount of tickets. Each
 * keeps the service it needs, so a caller can award it and get its name for rewarded videos
 * without knowing the kind.
 */
#pragma once

#include "advertising/game/rewarded_video_rewards.h"
#include "game_services/player/currency_service.h"
#include "rewards/shop/shop_service.h"

namespace Drennick::MetaShop {

using Kestro::Services::ICurrencyService;
using Kestro::Services::InventoryItem;
using Kestro::Services::IShopService;

/// What a slot of the meta shop gives.
class IMetaShopReward {
public:
    // Lets a reward be deleted through a pointer to the interface.
    virtual ~IMetaShopReward() = default;
    virtual bool TryAward() = 0;
    virtual std::string GetRewardName() const = 0;
};

class MetaShopInventoryItemReward : public IMetaShopReward {
public:
    MetaShopInventoryItemReward(Ref<IShopService> shopService, InventoryItem item)
        : shopService(std::move(shopService)), item(item) {}

    const InventoryItem& GetInventoryItem() const { return item; }
    // A null result from the shop means that nothing was awarded.
    bool TryAward() override { return shopService->TryUnlockItem(item, true) != nullptr; }
    std::string GetRewardName() const override {
        return Modules::Advertising::RewardedVideoRewards::GetWithInventoryItem(item);
    }

private:
    Ref<IShopService> shopService;
    InventoryItem item;
};

class MetaShopTicketsReward : public IMetaShopReward {
public:
    MetaShopTicketsReward(Ref<ICurrencyService> currencyService, int amount)
        : currencyService(std::move(currencyService)), amount(amount) {}

    int Amount() const { return amount; }
    // Has no failing result: it returns true after the call to the currency service, whatever the
    // amount is.
    bool TryAward() override {
        currencyService->EarnMoney(amount, "meta_shop", "meta_shop");
        return true;
    }
    std::string GetRewardName() const override {
        return Modules::Advertising::RewardedVideoRewards::GetWithTicketsCount(amount);
    }

private:
    Ref<ICurrencyService> currencyService;
    int amount;
};

}  // namespace Drennick::MetaShop
