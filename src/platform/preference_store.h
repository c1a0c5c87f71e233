#pragma once

#include <filesystem>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/core/object.h"

namespace Platform {

/// The phone's key-value store. Safe on any thread; it lives in memory alone until it is given a file.
class PreferenceStore : public Engine::Object {
public:
    /// The running game's store.
    static PreferenceStore& Get();

    /// Saves whenever the runtime goes to the background or quits.
    PreferenceStore();

    /// Replaces the contents with the file's, and saves there from now on. A damaged file is set aside and the last
    /// good copy is used.
    void Open(const std::filesystem::path& path);

    // A missing key, or one that holds another kind, gives the fallback.
    int GetInt(std::string_view key, int fallback = 0) const;
    float GetFloat(std::string_view key, float fallback = 0) const;
    std::string GetString(std::string_view key, std::string_view fallback = "") const;

    void SetInt(std::string_view key, int value);
    void SetFloat(std::string_view key, float value);
    void SetString(std::string_view key, std::string_view value);

    bool HasKey(std::string_view key) const;
    std::vector<std::string> Keys() const;
    void DeleteKey(std::string_view key);
    void DeleteAll();

    /// Writes the store to disk. A failure is logged, leaves the old file whole and gives false.
    bool Save();

    /// How often `Save` has been called, with or without a file.
    int SaveCount() const;

    using Value = std::variant<int, float, std::string>;
    using Values = std::map<std::string, Value, std::less<>>;

private:
    template <class T>
    std::optional<T> Find(std::string_view key) const;
    void Set(std::string_view key, Value value);

    mutable std::mutex mutex;
    Values values;
    std::filesystem::path file;
    bool unsaved = false;
    int saveCount = 0;
};

}  // namespace Platform
