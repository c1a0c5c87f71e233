#include "framework/ioc/type_key.h"

namespace Modules::Arbel::Ioc {
namespace {

void ReplaceAll(std::string& text, std::string_view from, std::string_view to) {
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
        text.replace(at, from.size(), to);
    }
}

}  // namespace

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
    for (const auto& [builtIn, keyword] : BuiltInTypeNames) ReplaceAll(name, builtIn, keyword);
    ReplaceAll(name, "(anonymous namespace)::", "");
    ReplaceAll(name, "::", ".");
    ReplaceAll(name, " >", ">");
    ReplaceAll(name, " [", "[");
    return name;
}

std::optional<std::string> TypeNameHelper::GetTypeDisplayName(const Object* object, bool fullName) {
    if (!object) return std::nullopt;
    return GetTypeDisplayName(TypeKey::OfInstance(*object), fullName);
}

}  // namespace Modules::Arbel::Ioc
