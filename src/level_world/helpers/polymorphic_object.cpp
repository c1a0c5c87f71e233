/*
 * Builds a record from JSON in two passes: the first reads only the class name, the second fills
 * the fields of a new object of that class. Register must have run for a class before it can be
 * read.
 */
#include "level_world/helpers/polymorphic_object.h"

#include "framework/serialization/json.h"

namespace {

struct Bare {
    std::string AssemblyQualifiedName;

    AUTHORED_RECORD(Bare, AssemblyQualifiedName);
};

}  // namespace

std::shared_ptr<PolymorphicObject> PolymorphicObject::Read(std::string_view json) {
    using namespace Modules::General;
    const std::optional<Bare> bare = Json::Deserialize<Bare>(json);
    if (!bare) return nullptr;

    const auto& known = Slot<Subclasses>().byName;
    const auto found = known.find(bare->AssemblyQualifiedName);
    if (found == known.end())
        throw KeyNotFoundError(fmt::format("'{}' is no known PolymorphicObject.", bare->AssemblyQualifiedName));

    const TypeInfo& type = *found->second;
    // Owned from the start, so an exception while reading the fields does not leak it.
    std::shared_ptr<PolymorphicObject> record(static_cast<PolymorphicObject*>(type.create()));
    JsonMapping::MemberList members;
    members.fields = type.fields(*record).fields;
    members.ReadAll(JSONParser::Parse(json));
    return record;
}
