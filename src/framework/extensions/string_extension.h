#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// Small operations on texts. Numbers are read the same way in every locale.
namespace Modules::General::StringExtension {

inline constexpr char UNDERSCORE_SYMBOL = '_';
inline constexpr size_t STANDARD_VARIABLE_NAME_MAX_WORDS_COUNT = 5;
inline constexpr char ASCII_NL = '\n';
inline constexpr char ASCII_WS = ' ';

/// Shortens every run of more than three digits: 1234 gives 1.2k, 1234567 gives 1.2M. Never rounds up.
std::string GetShortNumberForm(std::string s);

std::string RemoveChars(std::string s, char removeChar);
std::string RemoveCharsNewline(std::string s);
/// Removes spaces only.
std::string RemoveCharsWhiteSpace(std::string s);
/// Removes the characters below the space, but for newlines.
std::string RemoveCharsControl(std::string s);

/// Touches the ASCII letters only.
std::string LowerCase(std::string s);
std::string PascalToSnakeCase(std::string_view s);
std::string ReplaceLastOccurrence(std::string source, std::string_view find, std::string_view replace);

/// The parts between any of the separator characters, empty ones included.
std::vector<std::string> Split(std::string_view s, std::string_view separators);

/// The number that the whole text spells, white space around it aside. For the sized integers, float and double.
template <class Number>
std::optional<Number> TryParse(std::string_view str);

float ParseFloat(std::string_view str, float defaultValue = 0);
int ParseInt(std::string_view str, int defaultValue = 0);
uint16_t ParseUShort(std::string_view str, uint16_t defaultValue = 0);

inline bool IsNullOrEmpty(std::string_view s) {
    return s.empty();
}

template <std::same_as<std::string> Text>
bool IsNullOrEmpty(const std::optional<Text>& s) {
    return !s || s->empty();
}

/// The index of the first, or the last, character that satisfies the predicate; -1 when none does.
int IndexOf(std::string_view s, const std::function<bool(char)>& predicate);
int LastIndexOf(std::string_view s, const std::function<bool(char)>& predicate);

}  // namespace Modules::General::StringExtension
