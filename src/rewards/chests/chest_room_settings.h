#pragma once

#include "rewards/pool/reward.h"
#include "ui/core/screen_settings.h"

namespace Kestro::Gui {

/// The prizes of the chest room, and the accounts that it uses.
class IChestRoomSettings : public Modules::UiKit::IRewardedScreenSettings {
public:
    /// Exactly eight, each with an icon. They may differ from read to read.
    virtual std::vector<RewardPtr> CurrencyRewards() const = 0;
    virtual std::vector<std::string> RewardsPoolLists() const = 0;
    /// The best prize's place in the order of opening, 0 to 8.
    virtual int BestPrizeOpenIndex() const = 0;
    /// The best prize when the pool has none.
    virtual RewardPtr GetCurrencyForBestReward() const = 0;
    virtual int GetMoney() const = 0;
    virtual int GetKeys() const = 0;
    /// Negative to spend.
    virtual void AddKeys(int count) = 0;
    virtual void OnClaimedCallback(const RewardPtr& reward) = 0;
    virtual void OnScreenHide() = 0;
};

/// Settings that are filled in member by member.
struct ChestRoomSettings : IChestRoomSettings {
    bool ShouldSkipReservedReward() const override { return shouldSkipReservedReward; }
    bool ShouldReserveReward() const override { return shouldReserveReward; }
    std::vector<RewardPtr> CurrencyRewards() const override { return currencyRewards; }
    std::vector<std::string> RewardsPoolLists() const override { return rewardsPoolLists; }
    int BestPrizeOpenIndex() const override { return bestPrizeOpenIndex; }
    RewardPtr GetCurrencyForBestReward() const override { return getCurrencyForBestReward(); }
    int GetMoney() const override { return getMoney(); }
    int GetKeys() const override { return getKeys(); }
    void AddKeys(int count) override { addKeys(count); }
    void OnClaimedCallback(const RewardPtr& reward) override { onClaimedCallback(reward); }
    void OnScreenHide() override { onScreenHide(); }

    bool shouldSkipReservedReward = true;
    bool shouldReserveReward = true;
    std::vector<RewardPtr> currencyRewards;
    std::vector<std::string> rewardsPoolLists;
    int bestPrizeOpenIndex = 0;
    Delegate<RewardPtr()> getCurrencyForBestReward;
    Delegate<int()> getMoney;
    Delegate<int()> getKeys;
    Callback<int> addKeys;
    Callback<const RewardPtr&> onClaimedCallback;
    Callback<> onScreenHide;
};

}  // namespace Kestro::Gui
