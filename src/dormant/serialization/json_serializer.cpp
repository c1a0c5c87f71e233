/*
 * Moves a record's collected members to and from data: base-class fields go through the engine's
 * field functions first, then the record's own through their typed callbacks.
 */
#include "dormant/serialization/json_serializer.h"

namespace Modules::Arbel::Serialization {

DataValue JsonSerializer::WriteMembers(const Members& members) {
    DataValue object = Detail::WriteFields(members);
    for (const Member& member : members.own) object.AsMap().Set(std::string(member.name), member.write());
    return object;
}

void JsonSerializer::ReadMembers(const Members& members, const DataValue& data) {
    Reader reader;
    // The record's own members are not in the list the reader works from, so it meets them as
    // unknown fields.
    reader.ignoresUnknownFields = true;
    reader.ReadFields(members, data);
    for (const Member& member : members.own) {
        if (const DataValue* value = data.AsMap().Find(std::string(member.name))) member.read(*value);
    }
}

}  // namespace Modules::Arbel::Serialization
