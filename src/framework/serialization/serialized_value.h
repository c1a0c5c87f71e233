#pragma once

#include <any>

#include "engine/engine.h"

namespace Modules::General::Serialization {

enum class SerializedType {
    Boolean = 1,
    Integer,
    Float,
    String,
    ObjectReference,
    Vector2,
    Vector3,
    Vector4,
    Rect,
    AnimationCurve,
    Bounds,
    Gradient,
    Quaternion,
    Generic
};
ENUM_NAMES(SerializedType, Boolean, Integer, Float, String, ObjectReference, Vector2, Vector3, Vector4, Rect,
           AnimationCurve, Bounds, Gradient, Quaternion, Generic);

/// One named value of a few simple types, in a form that content can hold.
class SerializedValue {
public:
    SerializedValue() = default;
    SerializedValue(const std::any& value, std::string name);
    SerializedValue(const std::type_info& type, std::string name);

    /// Takes bool, int, float, string, `Ref<Object>` and the 2- and 3-vectors; any other is a `KeyNotFoundError`.
    void SetParameterType(const std::type_info& type);

    /// The member that `parameterType` names; empty for a kind that has none.
    std::any Value() const;
    void SetValue(const std::any& value);

    bool boolValue = false;
    int intValue = 0;
    float floatValue = 0;
    std::string stringValue;
    Ref<Object> objectValue;
    Vector2 vector2Value;
    Vector3 vector3Value;
    SerializedType parameterType{};
    std::string parameterName;

    AUTHORED_RECORD(SerializedValue, boolValue, intValue, floatValue, stringValue, objectValue, vector2Value,
                    vector3Value, parameterType, parameterName);
};

}  // namespace Modules::General::Serialization
