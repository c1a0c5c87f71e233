#pragma once

#include "framework/ioc/type_key.h"

namespace Modules::Arbel::Ioc {

class IServiceProvider;

enum class ServiceLifetime { Singleton = 0, Scoped = 1, Transient = 2 };
enum class ServiceBindingOptions { None = 0, Exclusive = 1, Default = 0 };

struct ServiceBinding {
    bool operator==(const ServiceBinding&) const = default;

    TypeKey Type;
    ServiceBindingOptions Options = ServiceBindingOptions::None;
};

/// `{owner, [](IServiceProvider&) { return std::make_shared<Thing>(); }}`.
using ServiceFactory = Delegate<AnyService(IServiceProvider&)>;

/// One registration. An instance wins over a factory, and a factory over the type.
struct ServiceDescriptor {
    ServiceDescriptor() = default;
    ServiceDescriptor(ServiceLifetime lifetime, TypeKey type, std::vector<ServiceBinding> bindings,
                      ServiceFactory factory = {})
        : Lifetime(lifetime), ImplementationType(type), Bindings(std::move(bindings)), ImplementationFactory(factory) {}
    /// A singleton of the instance's own type, unless another `type` is given.
    ServiceDescriptor(const AnyService& instance, std::vector<ServiceBinding> bindings, TypeKey type = {})
        : ImplementationType(type ? type : TypeKey::OfInstance(*instance)),
          Bindings(std::move(bindings)),
          ImplementationInstance(instance) {}

    ServiceLifetime Lifetime = ServiceLifetime::Singleton;
    TypeKey ImplementationType;
    std::vector<ServiceBinding> Bindings;
    AnyService ImplementationInstance;
    ServiceFactory ImplementationFactory;
};

using IServiceDescriptor = ServiceDescriptor;

}  // namespace Modules::Arbel::Ioc
