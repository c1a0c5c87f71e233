#include "framework/ioc/service_entity.h"

#include "framework/ioc/service_provider.h"

namespace Modules::Arbel::Ioc {

using Messages = ServiceProviderUtilities;

bool ServiceEntity::ContainsServiceAbstraction(const TypeKey& type) const {
    return std::ranges::count(Bindings, type, &ServiceBinding::Type) > 0;
}

const ServiceBinding& ServiceEntity::GetServiceAbstraction(const TypeKey& type) const {
    if (ContainsServiceAbstraction(type)) return *std::ranges::find(Bindings, type, &ServiceBinding::Type);
    throw InvalidOperationError(Messages::InvalidServiceAbstractionTypeExceptionMessage(ImplementationType, type));
}

bool ServiceEntity::EqualsTo(const ServiceDescriptor& other) const {
    return Lifetime == other.Lifetime && ImplementationType == other.ImplementationType &&
           ImplementationInstance.Id() == other.ImplementationInstance.Id() &&
           ImplementationFactory == other.ImplementationFactory && Bindings == other.Bindings;
}

const ServiceEntityCollection::Entity& ServiceEntityCollection::Item(int index) const {
    if (index < 0 || index >= Count()) throw OutOfRangeError("index");
    return serviceEntities[index];
}

ServiceEntityCollection ServiceEntityCollection::Add(const Entity& entity, ServiceBindingOptions options) const {
    ServiceEntityCollection added{serviceEntities, options};
    added.serviceEntities.push_back(entity);
    return added;
}

ServiceEntityCollection ServiceEntityCollection::CheckAndAdd(const Entity& entity,
                                                             const ServiceBinding& binding) const {
    const TypeKey& type = entity->ImplementationType;
    if (serviceBindingOptions == ServiceBindingOptions::Exclusive) {
        throw InvalidOperationError(Messages::CannotOverrideExclusiveBindingExceptionMessage(type, binding.Type));
    }
    if (binding.Options == ServiceBindingOptions::Exclusive && Count() > 0) {
        throw InvalidOperationError(Messages::CannotApplyExclusiveBindingExceptionMessage(type, binding.Type));
    }
    return Add(entity, binding.Options);
}

ServiceEntityCollection ServiceEntityCollection::Remove(const Entity& entity) const {
    ServiceEntityCollection rest = *this;
    std::erase(rest.serviceEntities, entity);
    return rest;
}

}  // namespace Modules::Arbel::Ioc
