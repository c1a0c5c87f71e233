/*
 * Keeps a list of shop items reported by the unlock event between activation and deactivation, and
 * hands out copies filtered by type.
 */
#include "rewards/shop/shop_unlock_observer.h"

#include "game_services/services_hub.h"

namespace Kestro::Services {


Ref<ShopUnlockObserver> ShopUnlockObserver::Create(const std::string& name) {
    return SceneObject::Create("ShopUnlockObserver_" + name)->AddComponent<ShopUnlockObserver>();
}

ShopItems ShopUnlockObserver::GetUnlockedItems(InventoryItemType itemType) const {
    // Filtering a copy leaves the record whole for a later call with another type.
    ShopItems items = unlockedItems;
    std::erase_if(items, [&](const ShopItemPtr& item) { return item->InventoryItem.ItemType() != itemType; });
    return items;
}

void ShopUnlockObserver::OnCreated() {
    gameEventService = ServicesHub::Instance()->GameEventService();
}

void ShopUnlockObserver::OnActivated() {
    // Nothing here empties the list on activation, so earlier records stay until Clear.
    gameEventService->ShopEvents().ItemUnlocked.Add(this, [this](const ShopItemPtr& item) { unlockedItems.push_back(item); });
}

}  // namespace Kestro::Services
