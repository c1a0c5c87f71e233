#pragma once

#include "engine/engine.h"

namespace Modules::UiKit::Builder {

/// The unlocked variants, in the preference store.
class ItemsUnlockStorage {
public:
    std::string GetPrefsKey(const std::string& itemId, const std::string& variantId) const;
    void UnlockVariantId(const std::string& itemId, const std::string& variantId);
    /// In the order of the item's variants.
    std::vector<std::string> GetUnlockedVariantIds(const std::string& itemId) const;
};

/// The opened and the queued locations, in the preference store.
class LocationsUnlockStorage {
public:
    std::string GetPrefsKey(const std::string& locationId) const;
    std::string GetQueuedPrefsKey(const std::string& locationId) const;
    std::vector<std::string> GetUnlockedLocationIds() const;
    void UnlockLocation(const std::string& locationId);
    void QueueLocationUnlock(const std::string& locationId);
    /// Takes the location out of the queue, despite its name.
    void EnqueueLocationUnlock(const std::string& locationId);
    bool IsLocationQueued(const std::string& locationId) const;
};

}  // namespace Modules::UiKit::Builder
