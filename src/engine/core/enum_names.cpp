/*
 * Looks up enumerators by name or by value in two parallel lists, where a shared index ties each
 * name to its value. `SplitNames` cuts the names out of the macro's argument text.
 */
#include "engine/core/enum_names.h"

#include <algorithm>

namespace Engine {

std::vector<std::string_view> SplitNames(std::string_view names) {
    constexpr std::string_view separators = ", ";
    std::vector<std::string_view> result;
    std::size_t start = names.find_first_not_of(separators);
    while (start != std::string_view::npos) {
        const std::size_t end = names.find_first_of(separators, start);
        result.push_back(names.substr(start, end - start));
        // After the last name `end` is `npos`: `substr` has taken the rest, and this search finds
        // nothing, which ends the loop.
        start = names.find_first_not_of(separators, end);
    }
    return result;
}

std::string EnumTable::NameOf(std::int64_t value) const {
    // When two names share a value, the one declared first is returned.
    const auto found = std::ranges::find(values, value);
    return found == values.end() ? std::to_string(value) : std::string(names[found - values.begin()]);
}

std::optional<std::int64_t> EnumTable::ValueOf(std::string_view name) const {
    const auto found = std::ranges::find(names, name);
    return found == names.end() ? std::nullopt : std::optional(values[found - names.begin()]);
}

}  // namespace Engine
