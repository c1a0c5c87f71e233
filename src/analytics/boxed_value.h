#pragma once

#include <variant>

#include "engine/engine.h"

namespace Modules::Analytics {

class BoxedValue;
using BoxedList = std::vector<BoxedValue>;
using BoxedMap = OrderedMap<std::string, BoxedValue>;

/// An event's parameter. A number keeps its width, because the providers convert each width differently.
class BoxedValue {
public:
    BoxedValue() = default;
    BoxedValue(std::nullptr_t) {}
    template <std::same_as<bool> Bool>
    BoxedValue(Bool flag) : value(flag) {}
    BoxedValue(std::int32_t number) : value(number) {}
    BoxedValue(std::int64_t number) : value(number) {}
    BoxedValue(float number) : value(number) {}
    BoxedValue(double number) : value(number) {}
    BoxedValue(const char* text) : value(std::string(text)) {}
    BoxedValue(std::string text) : value(std::move(text)) {}
    BoxedValue(const std::optional<std::string>& text) : BoxedValue(text ? BoxedValue(*text) : BoxedValue()) {}
    BoxedValue(DateTime moment) : value(moment) {}
    BoxedValue(BoxedList list) : value(std::move(list)) {}
    BoxedValue(BoxedMap map) : value(std::move(map)) {}

    /// Integers come back 64 bits wide, and other numbers as doubles.
    static BoxedValue FromData(const DataValue& data);
    DataValue ToData() const;

    bool IsNull() const { return std::holds_alternative<std::monostate>(value); }

    /// Null unless the value is exactly a `T`.
    template <class T>
    const T* As() const {
        return std::get_if<T>(&value);
    }

    /// Empty for null; "True" or "False" for a boolean.
    std::string ToString() const;
    std::string HeldTypeName() const;

private:
    std::variant<std::monostate, bool, std::int32_t, std::int64_t, float, double, std::string, DateTime, BoxedList,
                 BoxedMap>
        value;
};

DataValue::Map ToData(const BoxedMap& map);

/// By the framework's JSON codec. Text that is no JSON object gives nothing.
std::string ToJson(const BoxedMap& map);
std::optional<BoxedMap> ParseJsonObject(std::string_view text);

}  // namespace Modules::Analytics
