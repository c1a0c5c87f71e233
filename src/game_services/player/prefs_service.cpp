/*
 * Passes the preference calls on to the static `CustomPlayerPrefs` and keeps no state of its own,
 * so separate instances work on the same values. Only the 64-bit integers and the optional text
 * add something: both are built on the plain text calls.
 */
#include "game_services/player/prefs_service.h"

#include "framework/extensions/string_extension.h"
#include "framework/persistence/custom_player_prefs.h"

namespace Kestro::Services {

using General::CustomPlayerPrefs;

int CustomPlayerPrefsService::GetInt(std::string_view key, int defaultValue) const {
    return CustomPlayerPrefs::GetInt(key, defaultValue);
}

void CustomPlayerPrefsService::SetInt(std::string_view key, int value) {
    CustomPlayerPrefs::SetInt(key, value);
}

std::int64_t CustomPlayerPrefsService::GetLong(std::string_view key, std::int64_t defaultValue) const {
    // Tells an absent key, which gets the default, from a present one that doesn't parse, which
    // throws and so can't pass for a default.
    if (!HasKey(key)) return defaultValue;
    if (const auto value = General::StringExtension::TryParse<std::int64_t>(GetString(key))) return *value;
    throw FormatError(fmt::format("The preference '{}' is not a 64-bit integer.", key));
}

void CustomPlayerPrefsService::SetLong(std::string_view key, std::int64_t value) {
    // As text a number beyond `int` survives: 5000000000 is stored as those ten digits.
    SetString(key, std::to_string(value));
}

std::string CustomPlayerPrefsService::GetString(std::string_view key, std::string_view defaultValue) const {
    return CustomPlayerPrefs::GetString(key, defaultValue);
}

std::optional<std::string> CustomPlayerPrefsService::GetString(std::string_view key, std::nullopt_t) const {
    // With the key alone the call goes to the overload above, since `nullopt` has no default
    // argument.
    const std::string text = GetString(key);
    return text.empty() ? std::nullopt : std::optional(text);
}

void CustomPlayerPrefsService::SetString(std::string_view key, std::string_view value) {
    CustomPlayerPrefs::SetString(key, value);
}

bool CustomPlayerPrefsService::GetBool(std::string_view key, bool defaultValue) const {
    return CustomPlayerPrefs::GetBool(key, defaultValue);
}

void CustomPlayerPrefsService::SetBool(std::string_view key, bool value) {
    CustomPlayerPrefs::SetBool(key, value);
}

void CustomPlayerPrefsService::DeleteKey(std::string_view key) {
    CustomPlayerPrefs::DeleteKey(key);
}

void CustomPlayerPrefsService::DeleteAll() {
    CustomPlayerPrefs::DeleteAll();
}

bool CustomPlayerPrefsService::HasKey(std::string_view key) const {
    return CustomPlayerPrefs::HasKey(key);
}

}  // namespace Kestro::Services
