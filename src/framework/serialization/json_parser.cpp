/*
 * Reads JSON by recursive descent over a view that shrinks from the front as tokens and words are
 * taken. `NextToken` classifies what comes next, `ParseByToken` picks the method for it, and
 * objects and arrays come back through `ParseNested`, which limits the depth. Broken structure
 * does not throw: the method returns a null node and its caller carries on with what is left of
 * the text.
 */
#include "framework/serialization/json_parser.h"

#include <charconv>

#include "engine/ui/text/utf8.h"
#include "framework/serialization/json_serializer.h"

namespace Modules::General {
namespace {

constexpr std::string_view WORD_BREAK = "{}[],:\" \t\n\v\f\r";
// Skips the seven structural marks at the front of `WORD_BREAK`, so those must stay first and the
// white space last.
constexpr std::string_view whiteSpace = WORD_BREAK.substr(7);
constexpr int maxDepth = 200;  // Keeps damaged text from overflowing the stack.

bool IsHighSurrogate(char32_t unit) {
    return unit >= 0xD800 && unit < 0xDC00;
}

}  // namespace

/// Takes the token off the text, but leaves a number's word.
JSONParser::TOKEN JSONParser::NextToken() {
    // If only white space is left the search gives `npos`, which `min` turns into the whole
    // length.
    rest.remove_prefix(std::min(rest.find_first_not_of(whiteSpace), rest.size()));
    if (rest.empty()) return TOKEN::NONE;

    constexpr std::string_view marks = "{}[]:,\"";  // In the order of their tokens.
    if (const size_t mark = marks.find(rest.front()); mark != std::string_view::npos) {
        rest.remove_prefix(1);
        // The position plus one is the token's value: '{' at 0 gives `CURLY_OPEN`, 1, and '"' at 6
        // gives `STRING`, 7.
        return static_cast<TOKEN>(mark + 1);
    }
    if (rest.front() == '-' || (rest.front() >= '0' && rest.front() <= '9')) return TOKEN::NUMBER;

    const std::string_view word = NextWord();
    if (word == "true") return TOKEN::TRUE;
    if (word == "false") return TOKEN::FALSE;
    return word == "null" ? TOKEN::NULL_WORD : TOKEN::NONE;
}

std::string_view JSONParser::NextWord() {
    const std::string_view word = rest.substr(0, rest.find_first_of(WORD_BREAK));
    rest.remove_prefix(word.size());
    return word;
}

JsonNode JSONParser::ParseByToken(TOKEN token) {
    if (token == TOKEN::STRING) return JsonNode::String(ParseString());
    // The word is stored unchecked; whether it is a valid number shows only when a target type
    // parses it.
    if (token == TOKEN::NUMBER) return {JsonNode::Kind::Number, std::string(NextWord())};
    if (token == TOKEN::TRUE || token == TOKEN::FALSE) return JsonNode::Boolean(token == TOKEN::TRUE);
    if (token == TOKEN::CURLY_OPEN || token == TOKEN::SQUARED_OPEN) return ParseNested(token);
    // Reached for the word null, but also for the end of the text, an unknown word or a misplaced
    // mark.
    return {};
}

JsonNode JSONParser::ParseNested(TOKEN opening) {
    if (depth == maxDepth) {
        // Dropping the remaining text makes each enclosing loop meet the end and return null too,
        // so 201 nested arrays give one null.
        rest = {};
        return {};
    }
    ++depth;
    JsonNode node = opening == TOKEN::CURLY_OPEN ? ParseObject() : ParseArray();
    --depth;
    return node;
}

JsonNode JSONParser::ParseObject() {
    JsonNode object{JsonNode::Kind::Object};
    for (TOKEN token = NextToken(); token != TOKEN::CURLY_CLOSE; token = NextToken()) {
        // Commas are skipped wherever a key could start, so {"a":1,} reads as one member.
        if (token == TOKEN::COMMA) continue;
        JsonNode key = ParseByToken(token);
        // The end of the text gives a null key, which also ends this loop.
        if (key.IsNull() || NextToken() != TOKEN::COLON) return {};
        object.AddMember(std::move(key), ParseValue());
    }
    return object;
}

JsonNode JSONParser::ParseArray() {
    JsonNode array{JsonNode::Kind::Array};
    for (TOKEN token = NextToken(); token != TOKEN::SQUARED_CLOSE; token = NextToken()) {
        // Without this check, text that ends before the bracket would add null elements forever.
        if (token == TOKEN::NONE) return {};
        if (token != TOKEN::COMMA) array.items.push_back(ParseByToken(token));
    }
    return array;
}

std::string JSONParser::ParseString() {
    std::string text;
    while (!rest.empty()) {
        const char letter = rest.front();
        rest.remove_prefix(1);
        if (letter == '"') break;
        // Copying byte by byte keeps UTF-8 intact, since no byte of a longer sequence equals a
        // quote or backslash. Text that ends without a closing quote gives what was read so far.
        text += letter == '\\' ? ParseEscape() : std::string(1, letter);
    }
    return text;
}

std::string JSONParser::ParseEscape() {
    if (rest.empty()) return {};
    const char letter = rest.front();
    rest.remove_prefix(1);
    if (letter == '/') return "/";
    if (const size_t escape = JSONSerializer::escapeLetters.find(letter); escape != std::string_view::npos) {
        return {JSONSerializer::escapedCharacters[escape]};
    }
    // An unknown escape vanishes together with its letter.
    if (letter != 'u') return {};

    char32_t code = ParseHexUnit();
    if (IsHighSurrogate(code) && rest.starts_with("\\u")) {
        rest.remove_prefix(2);
        // Joins a surrogate pair, ten bits from each half: d83d and de00 give 0x10000 + 0xF400 +
        // 0x200 = 0x1F600.
        code = 0x10000 + ((code & 0x3FF) << 10) + (ParseHexUnit() & 0x3FF);
    }
    return EncodeUtf8(std::u32string(1, code));
}

char32_t JSONParser::ParseHexUnit() {
    uint16_t unit = 0xFFFD;  // The replacement character, unless there are digits.
    const std::string_view digits = rest.substr(0, 4);
    // Takes up to four hexadecimal digits and removes only those it used, so "41" before a quote
    // gives 0x41. Without digits `from_chars` leaves `unit` unchanged.
    rest.remove_prefix(std::from_chars(digits.data(), digits.data() + digits.size(), unit, 16).ptr - digits.data());
    return unit;
}

}  // namespace Modules::General
