/*
 * Finds the description of a type by its authored name or its C++ class; both maps lead to the one
 * `TypeInfo` that `byName` owns.
 */
#include "engine/assets/type_registry.h"

namespace Engine {

void TypeRegistry::Add(std::type_index type, TypeInfo info) {
    // The first registration of a class stands, even if a later one brings another name.
    if (byType.contains(type)) return;
    if (byName.contains(info.name)) throw InvalidOperationError("Two types are registered as " + info.name);
    const std::string name = info.name;
    // Elements of a `std::map` never move, so this pointer outlasts later insertions.
    byType[type] = &byName.emplace(name, std::move(info)).first->second;
}

const TypeInfo* TypeRegistry::Find(std::string_view name) const {
    const auto found = byName.find(name);
    return found == byName.end() ? nullptr : &found->second;
}

const TypeInfo* TypeRegistry::Find(const std::type_info& type) const {
    const auto found = byType.find(type);
    return found == byType.end() ? nullptr : found->second;
}

const TypeInfo& TypeRegistry::Named(std::string_view name) const {
    if (const TypeInfo* type = Find(name)) return *type;
    throw FormatError("unknown type \"" + std::string(name) + "\"");
}

const TypeInfo& TypeRegistry::Of(const Object& object) const {
    if (const TypeInfo* type = Find(typeid(object))) return *type;
    throw InvalidOperationError(TypeName(typeid(object)) + " is not a registered type");
}

}  // namespace Engine
