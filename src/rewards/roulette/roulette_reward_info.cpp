/*
 * Decides whether a plumber skin can be offered by looking it up among the shop's items, and
 * registers the reward classes.
 */
#include "rewards/roulette/roulette_reward_info.h"

#include "game_services/services_hub.h"
#include "rewards/shop/shop_service.h"

namespace Drennick::Roulette {

using namespace Kestro::Services;

bool CannonRouletteRewardInfo::IsAvailable() const {
    const InventoryItem wanted(InventoryItemType::Plumber, skinType);
    for (const ShopItemPtr& item : ServicesHub::Instance()->ShopService()->GetItems(InventoryItemType::Plumber)) {
        // The first shop entry equal to the wanted item decides: once unlocked, it is no longer on
        // offer.
        if (item->InventoryItem == wanted) return !item->IsUnlocked;
    }
    return false;
}

// A further kind of reward needs its own line here.
void RegisterRewardInfoTypes(TypeRegistry& types) {
    PolymorphicObject::Register<RouletteRewardInfo>(types);
    PolymorphicObject::Register<CurrencyRouletteRewardInfo>(types);
    PolymorphicObject::Register<CannonRouletteRewardInfo>(types);
}

}  // namespace Drennick::Roulette
