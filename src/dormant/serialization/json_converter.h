#pragma once

#include <any>

#include "engine/engine.h"

namespace Modules::Arbel::Serialization {

/// Gives values of some types a form of their own.
class JsonConverter {
public:
    virtual ~JsonConverter() = default;

    virtual bool CanConvert(const std::type_info& type) const = 0;
    /// An empty `value` is written as null.
    virtual DataValue WriteJson(const std::any& value) const = 0;
    /// Null gives a value of zeros.
    virtual std::any ReadJson(const DataValue& data, const std::type_info& type) const = 0;
};

/// Float and byte colours, both as {"a", "r", "g", "b"} from 0 to 1.
class ColorConverter : public JsonConverter {
public:
    bool CanConvert(const std::type_info& type) const override;
    DataValue WriteJson(const std::any& value) const override;
    std::any ReadJson(const DataValue& data, const std::type_info& type) const override;
};

/// Vectors as {"x", "y", "z", "w"}, as far as they go. Not among the default converters.
class VectorConverter : public JsonConverter {
public:
    VectorConverter() = default;
    VectorConverter(bool enableVector2, bool enableVector3, bool enableVector4)
        : EnableVector2(enableVector2), EnableVector3(enableVector3), EnableVector4(enableVector4) {}

    bool CanConvert(const std::type_info& type) const override;
    DataValue WriteJson(const std::any& value) const override;
    std::any ReadJson(const DataValue& data, const std::type_info& type) const override;

    bool EnableVector2 = true;
    bool EnableVector3 = true;
    bool EnableVector4 = true;
};

struct JsonSerializerSettings {
    /// The first that takes the type, or null.
    const JsonConverter* ConverterFor(const std::type_info& type) const;

    std::vector<std::shared_ptr<JsonConverter>> Converters;
};

}  // namespace Modules::Arbel::Serialization
