#pragma once

#include "framework/serialization/json_mapping.h"
#include "framework/serialization/json_parser.h"

/// The framework's own JSON codec: compact ASCII out, and a forgiving reader that gives nothing for broken text.
namespace Modules::General::Json {

template <class T>
std::string Serialize(const T& value) {
    return JSONSerializer::Serialize(JsonMapping::Write(value));
}

/// Untyped; null for broken text.
inline DataValue Deserialize(std::string_view text) {
    return JSONParser::Parse(text).ToData();
}

/// Nothing for null or broken text; a value of another type is an invalid operation.
template <class T>
std::optional<T> Deserialize(std::string_view text) {
    const JsonNode node = JSONParser::Parse(text);
    if (node.IsNull()) return std::nullopt;
    T value{};
    if (!JsonMapping::Read(node, value)) throw InvalidOperationError("The JSON value is no " + TypeName<T>() + ".");
    return value;
}

/// A target type as a value, for code that learns it only at run time.
struct Type {
    template <class T>
    static Type Of() {
        return {TypeName<T>(), [](const std::any& value) { return Serialize(std::any_cast<const T&>(value)); },
                [](std::string_view text) {
                    const std::optional<T> value = Deserialize<T>(text);
                    return value ? std::any(*value) : std::any();
                }};
    }

    std::string name;
    std::string (*serialize)(const std::any& value) = nullptr;
    std::any (*deserialize)(std::string_view text) = nullptr;
};

inline std::any Deserialize(std::string_view text, const Type& type) {
    return type.deserialize(text);
}

}  // namespace Modules::General::Json

/// The same codec under its longer names.
namespace Modules::General::JsonConvert {

template <class T>
std::string SerializeObject(const T& value) {
    return Json::Serialize(value);
}

template <class T>
std::optional<T> DeserializeObject(std::string_view text) {
    return Json::Deserialize<T>(text);
}

inline std::any DeserializeObject(std::string_view text, const Json::Type& type) {
    return Json::Deserialize(text, type);
}

}  // namespace Modules::General::JsonConvert
