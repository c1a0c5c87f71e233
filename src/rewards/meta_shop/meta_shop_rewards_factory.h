#pragma once

#include "rewards/meta_shop/meta_shop_rewards.h"

namespace Drennick::MetaShop {

/// Fills the meta shop's slots with skins of one kind, and with tickets where those run out.
class MetaShopRewardsFactory {
public:
    using RewardItemPtr = Kestro::Services::RewardItemPtr;

    struct SlotInfo {
        bool IsAds() const { return price <= 0; }

        RewardItemPtr rewardItem;
        int price = 0;
    };

    MetaShopRewardsFactory(Ref<Kestro::Services::IPrefsService> prefsService, Ref<IShopService> shopService,
                           Ref<ICurrencyService> currencyService)
        : prefsService(std::move(prefsService)),
          shopService(std::move(shopService)),
          currencyService(std::move(currencyService)) {}

    /// The last slot that holds a skin is for a video.
    std::vector<SlotInfo> GenerateSlots(int slotsCount);

private:
    using Kind = Kestro::Services::InventoryItemType;

    int GenerationIndex() const;
    /// An item of the next kind that has one.
    RewardItemPtr GenerateFirstItem(std::vector<InventoryItem>& generated);
    RewardItemPtr GenerateRewardItem(Kind kind, std::vector<InventoryItem>& generated);

    Ref<Kestro::Services::IPrefsService> prefsService;
    Ref<IShopService> shopService;
    Ref<ICurrencyService> currencyService;
};

}  // namespace Drennick::MetaShop
