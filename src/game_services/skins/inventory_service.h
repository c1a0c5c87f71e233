/*
 * Offers the list of owned skins behind an interface, with an implementation that caches it over
 * the prefs. An item is identified by kind and skin alone, so the list holds each skin once as
 * long as items come in through TryAddItem.
 */
#pragma once

#include "game_services/player/prefs_service.h"
#include "game_services/skins/inventory_item.h"

namespace Kestro::Services {

/// The skins that the player owns, in the order in which they came.
class IInventoryService {
public:
    virtual ~IInventoryService() = default;

    virtual void Load() = 0;
    virtual void Save() = 0;
    /// Does not save.
    virtual void SetTaken(const InventoryItem& item, bool isTaken) = 0;
    // The live list, not a copy: a later add, removal or load changes it and can invalidate
    // iterators into it.
    virtual const std::vector<InventoryItem>& GetAllItems() = 0;
    // Gives copies, so changing them leaves the inventory as it was.
    virtual std::vector<InventoryItem> GetItems(InventoryItemType itemType) = 0;
    // False, with nothing saved, when an equal item is already held, whatever its taken flag.
    virtual bool TryAddItem(const InventoryItem& item, bool save = true) = 0;
    virtual bool HasItem(const InventoryItem& item) = 0;
    virtual std::optional<InventoryItem> TryRemoveItem(const InventoryItem& item, bool save = true) = 0;
};

/// Keeps the list as a JSON array of "kind_skin_taken" texts.
class InventoryService : public Object, public IInventoryService {
public:
    explicit InventoryService(Ref<IPrefsService> prefs) : prefs(std::move(prefs)) {}

    void Load() override;
    void Save() override;
    void SetTaken(const InventoryItem& item, bool isTaken) override;
    const std::vector<InventoryItem>& GetAllItems() override { return Items(); }
    std::vector<InventoryItem> GetItems(InventoryItemType itemType) override;
    bool TryAddItem(const InventoryItem& item, bool save = true) override;
    bool HasItem(const InventoryItem& item) override { return std::ranges::count(Items(), item) > 0; }
    std::optional<InventoryItem> TryRemoveItem(const InventoryItem& item, bool save = true) override;

private:
    std::vector<InventoryItem>& Items();

    Ref<IPrefsService> prefs;
    // No value means not loaded yet; an empty list means loaded, with nothing owned.
    std::optional<std::vector<InventoryItem>> itemsCache;
};

}  // namespace Kestro::Services
