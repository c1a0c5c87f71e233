#pragma once

#include "game_services/skins/inventory_item.h"

namespace Kestro::Services {


/// One skin of the shop's catalogue, shared between the service and its callers.
class ShopItem {
public:
    explicit ShopItem(Services::InventoryItem item) : InventoryItem(item) {}

    bool IsUnknown() const { return !IsUnlocked; }
    std::string ToString() const {
        return fmt::format("{} Unlocked: {} New: {}", InventoryItem.ToString(), IsUnlocked ? "True" : "False", IsNew ? "True" : "False");
    }

    Services::InventoryItem InventoryItem;  ///< Taken once the player has opened it in the collection.
    bool IsUnlocked = false;
    bool IsNew = false;
    float UnlockedAt = 0;  ///< Game time; 0 unless it was unlocked in this run.
};

using ShopItemPtr = std::shared_ptr<ShopItem>;
using ShopItems = std::vector<ShopItemPtr>;

}  // namespace Kestro::Services
