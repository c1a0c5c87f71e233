#pragma once

#include "rewards/shop/reward_items.h"

namespace Drennick::Data::Chests {

using Kestro::Services::InventoryItemType;
using Kestro::Services::RewardItemPtr;

/// The prizes of the chest room.
struct NineChestsSettings {
    const std::vector<InventoryItemType>& BestPrizes() const { return bestPrizes; }
    const std::vector<RewardItemPtr>& TopCommonPrizes() const { return topCommonPrizes; }
    const std::vector<RewardItemPtr>& CommonPrizes() const { return commonPrizes; }
    const std::vector<float>& ChanceWeights() const { return chanceWeights; }

    std::vector<InventoryItemType> bestPrizes;
    std::vector<RewardItemPtr> topCommonPrizes;
    std::vector<RewardItemPtr> commonPrizes;  ///< At least eight.
    std::vector<float> chanceWeights;         ///< Of the best prize being in the first, second and third three chests.

    AUTHORED_RECORD(NineChestsSettings, bestPrizes, topCommonPrizes, commonPrizes, chanceWeights);
};

/// The prizes of the single chest.
struct SingleChestSettings {
    const std::vector<InventoryItemType>& Rewards() const { return rewards; }
    const RewardItemPtr& TicketsRewardItem() const { return ticketsRewardItem; }

    std::vector<InventoryItemType> rewards;
    RewardItemPtr ticketsRewardItem;

    AUTHORED_RECORD(SingleChestSettings, rewards, ticketsRewardItem);
};

class ChestsData : public Asset {
public:
    const Chests::NineChestsSettings& NineChestsSettings() const { return nineChestsSettings; }
    const Chests::SingleChestSettings& SingleChestSettings() const { return singleChestSettings; }

    /// The room and the single chest rely on these limits of the data.
    void OnLoaded() override;

private:
    Chests::NineChestsSettings nineChestsSettings;
    Chests::SingleChestSettings singleChestSettings;

    AUTHORED_FIELDS(ChestsData, Asset, nineChestsSettings, singleChestSettings);
};

}  // namespace Drennick::Data::Chests
