/*
 * Holds a value in one of several typed members and uses a table to pick which. Each table row
 * ties a C++ type to its kind and to a getter and setter for one member. Setting the type searches
 * the rows by C++ type and stores the kind; reading and writing then search by that kind, so the
 * type has to be set before a value.
 */
#include "framework/serialization/serialized_value.h"

namespace Modules::General::Serialization {
namespace {

/// A C++ type, its kind, and the member that holds it.
struct Storage {
    const std::type_info& type;
    SerializedType kind;
    std::any (*get)(const SerializedValue&);
    void (*set)(SerializedValue&, const std::any&);
};

template <auto member>
Storage StorageIn(SerializedType kind) {
    using T = std::remove_cvref_t<decltype(SerializedValue().*member)>;
    // `any_cast` demands the exact type: giving a float to a value whose kind is Integer throws
    // `std::bad_any_cast` and converts nothing.
    return {typeid(T), kind, [](const SerializedValue& holder) { return std::any(holder.*member); },
            [](SerializedValue& holder, const std::any& value) { holder.*member = std::any_cast<T>(value); }};
}

const std::array<Storage, 7>& TypeDict() {
    static const std::array typeDict{
        StorageIn<&SerializedValue::boolValue>(SerializedType::Boolean),
        StorageIn<&SerializedValue::intValue>(SerializedType::Integer),
        StorageIn<&SerializedValue::floatValue>(SerializedType::Float),
        StorageIn<&SerializedValue::stringValue>(SerializedType::String),
        StorageIn<&SerializedValue::objectValue>(SerializedType::ObjectReference),
        StorageIn<&SerializedValue::vector2Value>(SerializedType::Vector2),
        StorageIn<&SerializedValue::vector3Value>(SerializedType::Vector3),
    };
    return typeDict;
}

// Null for a kind without a row, such as Vector4 or the zero of a default-constructed value. Value
// then returns an empty `any`, and SetValue does nothing.
const Storage* StorageOf(SerializedType kind) {
    const auto found = std::ranges::find(TypeDict(), kind, &Storage::kind);
    return found == TypeDict().end() ? nullptr : found;
}

}  // namespace

// The delegated constructor picks the kind first, since SetValue needs it to find the member. An
// empty `any` has type `void` and throws there, as does a `const char*`, which is not
// `std::string`.
SerializedValue::SerializedValue(const std::any& value, std::string name)
    : SerializedValue(value.type(), std::move(name)) {
    SetValue(value);
}

SerializedValue::SerializedValue(const std::type_info& type, std::string name) : parameterName(std::move(name)) {
    SetParameterType(type);
}

void SerializedValue::SetParameterType(const std::type_info& type) {
    const auto found = std::ranges::find_if(TypeDict(), [&](const Storage& storage) { return storage.type == type; });
    if (found == TypeDict().end()) throw KeyNotFoundError(TypeName(type) + " is no serialized type.");
    parameterType = found->kind;
}

std::any SerializedValue::Value() const {
    const Storage* storage = StorageOf(parameterType);
    return storage ? storage->get(*this) : std::any();
}

void SerializedValue::SetValue(const std::any& value) {
    if (const Storage* storage = StorageOf(parameterType)) storage->set(*this, value);
}

}  // namespace Modules::General::Serialization
