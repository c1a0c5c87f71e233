#pragma once

#include "framework/persistence/stored_json.h"
#include "framework/serialization/json.h"

namespace Modules::General {

/// Typed access to the preference store, on any thread. Only deletions and `isSaveImmediately` write to disk at once.
class CustomPlayerPrefs {
public:
    static constexpr std::string_view DOUBLE_FORMAT_SPECIFIER = "{:.17G}";
    static constexpr std::string_view DEFAULT_STRING = "";
    static constexpr DateTime DEFAULT_DATE_TIME{};
    static constexpr int DEFAULT_INT_VALUE = 0;
    static constexpr int BOOL_TRUE_INT_VALUE = 1;
    static constexpr int BOOL_FALSE_INT_VALUE = 0;
    static constexpr float DEFAULT_FLOAT_VALUE = 0;
    static constexpr double DEFAULT_DOUBLE_VALUE = 0;

    static void SetInt(std::string_view key, int value, bool isSaveImmediately = false);
    static void SetFloat(std::string_view key, float value, bool isSaveImmediately = false);
    static void SetString(std::string_view key, std::string_view value, bool isSaveImmediately = false);
    static void SetBool(std::string_view key, bool value, bool isSaveImmediately = false);
    static void SetDouble(std::string_view key, double value, bool isSaveImmediately = false);
    /// As the decimal text of 64 bits: the ticks, with the kind in the top two; a local time is stored in UTC.
    static void SetDateTime(std::string_view key, DateTime value, bool isSaveImmediately = false);

    template <class T>
    static void SetObjectValue(std::string_view key, const T& value, bool saveImmediately = false) {
        SetString(key, StoredJson::Write(value), saveImmediately);
    }

    // An absent key gives the default, and so does the text of a double or a date-time that does not parse.
    static int GetInt(std::string_view key, int defaultValue = DEFAULT_INT_VALUE);
    static float GetFloat(std::string_view key, float defaultValue = DEFAULT_FLOAT_VALUE);
    static std::string GetString(std::string_view key, std::string_view defaultValue = DEFAULT_STRING);
    static bool GetBool(std::string_view key, bool defaultValue = false);
    static double GetDouble(std::string_view key, double defaultValue = DEFAULT_DOUBLE_VALUE);
    static DateTime GetDateTime(std::string_view key, DateTime defaultValue = DEFAULT_DATE_TIME);

    /// Text that the strict reader rejects gets a second try with the forgiving one, and is an empty `T` if broken.
    template <class T>
    static T GetObjectValue(std::string_view key, T defaultValue = {}) {
        const std::string text = GetString(key);
        if (text.empty()) return defaultValue;
        try {
            return StoredJson::Read<T>(text);
        } catch (const Error&) {
            return Json::Deserialize<T>(text).value_or(T{});
        }
    }

    static bool HasKey(std::string_view key);
    static void DeleteKey(std::string_view key);
    static void DeleteAll();
    static void Save();
};

}  // namespace Modules::General
