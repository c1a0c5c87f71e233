/*
 * Holds the parts of the mapping that need no template: fields known only by their codec, untyped
 * values, and the members of a record. `All` joins a record's own typed members with the inherited
 * ones, and `WriteAll` and `ReadAll` then call the function pair that each member carries.
 */
#include "framework/serialization/json_mapping.h"

namespace Modules::General::JsonMapping {

JsonNode WriteField(const Field& field) {
    if (const Curve* curve = field.As<Curve>()) return Write(*curve);
    return JsonNode::FromData(field.codec->write(field.address));
}

bool ReadField(const JsonNode& node, const Field& field) {
    if (node.IsNull()) return false;
    if (Curve* curve = field.As<Curve>()) return Read(node, *curve);
    try {
        Engine::Detail::Decode(field.address, *field.codec, node.ToData(), true);
        return true;
    } catch (const FormatError&) {
        return false;
    }
}

std::any ReadUntyped(const JsonNode& node) {
    const DataValue data = node.ToData();
    const DataValue* type = data.Find("__type");
    // The text check comes first because "__type" may hold any kind of value; with an unknown name
    // the object stays plain data.
    const JSONCustomConverter* converter = type && type->IsText() ? JsonConvertersString(type->AsText()) : nullptr;
    return converter ? converter->Deserialize(data.AsMap()) : data;
}

std::vector<Member> MemberList::All() const {
    std::vector<Member> members = own;
    for (const Field& inherited : fields) members.push_back({inherited, WriteField, ReadField});
    return members;
}

JsonNode MemberList::WriteAll() const {
    JsonNode object{Kind::Object};
    for (const Member& member : All()) {
        JsonNode value = member.write(member.field);
        // Null members are left out of the object.
        if (!value.IsNull()) object.AddMember(JsonNode::String(std::string(member.field.name)), std::move(value));
    }
    return object;
}

void MemberList::ReadAll(const JsonNode& object) const {
    for (const Member& member : All()) {
        for (size_t i = 0; i < object.keys.size(); ++i) {
            // An absent key leaves its field untouched, and with a repeated key the last one that
            // can be read wins.
            if (object.keys[i].text == member.field.name) member.read(object.items[i], member.field);
        }
    }
}

}  // namespace Modules::General::JsonMapping
