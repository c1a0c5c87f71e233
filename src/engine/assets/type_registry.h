#pragma once

#include <filesystem>
#include <map>
#include <typeindex>

#include "engine/assets/authored.h"
#include "engine/core/runtime.h"

namespace Engine {

/// What content needs of a component, a data asset or a polymorphic record.
struct TypeInfo {
    std::string name;
    Object* (*create)();
    FieldList (*fields)(const Object&);
    void (*read)(Object&, const DataValue&, Reader&);
};

/// Makes assets of one type from files of one extension. `load` throws for a file that it cannot read.
struct FileLoader {
    std::type_index type;
    std::string extension;
    std::function<std::shared_ptr<Asset>(const std::filesystem::path& file)> load;
};

/// The types that content may name. Each folder fills it in one function, `Register<Folder>Types`.
class TypeRegistry {
public:
    template <class... T>
    void Add() {
        (AddAs<T>(T::authoredName), ...);
    }

    /// For a class whose own name is taken.
    template <class T>
    void AddAs(std::string name) {
        static_assert(std::same_as<typename T::AuthoredSelf, T>, "The class needs its own AUTHORED_FIELDS");
        const Detail::Pointee pointee = Detail::PointeeOf<T>();
        Add(typeid(T), {std::move(name), []() -> Object* { return new T(); },
                        [](const Object& object) { return FieldsOf(static_cast<const T&>(object)); }, pointee.read});
    }

    /// `extension` includes the dot. Several types may load from one extension.
    template <class T>
    void AddLoader(std::string extension, decltype(FileLoader::load) load) {
        loaders.push_back({typeid(T), std::move(extension), std::move(load)});
    }

    const TypeInfo* Find(std::string_view name) const;
    const TypeInfo* Find(const std::type_info& type) const;
    /// Throws `FormatError` for an unknown name.
    const TypeInfo& Named(std::string_view name) const;
    /// Throws `InvalidOperationError` for an object whose class is not registered.
    const TypeInfo& Of(const Object& object) const;

    const std::vector<FileLoader>& Loaders() const { return loaders; }

private:
    void Add(std::type_index type, TypeInfo info);

    std::map<std::string, TypeInfo, std::less<>> byName;
    std::unordered_map<std::type_index, const TypeInfo*> byType;
    std::vector<FileLoader> loaders;
};

inline TypeRegistry& Types() {
    return Slot<TypeRegistry>();
}

/// Registers all of the engine's own types.
void RegisterEngineTypes(TypeRegistry& types);

}  // namespace Engine
