#pragma once

#include "engine/engine.h"

namespace Modules::General {

/// JSON between its text and a C++ value. A number keeps its word, since only the target type says how to read it.
struct JsonNode {
    enum class Kind { Null, Boolean, Number, String, Array, Object };

    static JsonNode Boolean(bool value) { return {Kind::Boolean, value ? "true" : "false"}; }
    static JsonNode String(std::string value) { return {Kind::String, std::move(value)}; }
    template <class T>
    static JsonNode Number(T value) {
        std::string word = fmt::format("{}", value);
        std::ranges::replace(word, 'e', 'E');
        return {Kind::Number, std::move(word)};
    }

    static JsonNode FromData(const DataValue& data);

    /// Untyped: a number with a point is a 32-bit float, any other an integer if it fits 64 bits, else a double.
    DataValue ToData() const;

    bool IsNull() const { return kind == Kind::Null; }
    void AddMember(JsonNode key, JsonNode value);

    Kind kind = Kind::Null;
    std::string text;             ///< A string's content, or the word of a number or boolean.
    std::vector<JsonNode> keys;   ///< An object's keys, which need not be strings.
    std::vector<JsonNode> items;  ///< An array's elements, or an object's values.
};

}  // namespace Modules::General
