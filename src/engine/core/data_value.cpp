/*
 * Converts between `DataValue` and JSON text, with the library's ordered JSON tree as the step
 * between, so members keep their order both ways. `Parse` goes through `FromJson` and `Dump`
 * through `ToJson`, each of which walks the tree recursively. The typed readers share `Expect`,
 * which returns a reference into the value itself or throws.
 */
#include "engine/core/data_value.h"

#include <charconv>
#include <nlohmann/json.hpp>

namespace Engine {
namespace {

using Json = nlohmann::ordered_json;

constexpr int maxDepth = 200;

template <class T, class Variant>
const T& Expect(const Variant& value, const char* kind) {
    if (const T* held = std::get_if<T>(&value)) return *held;
    throw FormatError(std::string("expected ") + kind);
}

DataValue FromJson(const Json& json, int depth) {
    // Bounds the recursion. The root has depth 0, so a value inside 200 nested lists still passes
    // and one inside 201 throws.
    if (depth > maxDepth) throw FormatError("the data is nested too deeply");
    if (json.is_boolean()) return json.get<bool>();
    // Must come before the integer test, which is also true for unsigned numbers.
    // 9223372036854775808 is one too large for `int64_t` and becomes a double instead of wrapping
    // to a negative number.
    if (json.is_number_unsigned() && json.get<std::uint64_t>() > INT64_MAX) return json.get<double>();
    if (json.is_number_integer()) return json.get<std::int64_t>();
    if (json.is_number()) return json.get<double>();
    if (json.is_string()) return json.get<std::string>();
    if (json.is_array()) {
        DataValue::List list;
        for (const Json& item : json) list.push_back(FromJson(item, depth + 1));
        return list;
    }
    if (!json.is_object()) return nullptr;
    DataValue::Map map;
    for (const auto& member : json.items()) map.Set(member.key(), FromJson(member.value(), depth + 1));
    return map;
}

Json ToJson(const DataValue& value) {
    if (value.IsBool()) return value.AsBool();
    if (value.IsInteger()) return value.AsInteger();
    if (value.IsFloating()) return value.AsDouble();
    if (value.IsText()) return value.AsText();
    if (value.IsList()) {
        // Made an array explicitly, so that an empty list is written as [] and not as null. The
        // object below is made the same way for {}.
        Json list = Json::array();
        for (const DataValue& item : value.AsList()) list.push_back(ToJson(item));
        return list;
    }
    if (!value.IsMap()) return nullptr;
    Json map = Json::object();
    for (const auto& [key, member] : value.AsMap()) map[key] = ToJson(member);
    return map;
}

}  // namespace

// Goes through the shortest text that identifies the float. Widening 0.1f directly would give
// about 0.100000001490116, while reading "0.1" back as a double gives the double nearest to 0.1.
DataValue::DataValue(float number) {
    std::array<char, 32> text{};
    const char* end = std::to_chars(text.begin(), text.end(), number).ptr;
    double widened = number;
    std::from_chars(text.data(), end, widened);
    value = widened;
}

DataValue DataValue::Parse(std::string_view json) {
    try {
        return FromJson(Json::parse(json), 0);
    } catch (const Json::exception& error) {
        const std::string_view message = error.what();
        // Drops everything up to the first space. Without a space, `npos + 1` wraps to 0 and the
        // whole message is kept.
        throw FormatError(std::string(message.substr(message.find(' ') + 1)));  // Without the library's error code.
    }
}

std::string DataValue::Dump(int indent) const {
    // Invalid UTF-8 is written as the replacement character; the library's default would throw.
    return ToJson(*this).dump(indent, ' ', false, Json::error_handler_t::replace);
}

bool DataValue::AsBool() const {
    return Expect<bool>(value, "true or false");
}

std::int64_t DataValue::AsInteger() const {
    return Expect<std::int64_t>(value, "a whole number");
}

double DataValue::AsDouble() const {
    // Whole numbers are accepted too, but beyond 2^53 the result may be rounded.
    return IsInteger() ? static_cast<double>(AsInteger()) : Expect<double>(value, "a number");
}

const std::string& DataValue::AsText() const {
    return Expect<std::string>(value, "a text");
}

const DataValue::List& DataValue::AsList() const {
    return Expect<List>(value, "a list");
}

const DataValue::Map& DataValue::AsMap() const {
    return Expect<Map>(value, "an object");
}

bool DataValue::operator==(const DataValue& other) const {
    // The variant compares the kind first, so the integer 1 and the floating 1.0 are not equal.
    return value == other.value;
}

}  // namespace Engine
