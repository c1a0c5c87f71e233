#pragma once

#include "rewards/pool/reward.h"
#include "ui/core/screen_settings.h"

namespace Kestro::Gui {

/// One slot of the wheel.
struct RouletteRewardContainer {
    explicit RouletteRewardContainer(int weight) : weight(weight) {}

    int weight;  ///< Its share in the draw.
    RewardPtr reward;
    bool isActive = true;  ///< Until its collectible has been won.
};

using RouletteSlot = std::shared_ptr<RouletteRewardContainer>;

/// What fills the wheel, and who is paid.
class IRouletteSettings : public virtual Modules::UiKit::IScreenSettings {
public:
    virtual std::string Placement() const { return "RouletteReward"; }
    /// One for each slot; only their weights are read.
    virtual std::vector<RouletteRewardContainer> RouletteRewardContainers() const = 0;
    virtual TimeSpan RouletteUpdateInterval() const = 0;
    /// `itemSlot` counts from the first slot that holds a collectible.
    virtual std::vector<std::string> GetRewardPoolListsSlot(int itemSlot) const = 0;
    /// The prize of a coin slot, and what a collectible's slot falls back on.
    virtual RewardPtr GetRewardForSlot(int slot) const = 0;
    virtual int GetCurrency() const = 0;
    virtual void OnRewardClaimed(const RewardPtr& reward) = 0;
    virtual void OnScreenHide() = 0;
    /// Spins follow `GetRewardOrder` instead of chance.
    virtual bool IsRewardOrderReserved() const = 0;
    virtual std::vector<int> GetRewardOrder(const std::vector<RewardPtr>& rewards) const = 0;
};

/// Settings that are filled in member by member.
struct RouletteSettings : IRouletteSettings {
    std::vector<RouletteRewardContainer> RouletteRewardContainers() const override { return rouletteRewardContainers; }
    TimeSpan RouletteUpdateInterval() const override { return rouletteUpdateInterval; }
    std::vector<std::string> GetRewardPoolListsSlot(int itemSlot) const override {
        return getRewardPoolListsSlot(itemSlot);
    }
    RewardPtr GetRewardForSlot(int slot) const override { return getRewardForSlot(slot); }
    int GetCurrency() const override { return getCurrency(); }
    void OnRewardClaimed(const RewardPtr& reward) override { onRewardClaimed(reward); }
    void OnScreenHide() override { onScreenHide(); }
    bool IsRewardOrderReserved() const override { return isRewardOrderReserved; }
    std::vector<int> GetRewardOrder(const std::vector<RewardPtr>& rewards) const override {
        return getRewardOrder(rewards);
    }

    std::vector<RouletteRewardContainer> rouletteRewardContainers;
    TimeSpan rouletteUpdateInterval;
    Delegate<std::vector<std::string>(int)> getRewardPoolListsSlot;
    Delegate<RewardPtr(int)> getRewardForSlot;
    Delegate<int()> getCurrency;
    Callback<const RewardPtr&> onRewardClaimed;
    Callback<> onScreenHide;
    bool isRewardOrderReserved = false;
    Delegate<std::vector<int>(const std::vector<RewardPtr>&)> getRewardOrder;
};

}  // namespace Kestro::Gui
