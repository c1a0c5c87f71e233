/*
 * Maps each setting and progress value to one key in the preference store. Getters read the store
 * on every call and supply a default where one is needed; setters write straight to it. The
 * numeric setters first compare with the stored value and skip a write that changes nothing. Only
 * the level number tells listeners about a change.
 */
#include "framework/services/statistics_manager.h"

#include "framework/persistence/custom_player_prefs.h"

namespace Modules::General {

namespace {

// These strings identify data already saved on players' devices. Renaming one makes its getter
// miss the saved value and fall back to the default.
constexpr const char* isVibrationEnabledKey = "settings_vibration_state";
constexpr const char* isMusicEnabledKey = "settings_music_state";
constexpr const char* isSoundEnabledKey = "settings_sound_state";
constexpr const char* currentLevelNumberKey = "current_level_number";
constexpr const char* currentKeysCountKey = "current_keys_count";
constexpr const char* currentStarsCountKey = "current_stars_count";
constexpr const char* softCurrencyKey = "soft_currency";
constexpr const char* countryCodeKey = "country_code";

}  // namespace

// Defaults to true, as music and sound do, so all three are on until the player switches them off.
bool StatisticsManager::IsVibrationEnabled() const {
    return CustomPlayerPrefs::GetBool(isVibrationEnabledKey, true);
}

void StatisticsManager::SetIsVibrationEnabled(bool value) {
    CustomPlayerPrefs::SetBool(isVibrationEnabledKey, value);
}

bool StatisticsManager::IsMusicEnabled() const {
    return CustomPlayerPrefs::GetBool(isMusicEnabledKey, true);
}

void StatisticsManager::SetIsMusicEnabled(bool value) {
    CustomPlayerPrefs::SetBool(isMusicEnabledKey, value);
}

bool StatisticsManager::IsSoundEnabled() const {
    return CustomPlayerPrefs::GetBool(isSoundEnabledKey, true);
}

void StatisticsManager::SetIsSoundEnabled(bool value) {
    CustomPlayerPrefs::SetBool(isSoundEnabledKey, value);
}

int StatisticsManager::CurrentLevelNumber() const {
    return CustomPlayerPrefs::GetInt(currentLevelNumberKey, 1);
}

void StatisticsManager::SetCurrentLevelNumber(int value) {
    // An unchanged level neither writes nor notifies. With nothing stored the current level reads
    // as 1, so setting 1 leaves the key absent and raises no event, while setting 2 stores 2 and
    // raises it.
    if (value == CurrentLevelNumber()) return;
    // Stored before the event is raised, so a listener that calls CurrentLevelNumber already gets
    // the new level.
    CustomPlayerPrefs::SetInt(currentLevelNumberKey, value);
    OnCurrentLevelChanged.Raise(value);
}

int StatisticsManager::CurrentKeysCount() const {
    return CustomPlayerPrefs::GetInt(currentKeysCountKey);
}

// Changes to keys, stars and currency raise no event here, so a display of them has to read the
// value again. The number is stored as given, and its range is up to the caller.
void StatisticsManager::SetCurrentKeysCount(int value) {
    if (value != CurrentKeysCount()) CustomPlayerPrefs::SetInt(currentKeysCountKey, value);
}

int StatisticsManager::CurrentStarsCount() const {
    return CustomPlayerPrefs::GetInt(currentStarsCountKey);
}

void StatisticsManager::SetCurrentStarsCount(int value) {
    if (value != CurrentStarsCount()) CustomPlayerPrefs::SetInt(currentStarsCountKey, value);
}

int StatisticsManager::SoftCurrency() const {
    return CustomPlayerPrefs::GetInt(softCurrencyKey);
}

void StatisticsManager::SetSoftCurrency(int value) {
    if (value != SoftCurrency()) CustomPlayerPrefs::SetInt(softCurrencyKey, value);
}

std::string StatisticsManager::CountryCode() const {
    return CustomPlayerPrefs::GetString(countryCodeKey);
}

// Written on every call, without the comparison that the numeric setters make.
void StatisticsManager::SetCountryCode(const std::string& value) {
    CustomPlayerPrefs::SetString(countryCodeKey, value);
}

}  // namespace Modules::General
