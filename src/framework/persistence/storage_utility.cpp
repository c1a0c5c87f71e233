/*
 * Forwards text loads, saves and removals to `CustomPlayerPrefs` with keys and values unchanged;
 * `StorageUtility` reaches these calls through the `IStorage` it owns, which its constructor has
 * initialized.
 */
#include "framework/persistence/storage_utility.h"

#include "framework/persistence/custom_player_prefs.h"

namespace Modules::General {

std::string AndroidPlayerPrefsStorage::Load(std::string_view key) {
    return CustomPlayerPrefs::GetString(key);
}

void AndroidPlayerPrefsStorage::Save(std::string_view key, std::string_view value) {
    CustomPlayerPrefs::SetString(key, value);
}

void AndroidPlayerPrefsStorage::Remove(std::string_view key) {
    CustomPlayerPrefs::DeleteKey(key);
}

StorageUtility& StorageUtility::Instance() {
    return Slot<StorageUtility>();
}

}  // namespace Modules::General
