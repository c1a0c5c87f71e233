/*
 * Keeps the game's progress in memory and exchanges it, as one JSON object, with the plug-in's
 * saved game. Setters and deletions change the memory store, and Save sends the whole of it.
 * Answers come back through the two callbacks that Initialize hands over, so Initialize must
 * succeed before saving, loading or deleting in the cloud has any effect. A successful load
 * replaces the store in full, and a failed save asks for such a load. Getters convert between
 * value types, because a value can return from JSON with another type than its setter gave it.
 */
#include "dormant/social/saved_games_gpgs.h"

#include <nlohmann/json.hpp>

#include "dormant/errors.h"
#include "framework/native/zo_android_java_callback.h"

namespace Modules::General::GooglePlayGameServices {
namespace {

using Json = nlohmann::ordered_json;
using Arbel::InvalidCastError;

constexpr float onMainThread = 0;

// Says which values the getters may convert. Null, text and OtherJson are not plain, and most
// getters answer those with the caller's default. A date-time counts as plain, so asking for it as
// a number ends in an exception and not in the default.
bool IsPlain(const SavedValue& value) {
    return std::holds_alternative<bool>(value) || std::holds_alternative<std::int32_t>(value) ||
           std::holds_alternative<std::int64_t>(value) || std::holds_alternative<float>(value) ||
           std::holds_alternative<double>(value) || std::holds_alternative<DateTime>(value);
}

/// A plain value as a number; a date-time is none.
double AsNumber(const SavedValue& value) {
    return std::visit(
        [](const auto& held) -> double {
            using T = std::decay_t<decltype(held)>;
            // A bool is arithmetic too, so true becomes 1 and false 0. The getters test IsPlain
            // first, which leaves the date-time as the one type of theirs that reaches the throw.
            if constexpr (std::is_arithmetic_v<T>) {
                return static_cast<double>(held);
            } else {
                throw InvalidCastError("Invalid cast from a date-time to a number.");
            }
        },
        value);
}

template <class Integer>
Integer ToInteger(const SavedValue& value) {
    // Compared as an integer, without a detour through double, which cannot hold every 64-bit
    // value: 9007199254740993 would become 9007199254740992. Whole numbers loaded from JSON arrive
    // here.
    if (const auto* whole = std::get_if<std::int64_t>(&value)) {
        if (*whole < std::numeric_limits<Integer>::min() || *whole > std::numeric_limits<Integer>::max())
            throw InvalidCastError("Value was either too large or too small for an Int32.");
        return static_cast<Integer>(*whole);
    }
    const double rounded = std::nearbyint(AsNumber(value));  // To even, as the conversion of a fraction does.
    // The range is tested after rounding: 2147483647.4 rounds to 2147483647 and passes, while
    // 2147483647.6 rounds to 2147483648 and throws. The condition is written as a negation so that
    // NaN, which fails both comparisons, throws as well and does not reach the cast.
    if (!(rounded >= std::numeric_limits<Integer>::min() && rounded <= std::numeric_limits<Integer>::max()))
        throw InvalidCastError("Value was either too large or too small for an Int32.");
    return static_cast<Integer>(rounded);
}

std::string ToText(const SavedValue& value) {
    if (const auto* flag = std::get_if<bool>(&value)) return *flag ? "True" : "False";
    if (const auto* date = std::get_if<DateTime>(&value)) return date->ToIso();
    if (const auto* whole = std::get_if<std::int32_t>(&value)) return std::to_string(*whole);
    if (const auto* whole = std::get_if<std::int64_t>(&value)) return std::to_string(*whole);
    // A float is formatted as a float: 0.1f gives 0.1, where a conversion to double first would
    // give 0.10000000149011612.
    if (const auto* real = std::get_if<float>(&value)) return fmt::format("{}", *real);
    return fmt::format("{}", std::get<double>(value));
}

Json ToJson(const SavedValue& value) {
    return std::visit(
        [](const auto& held) -> Json {
            using T = std::decay_t<decltype(held)>;
            if constexpr (std::same_as<T, std::monostate>) {
                return nullptr;
            } else if constexpr (std::same_as<T, DateTime>) {
                return held.ToIso();
            } else if constexpr (std::same_as<T, OtherJson>) {
                // The text came from dump() in FromJson, so it parses again, and a nested value
                // goes back into the saved game as structure and not as a quoted string.
                return Json::parse(held.text);
            } else {
                return held;
            }
        },
        value);
}

SavedValue FromJson(const Json& json) {
    if (json.is_boolean()) return json.get<bool>();
    // Must come before is_number, which is true for integers as well; otherwise 5 would be stored
    // as the double 5.0.
    if (json.is_number_integer()) return json.get<std::int64_t>();
    if (json.is_number()) return json.get<double>();
    if (json.is_null()) return std::monostate();
    if (json.is_string()) {
        const auto text = json.get<std::string>();
        // JSON has no date type, so a string that reads as an ISO date becomes a DateTime, even if
        // SetString stored it. GetString turns it back into text through ToIso.
        if (const std::optional<DateTime> date = DateTime::ParseIso(text)) return *date;
        return text;
    }
    return OtherJson{json.dump()};
}

}  // namespace

SavedGamesGpgs::SavedGamesGpgs(std::shared_ptr<ISocialGpgs> socialGpgs) : socialGpgs(std::move(socialGpgs)) {}

bool SavedGamesGpgs::IsAuthenticated() const {
    // isInitialized comes first, so the plug-in is not asked for permissions before Initialize has
    // succeeded. Both permissions are needed.
    return isInitialized && socialGpgs->HasPermission(GooglePermission::DriveAppFolder) &&
           socialGpgs->HasPermission(GooglePermission::GamesLite);
}

SavedGamesGpgs::IJavaClassBridge& SavedGamesGpgs::SavedGamesJavaClassBridge() {
    if (!androidJavaClass)
        androidJavaClass = std::make_unique<ActualJavaClassBridge>("com.zolibset.ZoSocialGPGS.ZoSavedGamesGPGS");
    return *androidJavaClass;
}

void SavedGamesGpgs::Initialize() {
    if (isInitialized) return;
    SavedGamesJavaClassBridge().CallStatic(InitMethodName);
    const std::shared_ptr<ILocalUser> user = socialGpgs->localUser();
    // isInitialized and the callbacks are set on this path alone. Until the user is authenticated,
    // Save, LoadGameProgress and DeleteGameProgress return without calling the plug-in.
    if (user->authenticated()) {
        CustomDebug::Log("SavedGamesGpgs initialized.");
        isInitialized = true;
        SavedGamesJavaClassBridge().CallStatic(
            SetCallbacksMethodName,
            {ZoAndroidJavaCallback::ProxyCallback(Callback<bool>{this, &SavedGamesGpgs::OnGameProgressSaved},
                                                  onMainThread),
             ZoAndroidJavaCallback::ProxyCallback(
                 Callback<std::string>{this, [this](const std::string& json) { OnJsonGameProgressLoaded(json); }},
                 onMainThread)});
        return;
    }
    CustomDebug::Log("Try authenticate for initialize SavedGamesGpgs");
    // A successful sign-in runs Initialize again from the top, including the init call to the
    // plug-in. After a refusal nothing is retried here, but a later Initialize call may try again.
    user->Authenticate(Callback<bool>{this, [this](bool success) {
                                          if (success) Initialize();
                                      }});
}

void SavedGamesGpgs::SetValue(const std::string& key, SavedValue value, bool shouldSaveImmediately) {
    gameProgress.Set(key, std::move(value));
    // Without the flag the value stays in memory until some later Save, which sends it along with
    // everything else.
    if (shouldSaveImmediately) Save();
}

void SavedGamesGpgs::SetBool(const std::string& key, bool value, bool shouldSaveImmediately) {
    SetValue(key, value, shouldSaveImmediately);
}

void SavedGamesGpgs::SetFloat(const std::string& key, float value, bool shouldSaveImmediately) {
    SetValue(key, value, shouldSaveImmediately);
}

void SavedGamesGpgs::SetDouble(const std::string& key, double value, bool shouldSaveImmediately) {
    SetValue(key, value, shouldSaveImmediately);
}

void SavedGamesGpgs::SetInt(const std::string& key, int value, bool shouldSaveImmediately) {
    SetValue(key, std::int32_t{value}, shouldSaveImmediately);
}

void SavedGamesGpgs::SetDateTime(const std::string& key, DateTime value, bool shouldSaveImmediately) {
    SetValue(key, value, shouldSaveImmediately);
}

void SavedGamesGpgs::SetString(const std::string& key, const std::string& value, bool shouldSaveImmediately) {
    SetValue(key, value, shouldSaveImmediately);
}

bool SavedGamesGpgs::GetBool(const std::string& key, bool defaultValue) const {
    const SavedValue* value = gameProgress.Find(key);
    if (!value) return defaultValue;
    if (const auto* flag = std::get_if<bool>(value)) return *flag;
    if (!IsPlain(*value)) return defaultValue;
    // Any number but zero is true, so 0.5 gives true. A date-time throws InvalidCastError in
    // AsNumber.
    return AsNumber(*value) != 0;
}

float SavedGamesGpgs::GetFloat(const std::string& key, float defaultValue) const {
    const SavedValue* value = gameProgress.Find(key);
    if (!value) return defaultValue;
    if (const auto* real = std::get_if<float>(value)) return *real;
    // A float comes back from JSON as a double: 0.1f is saved as 0.10000000149011612, and the cast
    // gives exactly 0.1f again.
    return IsPlain(*value) ? static_cast<float>(AsNumber(*value)) : defaultValue;
}

double SavedGamesGpgs::GetDouble(const std::string& key, double defaultValue) const {
    const SavedValue* value = gameProgress.Find(key);
    if (!value) return defaultValue;
    return IsPlain(*value) ? AsNumber(*value) : defaultValue;
}

int SavedGamesGpgs::GetInt(const std::string& key, int defaultValue) const {
    const SavedValue* value = gameProgress.Find(key);
    if (!value) return defaultValue;
    // SetInt stores 32 bits, but the same number is 64 bits wide after a load, hence the range
    // check in ToInteger. A fraction is rounded to the nearest whole number, 2.5 to 2 and 3.5 to
    // 4.
    return IsPlain(*value) ? ToInteger<std::int32_t>(*value) : defaultValue;
}

DateTime SavedGamesGpgs::GetDateTime(const std::string& key, DateTime defaultValue) const {
    const SavedValue* value = gameProgress.Find(key);
    if (!value) return defaultValue;
    if (const auto* date = std::get_if<DateTime>(value)) return *date;
    // A number or bool under the key throws, while null, text that is no date and nested JSON give
    // the default.
    if (IsPlain(*value)) throw InvalidCastError("Invalid cast to a date-time.");
    return defaultValue;
}

std::optional<std::string> SavedGamesGpgs::GetString(const std::string& key,
                                                     std::optional<std::string> defaultValue) const {
    const SavedValue* value = gameProgress.Find(key);
    if (!value) return defaultValue;
    if (const auto* text = std::get_if<std::string>(value)) return *text;
    return IsPlain(*value) ? ToText(*value) : defaultValue;
}

void SavedGamesGpgs::DeleteKey(const std::string& key) {
    // Unlike the setters, a deletion is saved at once, but only if the key was there.
    if (gameProgress.Remove(key)) Save();
}

void SavedGamesGpgs::DeleteAll() {
    if (gameProgress.empty()) return;
    gameProgress.Clear();
    Save();
}

std::string SavedGamesGpgs::ToJson() const {
    Json store = Json::object();
    // The qualified name is needed: inside this method a plain ToJson would find the member, which
    // takes no value.
    for (const auto& [key, value] : gameProgress) store[key] = GooglePlayGameServices::ToJson(value);
    return store.dump();
}

void SavedGamesGpgs::Save() {
    // Returns without an error or an event when not authenticated; the values remain in memory for
    // a later Save.
    if (!IsAuthenticated()) return;
    const std::string json = ToJson();
    CustomDebug::Log("Save GameProgress " + json);
    SavedGamesJavaClassBridge().CallStatic(SaveGameProgressMethodName, {json});
}

void SavedGamesGpgs::LoadGameProgress() {
    if (!IsAuthenticated()) return;
    CustomDebug::Log("Load GameProgress");
    SavedGamesJavaClassBridge().CallStatic(LoadGameProgressMethodName);
}

void SavedGamesGpgs::DeleteGameProgress() {
    if (!IsAuthenticated()) return;
    CustomDebug::Log("Delete GameProgress");
    // Removes the cloud's copy only. The memory store keeps its values, so a later Save would
    // write them again; DeleteAll is the call that empties the store.
    SavedGamesJavaClassBridge().CallStatic(DeleteGameProgressMethodName);
}

void SavedGamesGpgs::OnGameProgressSaved(bool success) {
    CustomDebug::Log(std::string("Gpgs: game progress saved ") + (success ? "True" : "False"));
    if (!success) {
        isLoaded = false;
        LoadGameProgress();  // The cloud's copy replaces what was not saved.
    }
    OnProgressSaved.Raise(success);
}

void SavedGamesGpgs::OnJsonGameProgressLoaded(const std::string& json) {
    CustomDebug::Log("Gpgs: json game progress loaded " + json);
    isLoaded = false;
    // Empty text becomes JSON null, which clears the store. Text that fails to parse becomes a
    // discarded value, which is neither null nor an object, so the store is kept. Both cases raise
    // false; an object replaces the store and raises true.
    const Json parsed = json.empty() ? Json() : Json::parse(json, nullptr, false);
    if (parsed.is_null()) gameProgress.Clear();                   // No saved game, or one that holds nothing.
    if (!parsed.is_object()) return OnProgressLoad.Raise(false);  // Text that is no store leaves the one we have.
    gameProgress.Clear();
    for (const auto& [key, value] : parsed.items()) gameProgress.Set(key, FromJson(value));
    OnProgressLoad.Raise(true);
    isLoaded = true;
}

}  // namespace Modules::General::GooglePlayGameServices
