/*
 * Declares a scene component that subscribes to the shop's unlock event while active and keeps
 * what it hears until Clear.
 */
#pragma once

#include "game_services/events/game_event_service.h"
#include "rewards/shop/shop_item.h"

namespace Kestro::Services {


/// Records the skins that are unlocked while it is active.
class ShopUnlockObserver : public Component {
public:
    static Ref<ShopUnlockObserver> Create(const std::string& name);

    ShopItems GetUnlockedItems(InventoryItemType itemType) const;
    void Clear() { unlockedItems.clear(); }

private:
    void OnCreated() override;
    void OnActivated() override;
    // Listeners are keyed by this object, so this undoes the subscription OnActivated made.
    void OnDeactivated() override { gameEventService->ShopEvents().ItemUnlocked.RemoveAll(this); }

    // Fetched in OnCreated, which has to run before activation uses it.
    Ref<IGameEventService> gameEventService;
    ShopItems unlockedItems;

    AUTHORED_FIELDS(ShopUnlockObserver, Component);
};

}  // namespace Kestro::Services
