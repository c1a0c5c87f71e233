/*
 * Holds the authored lists and ranges from which the power meter's three slots take their prizes.
 * Each slot has its own ticket range and its own order of skin kinds, and slot numbers run from 0
 * to 2. The getters that take a slot go through `OfSlot`, which throws for any other number
 * instead of picking a neighbour.
 */
#pragma once

#include "game_services/skins/skin_types.h"
#include "rewards/shop/cash_range_reward_data.h"

namespace Drennick::Data::PowerMeter {

/// What the power meter's three slots give.
class PowerMeterData : public Asset {
public:
    using ItemTypes = std::vector<Kestro::Services::InventoryItemType>;

    const ItemTypes& DefaultSlotRewardTypesOrder() const { return defaultSlotRewardTypesOrder; }
    const MetaShop::CashRangeRewardData& GetTicketsRewardData(int slotIndex) const {
        return MetaShop::OfSlot(slotIndex, slot1TicketsRange, slot2TicketsRange, slot3TicketsRange);
    }
    const ItemTypes& GetItemRewardOrderData(int slotIndex) const {
        return MetaShop::OfSlot(slotIndex, slot1RewardTypesOrder, slot2RewardTypesOrder, slot3RewardTypesOrder);
    }
    /// Those of all slots, from the last slot to the first.
    ItemTypes GetItemRewardOrderData() const {
        ItemTypes all;
        // Repeated kinds stay in the result: slots holding {Pet}, {Connector} and {Pet, Plumber}
        // give Pet, Plumber, Connector, Pet.
        for (const int slot : {2, 1, 0}) std::ranges::copy(GetItemRewardOrderData(slot), std::back_inserter(all));
        return all;
    }
    int GetMaxGenerationIndex() const {
        // The length of the longest list, one past its last position: lists of 2, 5 and 3 kinds
        // give 5.
        return static_cast<int>(
            std::max({slot1RewardTypesOrder.size(), slot2RewardTypesOrder.size(), slot3RewardTypesOrder.size()}));
    }

private:
    MetaShop::CashRangeRewardData slot1TicketsRange;
    MetaShop::CashRangeRewardData slot2TicketsRange;
    MetaShop::CashRangeRewardData slot3TicketsRange;
    ItemTypes slot1RewardTypesOrder;
    ItemTypes slot2RewardTypesOrder;
    ItemTypes slot3RewardTypesOrder;
    ItemTypes defaultSlotRewardTypesOrder;

    AUTHORED_FIELDS(PowerMeterData, Asset, slot1TicketsRange, slot2TicketsRange, slot3TicketsRange,
                    slot1RewardTypesOrder, slot2RewardTypesOrder, slot3RewardTypesOrder, defaultSlotRewardTypesOrder);
};

}  // namespace Drennick::Data::PowerMeter
