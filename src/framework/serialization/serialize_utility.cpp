/*
 * Lists an object's authored fields through the type registry and compares two objects by the JSON
 * text of those fields. DiffFields turns each difference into a name and a JSON value, and
 * ApplyValue takes such a pair back: it finds the field by name on another object and reads the
 * parsed JSON into it.
 */
#include "framework/serialization/serialize_utility.h"

#include "framework/logging/custom_debug.h"
#include "framework/serialization/json.h"

namespace Modules::General::Serialization {

void SerializedField::ApplyValue(const Ref<Object>& target) const {
    if (!target) return;
    if (const std::optional<Field> found = SerializeUtility::GetDeepField(*target, field)) {
        JsonMapping::ReadField(JSONParser::Parse(jsonValue), *found);
    }
}

namespace SerializeUtility {

std::optional<Field> GetDeepField(const Object& target, std::string_view name) {
    const std::vector<Field> fields = GetDeepFields(target);
    // Searches from the back, so the last field of a name wins: among `a, b, a` a search for `a`
    // gives the third entry.
    const auto found = std::ranges::find(fields.rbegin(), fields.rend(), name, &Field::name);
    return found == fields.rend() ? std::nullopt : std::optional(*found);
}

std::vector<Field> GetDeepFields(const Object& target) {
    return Types().Of(target).fields(target).fields;
}

OrderedMap<std::string, Field> FindFields(const Object& target, const FieldAttribute& attribute) {
    OrderedMap<std::string, Field> found;
    // Calling an empty `std::function` throws, so it is stopped here. DiffFields without an
    // attribute therefore reports no differences.
    if (!attribute) return found;
    for (const Field& field : GetDeepFields(target)) {
        if (attribute(field)) found.Add(std::string(field.name), field);
    }
    return found;
}

std::vector<SerializedField> DiffFields(const Object& original, const Object& instance,
                                        const FieldAttribute& attribute) {
    const OrderedMap<std::string, Field> originalFields = FindFields(original, attribute);
    std::vector<SerializedField> differences;
    for (const auto& [name, field] : FindFields(instance, attribute)) {
        if (!originalFields.Contains(name)) continue;
        const JsonNode value = JsonMapping::WriteField(field);
        const std::string json = JSONSerializer::Serialize(value);
        // Comparing text spares an equality test per field type. With 3 in the original and 4 in
        // the instance, the entry holds the instance's 4.
        if (json == JSONSerializer::Serialize(JsonMapping::WriteField(originalFields.At(name)))) continue;
        differences.push_back({name, json});
        CustomDebug::Log(name + " : " + (value.items.empty() ? value.text : json));
    }
    return differences;
}

}  // namespace SerializeUtility
}  // namespace Modules::General::Serialization
