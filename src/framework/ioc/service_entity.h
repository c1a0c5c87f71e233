#pragma once

#include "framework/ioc/call_site.h"

namespace Modules::Arbel::Ioc {

/// The container's own copy of a registration, with its plan once that is needed.
struct ServiceEntity : ServiceDescriptor {
    explicit ServiceEntity(const ServiceDescriptor& descriptor) : ServiceDescriptor(descriptor) {}

    bool ContainsServiceAbstraction(const TypeKey& type) const;
    /// Throws when the entity is not bound to `type`.
    const ServiceBinding& GetServiceAbstraction(const TypeKey& type) const;
    bool EqualsTo(const ServiceDescriptor& descriptor) const;

    std::atomic<CallSite> callSite;
};

/// The entities bound to one abstraction, oldest first. A value: each change gives a new collection.
struct ServiceEntityCollection {
    using Entity = std::shared_ptr<ServiceEntity>;

    int Count() const { return static_cast<int>(serviceEntities.size()); }
    const Entity& Last() const { return Item(Count() - 1); }
    const Entity& Item(int index) const;

    ServiceEntityCollection Add(const Entity& entity, ServiceBindingOptions options) const;
    /// Throws when the binding is, or meets, an exclusive one.
    ServiceEntityCollection CheckAndAdd(const Entity& entity, const ServiceBinding& binding) const;
    ServiceEntityCollection Remove(const Entity& entity) const;

    std::vector<Entity> serviceEntities;
    ServiceBindingOptions serviceBindingOptions = ServiceBindingOptions::None;
};

}  // namespace Modules::Arbel::Ioc
