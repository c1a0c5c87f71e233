/*
 * Shortens, filters, splits and parses text without depending on the user's locale. Functions that
 * take a std::string by value edit that copy and return it, so a caller must use the result.
 * Parsing runs through TryParse, which yields nothing on failure; the Parse functions put a
 * default in its place.
 */
#include "framework/extensions/string_extension.h"

#include <algorithm>
#include <charconv>
#include <locale>

namespace Modules::General::StringExtension {
namespace {

constexpr std::string_view Digits = "0123456789";
constexpr std::string_view WhiteSpace = " \t\n\v\f\r";

// Cuts digits off without rounding, and adds one decimal only while at most two whole digits
// remain and that decimal is not 0: 12345 gives 12.3k, 12034 gives 12k, 123456 gives 123k and
// 1234567890 gives 1234M.
std::string ShortenDigits(const std::string& run) {
    if (run.size() <= 3) return run;
    const bool millions = run.size() > 6;
    const size_t kept = run.size() - (millions ? 6 : 3);
    std::string text = run.substr(0, kept);
    if (kept <= 2 && run[kept] != '0') text.append({'.', run[kept]});
    return text + (millions ? 'M' : 'k');
}

std::string_view Trim(std::string_view s) {
    const size_t first = s.find_first_not_of(WhiteSpace);
    if (first == std::string_view::npos) return {};
    return s.substr(first, s.find_last_not_of(WhiteSpace) - first + 1);
}

}  // namespace

std::string GetShortNumberForm(std::string s) {
    // Works from the last run to the first, because a replacement changes the length and would
    // shift the runs after it. In "1500/20000" the 20000 becomes 20k first, then 1500 becomes
    // 1.5k.
    size_t last = s.find_last_of(Digits);
    while (last != std::string::npos) {
        const size_t before = s.find_last_not_of(Digits, last);
        const size_t start = before == std::string::npos ? 0 : before + 1;
        const size_t length = last + 1 - start;
        s.replace(start, length, ShortenDigits(s.substr(start, length)));
        if (start == 0) break;
        last = s.find_last_of(Digits, before);
    }
    return s;
}

std::string RemoveChars(std::string s, char removeChar) {
    std::erase(s, removeChar);
    return s;
}

std::string RemoveCharsNewline(std::string s) {
    return RemoveChars(std::move(s), ASCII_NL);
}

std::string RemoveCharsWhiteSpace(std::string s) {
    return RemoveChars(std::move(s), ASCII_WS);
}

std::string RemoveCharsControl(std::string s) {
    // The parameter is unsigned so that bytes above 127, as in UTF-8, do not turn negative and
    // count as control characters.
    std::erase_if(s, [](unsigned char c) { return c < ASCII_WS && c != ASCII_NL; });
    return s;
}

std::string LowerCase(std::string s) {
    for (char& letter : s) letter = std::tolower(letter, std::locale::classic());
    return s;
}

std::string PascalToSnakeCase(std::string_view s) {
    std::string snake;
    snake.reserve(s.size() + STANDARD_VARIABLE_NAME_MAX_WORDS_COUNT);
    for (char c : s) {
        const bool isUpper = c >= 'A' && c <= 'Z';
        // Each capital after the first character starts a word, so "PlayerID" gives "player_i_d".
        if (isUpper && !snake.empty()) snake += UNDERSCORE_SYMBOL;
        snake += isUpper ? static_cast<char>(c - 'A' + 'a') : c;
    }
    return snake;
}

std::string ReplaceLastOccurrence(std::string source, std::string_view find, std::string_view replace) {
    const size_t position = source.rfind(find);
    // An empty `find` matches at the very end, so `replace` is then appended.
    if (position != std::string::npos) source.replace(position, find.size(), replace);
    return source;
}

std::vector<std::string> Split(std::string_view s, std::string_view separators) {
    std::vector<std::string> parts;
    while (true) {
        const size_t end = s.find_first_of(separators);
        // With no separator left, `end` is npos and the rest is taken whole, so an empty text
        // gives one empty part.
        parts.emplace_back(s.substr(0, end));
        if (end == std::string_view::npos) return parts;
        s.remove_prefix(end + 1);
    }
}

template <class Number>
std::optional<Number> TryParse(std::string_view str) {
    str = Trim(str);
    // from_chars takes no leading plus, so one is removed here; "+-5" keeps its plus and fails
    // rather than reading as -5.
    if (str.starts_with('+') && !str.starts_with("+-")) str.remove_prefix(1);
    Number value{};
    const auto [end, error] = std::from_chars(str.data(), str.data() + str.size(), value);
    // Stopping short of the end rejects "12px"; the error code rejects empty text and values
    // outside the type, such as 300 for uint8_t.
    if (error != std::errc{} || end != str.data() + str.size()) return std::nullopt;
    return value;
}

// The template's body is visible only here, so another number type needs its own line in this list
// before other files can use it.
template std::optional<int8_t> TryParse(std::string_view);
template std::optional<uint8_t> TryParse(std::string_view);
template std::optional<int16_t> TryParse(std::string_view);
template std::optional<uint16_t> TryParse(std::string_view);
template std::optional<int32_t> TryParse(std::string_view);
template std::optional<uint32_t> TryParse(std::string_view);
template std::optional<int64_t> TryParse(std::string_view);
template std::optional<uint64_t> TryParse(std::string_view);
template std::optional<float> TryParse(std::string_view);
template std::optional<double> TryParse(std::string_view);

float ParseFloat(std::string_view str, float defaultValue) {
    return TryParse<float>(str).value_or(defaultValue);
}

int ParseInt(std::string_view str, int defaultValue) {
    return TryParse<int32_t>(str).value_or(defaultValue);
}

uint16_t ParseUShort(std::string_view str, uint16_t defaultValue) {
    return TryParse<uint16_t>(str).value_or(defaultValue);
}

int IndexOf(std::string_view s, const std::function<bool(char)>& predicate) {
    const auto found = std::find_if(s.begin(), s.end(), predicate);
    return found == s.end() ? -1 : static_cast<int>(found - s.begin());
}

int LastIndexOf(std::string_view s, const std::function<bool(char)>& predicate) {
    // The distance from the match to rend is its index plus one, and 0 when nothing matches, which
    // gives -1.
    return static_cast<int>(s.rend() - std::find_if(s.rbegin(), s.rend(), predicate)) - 1;
}

}  // namespace Modules::General::StringExtension
