#pragma once

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// Gives an enumeration its names, for data and messages. Place it after the enumeration, in its namespace (after the
/// class, for a nested one): `ENUM_NAMES(Side, Left, Right);`
#define ENUM_NAMES(Enum, ...)                                                                  \
    [[maybe_unused]] inline const ::Engine::EnumTable& DescribeEnum(Enum) {                    \
        using enum Enum;                                                                       \
        static const auto table = ::Engine::EnumTable::Of(#Enum, #__VA_ARGS__, {__VA_ARGS__}); \
        return table;                                                                          \
    }                                                                                          \
    static_assert(true)

namespace Engine {

/// Splits "a, b, c", as a macro's arguments read.
std::vector<std::string_view> SplitNames(std::string_view names);

/// The names and values of one enumeration, in declared order.
struct EnumTable {
    template <class Enum>
    static EnumTable Of(std::string_view typeName, std::string_view names, std::initializer_list<Enum> values) {
        EnumTable table{typeName, SplitNames(names), {}};
        for (Enum value : values) table.values.push_back(static_cast<std::int64_t>(value));
        return table;
    }

    /// The number as text when the value has no name.
    std::string NameOf(std::int64_t value) const;
    std::optional<std::int64_t> ValueOf(std::string_view name) const;

    std::string_view typeName;
    std::vector<std::string_view> names;
    std::vector<std::int64_t> values;
};

template <class T>
concept NamedEnum = std::is_enum_v<T> && requires(T value) {
    DescribeEnum(value);
};

template <NamedEnum Enum>
std::string EnumName(Enum value) {
    return DescribeEnum(value).NameOf(static_cast<std::int64_t>(value));
}

template <NamedEnum Enum>
std::optional<Enum> ParseEnum(std::string_view name) {
    const std::optional<std::int64_t> value = DescribeEnum(Enum{}).ValueOf(name);
    return value ? std::optional(static_cast<Enum>(*value)) : std::nullopt;
}

template <NamedEnum Enum>
std::vector<Enum> EnumValues() {
    std::vector<Enum> values;
    for (std::int64_t value : DescribeEnum(Enum{}).values) values.push_back(static_cast<Enum>(value));
    return values;
}

}  // namespace Engine
