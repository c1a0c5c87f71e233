/*
 * Turns item, variant and location ids into preference keys and keeps one entry for each unlocked
 * variant, opened location and queued location. Lists are rebuilt from the builder data on each
 * call, so saved ids that the data no longer holds are left out.
 */
#include "builder/service/unlock_storages.h"

#include "builder/data/builder_data.h"
#include "builder/service/prefs_keys.h"
#include "framework/persistence/custom_player_prefs.h"

namespace Modules::UiKit::Builder {

using General::CustomPlayerPrefs;

std::string ItemsUnlockStorage::GetPrefsKey(const std::string& itemId, const std::string& variantId) const {
    // Item "tower" with variant "red" gives "builder_item_unlocked_tower_red".
    return fmt::format("{}_{}_{}", PrefsKeys::Builder::ItemUnlockedPrefix, itemId, variantId);
}

void ItemsUnlockStorage::UnlockVariantId(const std::string& itemId, const std::string& variantId) {
    // Each variant has its own flag, so unlocking a second one does not clear the first.
    CustomPlayerPrefs::SetBool(GetPrefsKey(itemId, variantId), true);
}

std::vector<std::string> ItemsUnlockStorage::GetUnlockedVariantIds(const std::string& itemId) const {
    std::vector<std::string> ids;
    for (const ItemVariant& variant : BuilderData::Instance()->GetItemData(itemId).variants) {
        if (CustomPlayerPrefs::GetBool(GetPrefsKey(itemId, variant.variantId))) ids.push_back(variant.variantId);
    }
    return ids;
}

std::string LocationsUnlockStorage::GetPrefsKey(const std::string& locationId) const {
    return fmt::format("{}_{}", PrefsKeys::Builder::LocationUnlockedPrefix, locationId);
}

std::string LocationsUnlockStorage::GetQueuedPrefsKey(const std::string& locationId) const {
    return fmt::format("{}_{}", PrefsKeys::Builder::LocationQueuedPrefix, locationId);
}

std::vector<std::string> LocationsUnlockStorage::GetUnlockedLocationIds() const {
    std::vector<std::string> ids = BuilderData::Instance()->LocationIds();
    // Erases from a local copy of all the ids, so the result keeps the data's order and the data
    // itself is untouched.
    std::erase_if(ids, [this](const std::string& id) { return !CustomPlayerPrefs::GetBool(GetPrefsKey(id)); });
    return ids;
}

void LocationsUnlockStorage::UnlockLocation(const std::string& locationId) {
    // Leaves the queue entry alone; BuilderUnlockService removes it in a separate call.
    CustomPlayerPrefs::SetBool(GetPrefsKey(locationId), true);
}

void LocationsUnlockStorage::QueueLocationUnlock(const std::string& locationId) {
    CustomPlayerPrefs::SetInt(GetQueuedPrefsKey(locationId), 1);
}

void LocationsUnlockStorage::EnqueueLocationUnlock(const std::string& locationId) {
    // The key has to be deleted, because a stored 0 would still count as queued.
    CustomPlayerPrefs::DeleteKey(GetQueuedPrefsKey(locationId));
}

bool LocationsUnlockStorage::IsLocationQueued(const std::string& locationId) const {
    // The key's presence is the mark; its value is not read.
    return CustomPlayerPrefs::HasKey(GetQueuedPrefsKey(locationId));
}

}  // namespace Modules::UiKit::Builder
