#pragma once

#include <map>
#include <optional>
#include <string>

#include "engine/core/runtime.h"

namespace Engine {

/// A language that has string tables.
struct Locale {
    std::string code;  ///< The name of its folder, such as "en".
    std::string name;
};

/// The string tables of "Texts/<language>/", and the selected language. Use it through `Texts()`.
class Localization {
public:
    static constexpr const char* fallbackCode = "en";
    static constexpr const char* defaultTable = "Game";

    Localization();

    /// Sorted by code.
    const std::vector<Locale>& Locales() const { return locales; }
    const std::string& SelectedCode() const { return selectedCode; }
    /// Takes "de", "de-AT" or "de_AT.UTF-8". False, with no change, for a language without tables.
    bool Select(std::string_view code);

    /// In the selected language, or else in the fallback language.
    std::optional<std::string> Find(const std::string& key, const std::string& table = defaultTable) const;

    Event<> LocaleChanged;

private:
    void ReadFile(const std::string& code, const std::string& path);

    std::vector<Locale> locales;
    std::string selectedCode = fallbackCode;
    std::map<std::array<std::string, 3>, std::string> entries;  ///< By language, table and key.
};

inline Localization& Texts() {
    return Slot<Localization>();
}

}  // namespace Engine
