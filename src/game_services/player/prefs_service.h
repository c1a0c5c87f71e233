/*
 * Separates the game from the preference store: services hold the interface, and one class hands
 * the calls to the real store. The caller names the key and the value to get when the key is
 * absent. There is no call to save, so a change made by a setter must not be taken as being on
 * disk when it returns.
 */
#pragma once

#include "game_services/forward.h"

namespace Kestro::Services {

/// The game's access to the preference store. Only the deletions are written to disk at once.
class IPrefsService {
public:
    virtual ~IPrefsService() = default;

    virtual int GetInt(std::string_view key, int defaultValue = 0) const = 0;
    virtual void SetInt(std::string_view key, int value) = 0;
    /// Stored as decimal text; any other text is a `FormatError`.
    virtual std::int64_t GetLong(std::string_view key, std::int64_t defaultValue = 0) const = 0;
    virtual void SetLong(std::string_view key, std::int64_t value) = 0;
    virtual std::string GetString(std::string_view key, std::string_view defaultValue = "") const = 0;
    /// Nothing for an absent or an empty text.
    virtual std::optional<std::string> GetString(std::string_view key, std::nullopt_t) const = 0;
    virtual void SetString(std::string_view key, std::string_view value) = 0;
    // A flag that starts out true has to pass true at each read, since nothing is stored until the
    // first set.
    virtual bool GetBool(std::string_view key, bool defaultValue = false) const = 0;
    virtual void SetBool(std::string_view key, bool value) = 0;
    virtual void DeleteKey(std::string_view key) = 0;
    virtual void DeleteAll() = 0;
    // Tells a stored value from a default equal to it, which `GetInt` and `GetBool` can't.
    virtual bool HasKey(std::string_view key) const = 0;
};

/// Forwards to `CustomPlayerPrefs`.
class CustomPlayerPrefsService : public Object, public IPrefsService {
public:
    // Default arguments follow the static type of the object, so those here must match the
    // interface's, or the same call would give different results through each.
    int GetInt(std::string_view key, int defaultValue = 0) const override;
    void SetInt(std::string_view key, int value) override;
    std::int64_t GetLong(std::string_view key, std::int64_t defaultValue = 0) const override;
    void SetLong(std::string_view key, std::int64_t value) override;
    std::string GetString(std::string_view key, std::string_view defaultValue = "") const override;
    std::optional<std::string> GetString(std::string_view key, std::nullopt_t) const override;
    void SetString(std::string_view key, std::string_view value) override;
    bool GetBool(std::string_view key, bool defaultValue = false) const override;
    void SetBool(std::string_view key, bool value) override;
    void DeleteKey(std::string_view key) override;
    void DeleteAll() override;
    bool HasKey(std::string_view key) const override;
};

}  // namespace Kestro::Services
