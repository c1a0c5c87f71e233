#pragma once

#include "framework/serialization/json_node.h"

namespace Modules::General {

/// Writes JSON as ASCII text with no white space.
class JSONSerializer {
public:
    /// The characters with a short escape, and the letter that stands for each.
    static constexpr std::string_view escapedCharacters = "\"\\\b\f\n\r\t";
    static constexpr std::string_view escapeLetters = "\"\\bfnrt";

    /// Makes the next `Serialize`, and only that one, write enumerations by name.
    static bool& SerializeEnumAsString();

    static std::string Serialize(const JsonNode& node);

private:
    void Write(const JsonNode& node);
    void WriteItems(const JsonNode& node, char opening, char closing);
    void WriteCharacter(char32_t code);

    std::string builder;
};

}  // namespace Modules::General
