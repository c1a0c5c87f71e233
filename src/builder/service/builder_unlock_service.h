#pragma once

#include "builder/service/unlock_storages.h"

namespace Modules::UiKit::Builder {

struct ItemData;

/// Decides what is built next, and remembers the chosen variants and the open locations.
class BuilderUnlockService : public Object {
public:
    using Id = const std::string&;

    bool IsLocationUnlocked(Id locationId) const;
    bool IsLocationQueued(Id locationId) const { return locationsUnlockStorage.IsLocationQueued(locationId); }
    /// Also takes it out of the queue.
    void UnlockLocation(Id locationId);
    void QueueLocationUnlock(Id locationId) { locationsUnlockStorage.QueueLocationUnlock(locationId); }
    void EnqueueLocationUnlock(Id locationId) { locationsUnlockStorage.EnqueueLocationUnlock(locationId); }

    /// The first item with no variant yet; null when all are built.
    virtual const ItemData* FindNextItemDataToUnlock() const;
    const ItemData* GetNextUnlockItemData() const { return FindNextItemDataToUnlock(); }
    /// Empty for an item that is not built.
    std::string GetUnlockedVariantId(Id itemId) const;
    void UnlockItem(Id itemId, Id variantId, const std::string& reason, int price);

private:
    ItemsUnlockStorage itemsUnlockStorage;
    LocationsUnlockStorage locationsUnlockStorage;
};

}  // namespace Modules::UiKit::Builder
