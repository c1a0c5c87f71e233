/*
 * Implements the settings interface of the shared shop screen for this game. The overrides forward
 * to the class's own methods, so the rules for prices, lists and payouts sit in one place each.
 * Apart from the video switch, its state is the call counter and the current kind, which
 * GetRewardPoolList uses to keep the slots of a visit on the same kind.
 */
#pragma once

#include "rewards/three_item_shop/three_item_shop_screen_settings.h"

/// The game's shop. One object serves every visit; each visit offers the next kind of skin.
class MyThreeItemsShopScreenSettings : public Modules::UiKit::IThreeItemShopScreenSettings {
public:
    using RewardPtr = Kestro::Gui::RewardPtr;
    using RewardInfo = Modules::UiKit::ThreeItemShopRewardInfo;

    /// Something is left to win.
    bool IsShopAvailable() const;
    bool IsSkipUnreceivedReward() const { return true; }
    void SetCanUseAdsButtonAgainstInactive(bool value) { canUseAdsButtonAgainstInactive = value; }

    std::vector<RewardInfo> GetRewardInfos() const;
    RewardPtr GetCurrencuRewardForSlot(int index) const;
    /// The first of every three calls moves on to the next kind.
    std::vector<std::string> GetRewardPoolList(int index);
    void UnlockItem(const RewardPtr& reward);
    void OnScreenHideAction();

    bool ShouldSkipReservedReward() const override { return true; }
    bool ShouldReserveReward() const override { return false; }
    std::string Placement() const override { return "ThreeItemShopReward"; }
    std::vector<RewardInfo> RewardInfos() const override { return GetRewardInfos(); }
    Ref<Transform> Root() const override;
    bool CanUseAdsButtonAgainstInactive() const override { return canUseAdsButtonAgainstInactive; }
    // Not a plain getter: each call advances the counter, so the screen should ask exactly once
    // per slot and visit.
    std::vector<std::string> GetRewardsPoolListsSlot(int slot) override { return GetRewardPoolList(slot); }
    RewardPtr GetRewardForSlot(int slot) const override { return GetCurrencuRewardForSlot(slot); }
    int GetMoney() const override;
    void SpendMoney(int amount, const std::string& rewardId) override;
    void OnOpen(const RewardPtr& reward) override { UnlockItem(reward); }
    void OnClose() override { OnScreenHideAction(); }

private:
    // The lists run in parallel: place 0 is plumbers, 1 connectors and 2 pets. A new kind needs an
    // entry at the same place in every one.
    static constexpr std::array rewardLists{"DefaultPlumbers", "DefaultConnectors", "DefaultPets"};
    static constexpr std::array slot1RewardLists{"ShopPlumbers50", "ShopConnectors50", "ShopPets50"};
    static constexpr std::array slot2RewardLists{"ShopPlumbers100", "ShopConnectors100", "ShopPets100"};
    static constexpr std::array premiumRewardLists{"PremiumPlumbers", "PremiumConnectors", "PremiumPets"};
    // Indexed by slot first and kind second. Its element type is deduced from the three lists, so
    // they must have equal lengths to compile.
    static constexpr std::array listBySlots{slot1RewardLists, slot2RewardLists, premiumRewardLists};
    static constexpr int itemsCount = 3;

    // Never reset between visits, so a visit that made only two calls would push the next change
    // of kind into the middle of a later visit.
    int currentItemsCount = 0;
    std::size_t typeIndex = 0;  ///< The kind on offer, as a place in the lists above.
    // Decides whether a slot the player cannot afford turns into a video slot or shows the
    // shortage instead.
    bool canUseAdsButtonAgainstInactive = true;
};
