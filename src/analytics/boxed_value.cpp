/*
 * Converts event parameters between their typed form, the framework's data tree and JSON text.
 * ToData and FromData walk lists and maps recursively, and the JSON functions put the codec on top
 * of them. A round trip keeps the content but not each type: a 32-bit integer returns as 64-bit, a
 * float as a double, and a date as ISO text.
 */
#include "analytics/boxed_value.h"

#include "framework/serialization/json.h"

namespace Modules::Analytics {
namespace {

template <class T>
DataValue HeldToData(const T& held) {
    // The branches are chosen at compile time, so a type added to the variant lands in the last
    // one and must convert to DataValue by itself.
    if constexpr (std::same_as<T, std::monostate>) {
        return {};
    } else if constexpr (std::same_as<T, DateTime>) {
        return held.ToIso();
    } else if constexpr (std::same_as<T, BoxedMap>) {
        return ToData(held);
    } else if constexpr (std::same_as<T, BoxedList>) {
        DataValue::List list;
        for (const BoxedValue& item : held) list.push_back(item.ToData());
        return list;
    } else {
        return held;
    }
}

}  // namespace

BoxedValue BoxedValue::FromData(const DataValue& data) {
    if (data.IsBool()) return data.AsBool();
    if (data.IsInteger()) return data.AsInteger();
    if (data.IsFloating()) return data.AsDouble();
    if (data.IsText()) return data.AsText();
    if (data.IsList()) {
        BoxedList list;
        for (const DataValue& item : data.AsList()) list.push_back(FromData(item));
        return list;
    }
    // Whatever matched none of the kinds above becomes null.
    if (!data.IsMap()) return {};
    BoxedMap map;
    for (const auto& [key, item] : data.AsMap()) map.Set(key, FromData(item));
    return map;
}

DataValue BoxedValue::ToData() const {
    return std::visit([](const auto& held) { return HeldToData(held); }, value);
}

std::string BoxedValue::ToString() const {
    if (IsNull()) return "";
    if (const bool* flag = As<bool>()) return *flag ? "True" : "False";
    // Going through the data form gives dates as ISO text, while integers, lists and maps are
    // dumped.
    const DataValue data = ToData();
    if (data.IsFloating()) return fmt::format("{}", data.AsDouble());
    return data.IsText() ? data.AsText() : data.Dump();
}

std::string BoxedValue::HeldTypeName() const {
    // Indexed by the variant's position, so the names must follow the order of its alternatives.
    static constexpr std::array names{"null",   "bool", "int",      "long", "float",
                                      "double", "text", "DateTime", "list", "map"};
    return names.at(value.index());
}

DataValue::Map ToData(const BoxedMap& map) {
    DataValue::Map data;
    for (const auto& [key, value] : map) data.Set(key, value.ToData());
    return data;
}

std::string ToJson(const BoxedMap& map) {
    return General::Json::Serialize(DataValue(ToData(map)));
}

std::optional<BoxedMap> ParseJsonObject(std::string_view text) {
    const DataValue data = General::Json::Deserialize(text);
    if (!data.IsMap()) return std::nullopt;
    // The dereference relies on the check above: FromData turns a map into a BoxedMap, so As
    // cannot return null here.
    return *BoxedValue::FromData(data).As<BoxedMap>();
}

}  // namespace Modules::Analytics
