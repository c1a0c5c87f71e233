#pragma once

#include "rewards/pool/reward.h"
#include "ui/core/screen_settings.h"

namespace Kestro::Gui {

/// The gift of the single chest, and who gets it.
class ISingleChestSettings : public Modules::UiKit::IRewardedScreenSettings {
public:
    virtual std::string Placement() const = 0;
    /// Otherwise the screen shows the gift itself, with a claim button.
    virtual bool ShouldUseUnlockPopup() const = 0;
    /// Each read may move on to other lists.
    virtual std::vector<std::string> RewardPoolLists() = 0;
    virtual std::string GiftName() const = 0;
    /// The gift when the pool has none.
    virtual RewardPtr GetCurrencyForReward() const = 0;
    virtual void OnClaimedCallback(const RewardPtr& reward) = 0;
    virtual void OnScreenHide(bool received) = 0;
    virtual void OnGiftOpenStart() = 0;
};

/// Settings that are filled in member by member.
struct SingleChestSettings : ISingleChestSettings {
    bool ShouldSkipReservedReward() const override { return shouldSkipReservedReward; }
    bool ShouldReserveReward() const override { return shouldReserveReward; }
    std::string Placement() const override { return placement; }
    bool ShouldUseUnlockPopup() const override { return shouldUseUnlockPopup; }
    std::vector<std::string> RewardPoolLists() override { return rewardPoolLists; }
    std::string GiftName() const override { return giftName; }
    RewardPtr GetCurrencyForReward() const override { return getCurrencyForReward(); }
    void OnClaimedCallback(const RewardPtr& reward) override { onClaimedCallback(reward); }
    void OnScreenHide(bool received) override { onScreenHide(received); }
    void OnGiftOpenStart() override { onGiftOpenStart(); }

    bool shouldSkipReservedReward = false;
    bool shouldReserveReward = true;
    std::string placement = "SingleChestReward";
    bool shouldUseUnlockPopup = false;
    std::vector<std::string> rewardPoolLists;
    std::string giftName;
    Delegate<RewardPtr()> getCurrencyForReward;
    Callback<const RewardPtr&> onClaimedCallback;
    Callback<bool> onScreenHide;
    Callback<> onGiftOpenStart;
};

}  // namespace Kestro::Gui
