/*
 * Keeps typed values in a map behind a mutex and writes them out when the runtime's saving event
 * fires or a caller asks. The typed getters share one lookup, and the typed setters share one path
 * that marks the store as unsaved only when something changed. Saving reaches the disk only if
 * that mark is set and a file has been opened.
 */
#include "platform/preference_store.h"

#include <fmt/format.h>

#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "platform/preference_file.h"

namespace Platform {

PreferenceStore& PreferenceStore::Get() {
    return Engine::Slot<PreferenceStore>();
}

PreferenceStore::PreferenceStore() {
    Engine::Runtime::Current().Saving.Add(this, &PreferenceStore::Save);
}

void PreferenceStore::Open(const std::filesystem::path& path) {
    // Read before the lock is taken, so other threads do not wait for the disk, and a read that
    // throws leaves the old contents in place.
    Values stored = ReadPreferenceFile(path);
    std::lock_guard lock(mutex);
    values = std::move(stored);
    file = path;
    // With no file on disk yet, the next save creates one even if nothing is set before it.
    unsaved = !std::filesystem::exists(path);
}

template <class T>
std::optional<T> PreferenceStore::Find(std::string_view key) const {
    std::lock_guard lock(mutex);
    const auto entry = values.find(key);
    // The kind must match exactly: a key that holds the int 3 is not found as a float, so GetFloat
    // gives its fallback.
    if (entry == values.end() || !std::holds_alternative<T>(entry->second)) return std::nullopt;
    return std::get<T>(entry->second);
}

int PreferenceStore::GetInt(std::string_view key, int fallback) const {
    return Find<int>(key).value_or(fallback);
}

float PreferenceStore::GetFloat(std::string_view key, float fallback) const {
    return Find<float>(key).value_or(fallback);
}

std::string PreferenceStore::GetString(std::string_view key, std::string_view fallback) const {
    return Find<std::string>(key).value_or(std::string(fallback));
}

void PreferenceStore::Set(std::string_view key, Value value) {
    std::lock_guard lock(mutex);
    // The value is copied here, not moved, because it is still needed for the comparison and the
    // assignment. The comparison includes the kind, so replacing the int 1 with the float 1.0
    // counts as a change.
    const auto [entry, added] = values.try_emplace(std::string(key), value);
    if (!added && entry->second == value) return;
    entry->second = std::move(value);
    unsaved = true;
}

void PreferenceStore::SetInt(std::string_view key, int value) {
    Set(key, value);
}

void PreferenceStore::SetFloat(std::string_view key, float value) {
    Set(key, value);
}

void PreferenceStore::SetString(std::string_view key, std::string_view value) {
    Set(key, std::string(value));
}

bool PreferenceStore::HasKey(std::string_view key) const {
    std::lock_guard lock(mutex);
    return values.contains(key);
}

std::vector<std::string> PreferenceStore::Keys() const {
    std::lock_guard lock(mutex);
    std::vector<std::string> keys;
    for (const auto& entry : values) keys.push_back(entry.first);
    return keys;
}

void PreferenceStore::DeleteKey(std::string_view key) {
    std::lock_guard lock(mutex);
    if (values.erase(std::string(key)) > 0) unsaved = true;
}

void PreferenceStore::DeleteAll() {
    std::lock_guard lock(mutex);
    values.clear();
    unsaved = true;
}

bool PreferenceStore::Save() {
    try {
        // Held during the write as well, so no setter can slip a change in between writing the
        // values and clearing the mark.
        std::lock_guard lock(mutex);
        ++saveCount;
        if (unsaved && !file.empty()) WritePreferenceFile(file, values);
        // Skipped when the write throws, so the next save tries again.
        unsaved = false;
        return true;
    } catch (const std::system_error& error) {
        Engine::Log::Error(fmt::format("[Preferences] Cannot save: {}", error.what()));
        return false;
    }
}

int PreferenceStore::SaveCount() const {
    std::lock_guard lock(mutex);
    return saveCount;
}

}  // namespace Platform
