#pragma once

#include "engine/engine.h"
#include "framework/extensions/string_extension.h"

namespace Kestro::Services {

/// The value's name in lower case, as keys and analytics spell it.
template <NamedEnum Enum>
std::string LowerCaseName(Enum value) {
    std::string name = EnumName(value);
    for (char& letter : name) {
        if (letter >= 'A' && letter <= 'Z') letter = static_cast<char>(letter - 'A' + 'a');
    }
    return name;
}

/// Nothing unless `text` is the name or the decimal number of one of the values.
template <NamedEnum Enum>
std::optional<Enum> ParseNameOrNumber(std::string_view text) {
    const std::optional<int> number = Modules::General::StringExtension::TryParse<int>(text);
    return number ? ParseEnum<Enum>(EnumName(static_cast<Enum>(*number))) : ParseEnum<Enum>(text);
}

/// The same, but an `ArgumentError` for any other text.
template <NamedEnum Enum>
Enum RequireEnum(std::string_view text) {
    if (const std::optional<Enum> value = ParseNameOrNumber<Enum>(text)) return *value;
    throw ArgumentError(fmt::format("Requested value '{}' was not found in {}.", text, TypeName<Enum>()));
}

}  // namespace Kestro::Services
