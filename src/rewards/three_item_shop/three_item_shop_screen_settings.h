#pragma once

#include "rewards/pool/reward.h"
#include "ui/core/screen_settings.h"

namespace Modules::UiKit {

using Kestro::Gui::RewardPtr;

/// The offer of one slot.
struct ThreeItemShopRewardInfo {
    int price = 0;
    bool isAds = false;  ///< A video opens it.
    RewardPtr reward;
};

/// What the three-item shop offers, and the account that pays.
class IThreeItemShopScreenSettings : public IRewardedScreenSettings {
public:
    virtual std::string Placement() const = 0;
    /// One for each slot, with its price.
    virtual std::vector<ThreeItemShopRewardInfo> RewardInfos() const = 0;
    /// The parent of the shop's scene.
    virtual Ref<Transform> Root() const = 0;
    /// A slot that the player cannot afford is offered for a video.
    virtual bool CanUseAdsButtonAgainstInactive() const = 0;
    virtual std::vector<std::string> GetRewardsPoolListsSlot(int slot) = 0;
    /// The coins of a slot that the pool has nothing for.
    virtual RewardPtr GetRewardForSlot(int slot) const = 0;
    virtual int GetMoney() const = 0;
    virtual void SpendMoney(int amount, const std::string& rewardId) = 0;
    virtual void OnOpen(const RewardPtr& reward) = 0;
    virtual void OnClose() = 0;
};

/// Settings that are filled in member by member.
struct ThreeItemShopScreenSettings : IThreeItemShopScreenSettings {
    bool ShouldSkipReservedReward() const override { return shouldSkipReservedReward; }
    bool ShouldReserveReward() const override { return shouldReserveReward; }
    std::string Placement() const override { return placement; }
    std::vector<ThreeItemShopRewardInfo> RewardInfos() const override { return rewardInfos; }
    Ref<Transform> Root() const override { return root; }
    bool CanUseAdsButtonAgainstInactive() const override { return canUseAdsButtonAgainstInactive; }
    std::vector<std::string> GetRewardsPoolListsSlot(int slot) override { return getRewardsPoolListsSlot(slot); }
    RewardPtr GetRewardForSlot(int slot) const override { return getRewardForSlot(slot); }
    int GetMoney() const override { return getMoney(); }
    void SpendMoney(int amount, const std::string& rewardId) override { spendMoney(amount, rewardId); }
    void OnOpen(const RewardPtr& reward) override { onOpen(reward); }
    void OnClose() override { onClose(); }

    bool shouldSkipReservedReward = true;
    bool shouldReserveReward = true;
    std::string placement = "ThreeItemShopReward";
    std::vector<ThreeItemShopRewardInfo> rewardInfos;
    Ref<Transform> root;
    bool canUseAdsButtonAgainstInactive = false;
    Delegate<std::vector<std::string>(int)> getRewardsPoolListsSlot;
    Delegate<RewardPtr(int)> getRewardForSlot;
    Delegate<int()> getMoney;
    Callback<int, const std::string&> spendMoney;
    Callback<const RewardPtr&> onOpen;
    Callback<> onClose;
};

}  // namespace Modules::UiKit
