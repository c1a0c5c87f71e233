#pragma once

#include "framework/serialization/json.h"

namespace Modules::General::Serialization {

/// A value of any type, stored as its JSON text and its type's name.
class JSONSerializedValue {
public:
    /// Lets stored data name `T`. Setting a value of that type does the same.
    template <class T>
    static void RegisterType() {
        Register(Json::Type::Of<T>());
    }

    const std::any& Value() const { return _value; }

    template <class T>
    void SetValue(T value) {
        RegisterType<T>();
        type = TypeName<T>();
        _value = std::move(value);
        OnBeforeSerialize();
    }

    void OnBeforeSerialize();
    /// With no type name the value is a `DataValue`.
    void OnAfterDeserialize();

    static JSONSerializedValue FromData(const DataValue& data);
    DataValue ToData() const { return DataValue::Map{{"json", json}, {"type", type}}; }

private:
    static void Register(Json::Type known);
    Json::Type ValueType() const;

    std::string json;
    std::string type;
    std::any _value;
};

}  // namespace Modules::General::Serialization
