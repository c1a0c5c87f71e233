/*
 * Counts hits up to a fixed limit, and asks the shop's reward controller whether a kind named in
 * the slot lists still has a locked skin.
 */
#include "rewards/shop/power_meter_service.h"

#include "game_services/data/data_hub.h"
#include "rewards/shop/power_meter_data.h"
#include "rewards/shop/shop_service.h"

namespace Kestro::Services::PowerMeter {

bool PowerMeterService::TryHit() {
    // After three hits a fourth changes nothing until `Reset`.
    if (!CanHit()) return false;
    ++hits;
    return true;
}

bool PowerMeterService::HasLockedRewardItems() const {
    return std::ranges::any_of(
        DataHub::Instance()->PowerMeter()->GetItemRewardOrderData(),
        [this](InventoryItemType type) { return shopService->RewardItemsController()->GetLockedCount(type) != 0; });
}

}  // namespace Kestro::Services::PowerMeter
