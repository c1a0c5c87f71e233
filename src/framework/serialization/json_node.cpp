/*
 * Converts between `JsonNode` and the engine's untyped `DataValue`, walking lists and maps
 * recursively in both directions. Numbers are the one lossy point: a node keeps the word, and only
 * `ToData` has to settle on a type for it.
 */
#include "framework/serialization/json_node.h"

#include "framework/extensions/string_extension.h"

namespace Modules::General {
namespace {

using StringExtension::TryParse;

DataValue UntypedNumber(const std::string& word) {
    // Tried from narrow to wide: "7" gives an integer, "1.5" a float, and "12345678901234567890",
    // too large for 64 signed bits, a double.
    if (const auto integer = TryParse<int64_t>(word)) return *integer;
    if (const auto single = TryParse<float>(word); single && word.find('.') != std::string::npos) return *single;
    if (const auto wide = TryParse<double>(word)) return *wide;
    return 0;
}

}  // namespace

JsonNode JsonNode::FromData(const DataValue& data) {
    if (data.IsNull()) return {};
    if (data.IsBool()) return Boolean(data.AsBool());
    if (data.IsInteger()) return Number(data.AsInteger());
    if (data.IsFloating()) return Number(data.AsDouble());
    if (data.IsText()) return String(data.AsText());

    JsonNode node{data.IsList() ? Kind::Array : Kind::Object};
    if (data.IsList()) {
        for (const DataValue& item : data.AsList()) node.items.push_back(FromData(item));
    } else {
        for (const auto& [key, value] : data.AsMap()) node.AddMember(String(key), FromData(value));
    }
    return node;
}

DataValue JsonNode::ToData() const {
    if (kind == Kind::Null) return {};
    if (kind == Kind::Boolean) return text == "true";
    if (kind == Kind::Number) return UntypedNumber(text);
    if (kind == Kind::String) return text;
    if (kind == Kind::Array) {
        DataValue::List list;
        for (const JsonNode& item : items) list.push_back(item.ToData());
        return list;
    }
    DataValue::Map map;
    // Only a key's text is kept, so the number 1 and the string "1" become the same key.
    for (size_t i = 0; i < keys.size(); ++i) map.Set(keys[i].text, items[i].ToData());
    return map;
}

void JsonNode::AddMember(JsonNode key, JsonNode value) {
    // Both lists grow together, because readers and the serializer pair `keys[i]` with `items[i]`.
    keys.push_back(std::move(key));
    items.push_back(std::move(value));
}

}  // namespace Modules::General
