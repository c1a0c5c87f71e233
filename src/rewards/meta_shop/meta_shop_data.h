/*
 * Holds authored shop data and picks the range that belongs to a slot. GenerateSlots reads it: the
 * order of kinds decides which skins are offered, a cash range gives the price of a skin, and a
 * tickets range gives the size of a ticket reward.
 */
#pragma once

#include "game_services/skins/skin_types.h"
#include "rewards/shop/cash_range_reward_data.h"

namespace Drennick::Data::MetaShop {

/// The kinds that the meta shop offers, and its three slots' prices and amounts of tickets.
class MetaShopData : public Asset {
public:
    const std::vector<Kestro::Services::InventoryItemType>& ItemTypesOrder() const { return itemTypesOrder; }
    const CashRangeRewardData& GetCashRangeRewardData(int slotIndex) const {
        return OfSlot(slotIndex, slot1, slot2, slot3);
    }
    const CashRangeRewardData& GetTicketsRangeRewardData(int slotIndex) const {
        return OfSlot(slotIndex, ticketsSlot1, ticketsSlot2, ticketsSlot3);
    }

private:
    // Walked in a circle by GenerateFirstItem, starting at a saved position.
    std::vector<Kestro::Services::InventoryItemType> itemTypesOrder;
    CashRangeRewardData slot1;
    CashRangeRewardData slot2;
    CashRangeRewardData slot3;
    CashRangeRewardData ticketsSlot1;
    CashRangeRewardData ticketsSlot2;
    CashRangeRewardData ticketsSlot3;

    AUTHORED_FIELDS(MetaShopData, Asset, itemTypesOrder, slot1, slot2, slot3, ticketsSlot1, ticketsSlot2, ticketsSlot3);
};

}  // namespace Drennick::Data::MetaShop
