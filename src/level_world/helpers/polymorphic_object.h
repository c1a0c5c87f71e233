#pragma once

#include "engine/engine.h"

/// A record whose JSON names its own class. A subclass is registered like any other, and passes `typeid` of itself up.
class PolymorphicObject : public Object {
public:
    /// Null for JSON that holds nothing. Only registered subclasses are ever built: another name is a
    /// `KeyNotFoundError`, and a subclass that is no `T` an `InvalidOperationError`.
    template <class T>
    static std::shared_ptr<T> FromJson(std::string_view json) {
        const std::shared_ptr<PolymorphicObject> read = Read(json);
        const std::shared_ptr<T> record = std::dynamic_pointer_cast<T>(read);
        if (read && !record)
            throw InvalidOperationError(
                fmt::format("Cannot cast {} to {}.", read->AssemblyQualifiedName, TypeName<T>()));
        return record;
    }

    /// Lets `FromJson` build `T`.
    template <std::derived_from<PolymorphicObject> T>
    static void Register(TypeRegistry& types) {
        types.Add<T>();
        Slot<Subclasses>().byName[QualifiedTypeName(typeid(T))] = types.Find(typeid(T));
    }

    std::string AssemblyQualifiedName;

protected:
    explicit PolymorphicObject(const std::type_info& concreteClass)
        : AssemblyQualifiedName(QualifiedTypeName(concreteClass)) {}

private:
    struct Subclasses {
        std::map<std::string, const TypeInfo*> byName;
    };

    static std::shared_ptr<PolymorphicObject> Read(std::string_view json);

    AUTHORED_FIELDS(PolymorphicObject, void, AssemblyQualifiedName);
};
