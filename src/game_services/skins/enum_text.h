#pragma once

#include "engine/engine.h"
#include "framework/extensions/string_extension.h"

namespace Kestro::Services {

/// The value's name in lower case, as keys and analytics spell it.
template <NamedEnum Enum>
std::string LowerCaseName(Enum value) {
    return Modules::General::StringExtension::LowerCase(EnumName(value));
}

/// Whether a name holds one of the lower-case `words`, in any case.
inline bool ContainsAnyWord(const std::string& name, std::span<const char* const> words) {
    const std::string lower = Modules::General::StringExtension::LowerCase(name);
    return std::ranges::any_of(words, [&](const char* word) { return lower.find(word) != std::string::npos; });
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
