#pragma once

#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/core/ordered_map.h"

namespace Engine {

/// A JSON value whose objects keep their order. The `As...` readers throw `FormatError` for another kind.
class DataValue {
public:
    using List = std::vector<DataValue>;
    using Map = OrderedMap<std::string, DataValue>;

    DataValue() = default;
    DataValue(std::nullptr_t) {}
    template <std::same_as<bool> Bool>
    DataValue(Bool flag) : value(flag) {}
    template <std::integral Integer>
    requires(!std::same_as<Integer, bool>) DataValue(Integer number) : value(static_cast<std::int64_t>(number)) {}
    DataValue(float number);  ///< Keeps the float's shortest decimal form: 0.1f is written "0.1".
    DataValue(double number) : value(number) {}
    DataValue(const char* text) : value(std::string(text)) {}
    DataValue(std::string_view text) : value(std::string(text)) {}
    DataValue(std::string text) : value(std::move(text)) {}
    DataValue(List list) : value(std::move(list)) {}
    DataValue(Map map) : value(std::move(map)) {}

    /// Throws `FormatError` for malformed text.
    static DataValue Parse(std::string_view json);
    /// On one line, unless `indent` is given.
    std::string Dump(int indent = -1) const;

    bool IsNull() const { return std::holds_alternative<std::monostate>(value); }
    bool IsBool() const { return std::holds_alternative<bool>(value); }
    bool IsInteger() const { return std::holds_alternative<std::int64_t>(value); }
    bool IsFloating() const { return std::holds_alternative<double>(value); }
    bool IsNumber() const { return IsInteger() || IsFloating(); }
    bool IsText() const { return std::holds_alternative<std::string>(value); }
    bool IsList() const { return std::holds_alternative<List>(value); }
    bool IsMap() const { return std::holds_alternative<Map>(value); }

    bool AsBool() const;
    std::int64_t AsInteger() const;
    double AsDouble() const;  ///< Of any number.
    float AsFloat() const { return static_cast<float>(AsDouble()); }
    const std::string& AsText() const;
    const List& AsList() const;
    const Map& AsMap() const;
    List& AsList() { return const_cast<List&>(std::as_const(*this).AsList()); }
    Map& AsMap() { return const_cast<Map&>(std::as_const(*this).AsMap()); }

    /// A member of an object; null when it is absent or this is no object.
    const DataValue* Find(const std::string& key) const { return IsMap() ? AsMap().Find(key) : nullptr; }

    bool operator==(const DataValue& other) const;

private:
    std::variant<std::monostate, bool, std::int64_t, double, std::string, List, Map> value;
};

}  // namespace Engine
