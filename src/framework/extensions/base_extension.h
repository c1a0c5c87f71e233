#pragma once

#include "engine/engine.h"

/// Versions and enumerations.
namespace Modules::General::BaseExtension {

/// A dotted version; the parts that it does not state are -1.
struct Version {
    auto operator<=>(const Version&) const = default;

    int major = 0;
    int minor = 0;
    int build = -1;
    int revision = -1;
};

/// Reads two to four non-negative integers apart by dots; anything else is a format error.
Version ToVersion(std::string_view text);

/// In ascending order as unsigned numbers, so negative values come last.
template <NamedEnum T>
std::vector<T> GetEnumValues() {
    std::vector<T> values = EnumValues<T>();
    std::ranges::stable_sort(values, {}, [](T value) { return static_cast<std::uint64_t>(value); });
    return values;
}

}  // namespace Modules::General::BaseExtension

/// Tests for an absent object.
namespace Modules::General::ObjectExtension {

/// True for a destroyed object too.
template <class Pointer>
bool IsNull(const Pointer& obj) {
    return !obj;
}

}  // namespace Modules::General::ObjectExtension
