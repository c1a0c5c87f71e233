/*
 * Implements the lookup shared by the storages and forwards the preference-backed one to the
 * platform's `PreferenceStore`.
 */
#include "dormant/storage/key_value_storage.h"

#include "platform/preference_store.h"

namespace Modules::Arbel::Storage {

using Platform::PreferenceStore;

// `value` is overwritten on a miss too. Asking `ContainsKey` first matters because `Get` may throw
// for a missing key or return an empty text.
bool IKeyValueStorage::TryGetValue(Key key, std::string& value) const {
    const bool exists = ContainsKey(key);
    value = exists ? Get(key) : "";
    return exists;
}

bool PrefsStorage::ContainsKey(Key key) const {
    return PreferenceStore::Get().HasKey(key);
}

bool PrefsStorage::Remove(Key key) {
    if (!ContainsKey(key)) return false;
    PreferenceStore::Get().DeleteKey(key);
    return true;
}

// Turns a false result into an exception, so that a caller cannot mistake it for success.
void PrefsStorage::Save() {
    if (!PreferenceStore::Get().Save()) throw IoError("The preferences could not be written.");
}

std::string PrefsStorage::Get(Key key) const {
    return PreferenceStore::Get().GetString(key);
}

void PrefsStorage::Set(Key key, const std::string& value) {
    PreferenceStore::Get().SetString(key, value);
}

}  // namespace Modules::Arbel::Storage
