/*
 * Declares a parser that lives for one call of `Parse` and whose methods share the unread text and
 * the nesting depth.
 */
#pragma once

#include "framework/serialization/json_node.h"

namespace Modules::General {

/// A forgiving reader of JSON text: where the structure breaks, the value being read is null.
class JSONParser {
public:
    // Reads the first value only and ignores any text after it.
    static JsonNode Parse(std::string_view text) { return JSONParser(text).ParseValue(); }

private:
    // The values from `CURLY_OPEN` to `STRING` must keep the order of `marks` in `NextToken`,
    // which computes them from a position.
    enum class TOKEN {
        NONE,
        CURLY_OPEN,
        CURLY_CLOSE,
        SQUARED_OPEN,
        SQUARED_CLOSE,
        COLON,
        COMMA,
        STRING,
        NUMBER,
        TRUE,
        FALSE,
        NULL_WORD
    };

    explicit JSONParser(std::string_view text) : rest(text) {}

    TOKEN NextToken();
    std::string_view NextWord();
    JsonNode ParseValue() { return ParseByToken(NextToken()); }
    JsonNode ParseByToken(TOKEN token);
    JsonNode ParseNested(TOKEN opening);
    JsonNode ParseObject();
    JsonNode ParseArray();
    std::string ParseString();
    std::string ParseEscape();
    char32_t ParseHexUnit();

    // Points into the caller's text, which must live until `Parse` returns; the nodes hold copies.
    std::string_view rest;
    int depth = 0;
};

}  // namespace Modules::General
