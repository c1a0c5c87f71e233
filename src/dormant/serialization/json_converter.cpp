/*
 * Converts colours and vectors to small maps with one float per component, and back. The settings
 * pick a converter by asking each in list order; the chosen one receives the value in a `std::any`
 * and finds its exact type by casting. Reading goes by the requested type instead, since the data
 * looks the same for a float colour and a byte colour.
 */
#include "dormant/serialization/json_converter.h"

#include "dormant/errors.h"
#include "engine/math/color32.h"

namespace Modules::Arbel::Serialization {
namespace {

// The position of a name is the component's index in the vector, so the order matters. Four names
// cover the longest type, `Vector4`.
constexpr std::array<const char*, 4> axes{"x", "y", "z", "w"};

// `data` is the whole record, not the member. A null record therefore gives 0 for each component,
// while a record that lacks a member is an error.
float ReadComponent(const DataValue& data, const char* name) {
    if (data.IsNull()) return 0;
    if (const DataValue* member = data.Find(name)) return member->AsFloat();
    throw FormatError(fmt::format("The member '{}' is missing.", name));
}

std::uint8_t ToByte(float component) {
    // The check must come before the narrowing to eight bits: a component of 2 would become 510
    // and wrap to 254.
    if (component < 0 || component > 1) throw FormatError("A byte colour's members lie between 0 and 1.");
    return Mathf::RoundToInt(component * 255);
}

template <class Vector>
DataValue WriteVector(const Vector& vector) {
    DataValue::Map members;
    for (int i = 0; i < Vector::length(); ++i) members.Set(axes[i], vector[i]);
    return members;
}

template <class Vector>
Vector ReadVector(const DataValue& data) {
    Vector vector;
    for (int i = 0; i < Vector::length(); ++i) vector[i] = ReadComponent(data, axes[i]);
    return vector;
}

// Being `[[noreturn]]`, it can end a function that returns a value without a return statement
// after it.
[[noreturn]] void ThrowCannotConvert(const std::type_info& type) {
    throw InvalidCastError("The converter takes no " + TypeName(type));
}

}  // namespace

bool ColorConverter::CanConvert(const std::type_info& type) const {
    return type == typeid(Color) || type == typeid(Color32);
}

DataValue ColorConverter::WriteJson(const std::any& value) const {
    if (!value.has_value()) return nullptr;
    if (const auto* bytes = std::any_cast<Color32>(&value)) {
        // The float colour is wrapped in a new `std::any` and takes the branch below on the second
        // pass. A byte of 51 is written as 0.2, and `ToByte` turns 0.2 * 255 back into 51.
        return WriteJson(Color{bytes->r / 255.f, bytes->g / 255.f, bytes->b / 255.f, bytes->a / 255.f});
    }
    const auto* color = std::any_cast<Color>(&value);
    if (!color) ThrowCannotConvert(value.type());
    return DataValue::Map{{"a", color->a}, {"r", color->r}, {"g", color->g}, {"b", color->b}};
}

std::any ColorConverter::ReadJson(const DataValue& data, const std::type_info& type) const {
    const Color color{ReadComponent(data, "r"), ReadComponent(data, "g"), ReadComponent(data, "b"),
                      ReadComponent(data, "a")};
    if (type != typeid(Color32)) return color;
    return Color32{ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a)};
}

bool VectorConverter::CanConvert(const std::type_info& type) const {
    // The switches act only here. Writing and reading handle all three vector types whatever they
    // say, so turning one off merely keeps `ConverterFor` from choosing this converter.
    return (EnableVector2 && type == typeid(Vector2)) || (EnableVector3 && type == typeid(Vector3)) ||
           (EnableVector4 && type == typeid(Vector4));
}

DataValue VectorConverter::WriteJson(const std::any& value) const {
    if (!value.has_value()) return nullptr;
    if (const auto* vector = std::any_cast<Vector2>(&value)) return WriteVector(*vector);
    if (const auto* vector = std::any_cast<Vector3>(&value)) return WriteVector(*vector);
    if (const auto* vector = std::any_cast<Vector4>(&value)) return WriteVector(*vector);
    ThrowCannotConvert(value.type());
}

std::any VectorConverter::ReadJson(const DataValue& data, const std::type_info& type) const {
    if (type == typeid(Vector2)) return ReadVector<Vector2>(data);
    if (type == typeid(Vector3)) return ReadVector<Vector3>(data);
    if (type == typeid(Vector4)) return ReadVector<Vector4>(data);
    ThrowCannotConvert(type);
}

const JsonConverter* JsonSerializerSettings::ConverterFor(const std::type_info& type) const {
    // List order decides when two converters take the same type. The pointer returned is still
    // owned by `Converters`.
    const auto found = std::ranges::find_if(Converters, [&](const auto& held) { return held->CanConvert(type); });
    return found == Converters.end() ? nullptr : found->get();
}

}  // namespace Modules::Arbel::Serialization
