#pragma once

#include "engine/engine.h"

namespace Modules::General::Serialization {

/// One field's value as JSON, to be put into another object.
struct SerializedField {
    /// Nothing happens without a target, without such a field, or when the value is of another type.
    void ApplyValue(const Ref<Object>& target) const;

    std::string field;
    std::string jsonValue;

    AUTHORED_RECORD(SerializedField, field, jsonValue);
};

/// Finds the authored fields of a registered object, and those in which it differs from its template.
namespace SerializeUtility {

/// Says which fields carry an attribute.
using FieldAttribute = std::function<bool(const Field&)>;

/// The class's own fields hide those of its bases.
std::optional<Field> GetDeepField(const Object& target, std::string_view name);
std::vector<Field> GetDeepFields(const Object& target);

/// The fields that carry `attribute`; none without one. Two of one name are an error.
OrderedMap<std::string, Field> FindFields(const Object& target, const FieldAttribute& attribute = nullptr);

std::vector<SerializedField> DiffFields(const Object& original, const Object& instance,
                                        const FieldAttribute& attribute = nullptr);

}  // namespace SerializeUtility
}  // namespace Modules::General::Serialization
