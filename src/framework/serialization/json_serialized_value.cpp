/*
 * Keeps a value and its JSON text in step, using a table from type names to types that `Register`
 * fills. Loading looks up the stored name there, so a type must be registered before data that
 * names it is read.
 */
#include "framework/serialization/json_serialized_value.h"

namespace Modules::General::Serialization {
namespace {

struct KnownTypes {
    OrderedMap<std::string, Json::Type> byName;
};

}  // namespace

void JSONSerializedValue::Register(Json::Type known) {
    Slot<KnownTypes>().byName.Set(known.name, known);
}

Json::Type JSONSerializedValue::ValueType() const {
    // `At` throws for a name that was not registered.
    return type.empty() ? Json::Type::Of<DataValue>() : Slot<KnownTypes>().byName.At(type);
}

void JSONSerializedValue::OnBeforeSerialize() {
    // Without a value the stored text is kept.
    if (_value.has_value()) json = ValueType().serialize(_value);
}

void JSONSerializedValue::OnAfterDeserialize() {
    if (json.empty()) return;
    _value = JsonConvert::DeserializeObject(json, ValueType());
    // Writes the text anew from the value, so that it has the serializer's own form.
    OnBeforeSerialize();
}

JSONSerializedValue JSONSerializedValue::FromData(const DataValue& data) {
    JSONSerializedValue stored;
    stored.json = data.AsMap().GetOr("json", "").AsText();
    stored.type = data.AsMap().GetOr("type", "").AsText();
    // Must follow both assignments, as it reads the text by the type's name.
    stored.OnAfterDeserialize();
    return stored;
}

}  // namespace Modules::General::Serialization
