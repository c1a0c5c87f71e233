#include "framework/ioc/service_provider.h"

namespace Modules::Arbel::Ioc {
namespace {

std::string Message(const char* format, const TypeKey& type, const TypeKey& other = {}) {
    return fmt::format(fmt::runtime(format), TypeNameHelper::GetTypeDisplayName(type),
                       TypeNameHelper::GetTypeDisplayName(other));
}

}  // namespace

std::string ServiceProviderUtilities::MissingServiceExceptionMessage(const TypeKey& type) {
    return Message("There is no service of type '{0}'.", type);
}

std::string ServiceProviderUtilities::CircularDependencyExceptionMessageFormat(const TypeKey& type) {
    return Message("A circular dependency was detected for the service of type '{0}'.", type);
}

std::string ServiceProviderUtilities::NoConstructorMatchExceptionMessage(const TypeKey& type) {
    return Message(
        "A suitable constructor for type '{0}' could not be located. Ensure the type is concrete and services are "
        "registered for all parameters of a public constructor.",
        type);
}

std::string ServiceProviderUtilities::AmbiguousConstructorExceptionMessage(const TypeKey& type) {
    return Message("Unable to activate type '{0}'. The following constructors are ambiguous:", type);
}

std::string ServiceProviderUtilities::UnableToActivateTypeExceptionMessage(const TypeKey& type) {
    return Message(
        "No constructor for type '{0}' can be instantiated using services from the service container and default "
        "values.",
        type);
}

std::string ServiceProviderUtilities::CannotAddServiceExceptionMessage(const TypeKey& type) {
    return Message(
        "Unable to add a new service of type '{0}'. The service container already contains a service with the same "
        "type.",
        type);
}

std::string ServiceProviderUtilities::CannotOverrideExclusiveBindingExceptionMessage(const TypeKey& type,
                                                                                     const TypeKey& abstraction) {
    return Message(
        "Unable to make a binding between a service of type '{0}' and a service abstraction of type '{1}' because the "
        "abstraction is already reserved by another service and marked as exclusive.",
        type, abstraction);
}

std::string ServiceProviderUtilities::CannotApplyExclusiveBindingExceptionMessage(const TypeKey& type,
                                                                                  const TypeKey& abstraction) {
    return Message(
        "Unable to make an exclusive binding between a service of type '{0}' and a service abstraction of type '{1}' "
        "because the abstraction is already reserved by other services.",
        type, abstraction);
}

std::string ServiceProviderUtilities::InvalidServiceAbstractionTypeExceptionMessage(const TypeKey& type,
                                                                                    const TypeKey& abstraction) {
    return Message(
        "A service of type '{0}' cannot be resolved by type '{1}'. Ensure the service of type '{0}' inherits all "
        "required abstractions.",
        type, abstraction);
}

}  // namespace Modules::Arbel::Ioc
