#include "framework/ioc/type_key.h"

#include "engine/core/text.h"

namespace Modules::Arbel::Ioc {

std::string TypeNameHelper::GetTypeDisplayName(const TypeKey& type, bool fullName) {
    if (!type) return {};
    const auto nameOf = [fullName](const std::type_info& info) {
        return fullName ? QualifiedTypeName(info) : TypeName(info);
    };
    const std::pair<std::string, const char*> BuiltInTypeNames[] = {{nameOf(typeid(std::string)), "string"},
                                                                    {"unsigned char", "byte"},
                                                                    {"signed char", "sbyte"},
                                                                    {"unsigned short", "ushort"},
                                                                    {"unsigned int", "uint"},
                                                                    {"unsigned long", "ulong"}};

    std::string name = nameOf(*type.info);
    for (const auto& [builtIn, keyword] : BuiltInTypeNames) name = Replaced(name, builtIn, keyword);
    name = Replaced(name, "(anonymous namespace)::", "");
    name = Replaced(name, "::", ".");
    name = Replaced(name, " >", ">");
    name = Replaced(name, " [", "[");
    return name;
}

std::optional<std::string> TypeNameHelper::GetTypeDisplayName(const Object* object, bool fullName) {
    if (!object) return std::nullopt;
    return GetTypeDisplayName(TypeKey::OfInstance(*object), fullName);
}

}  // namespace Modules::Arbel::Ioc
