#pragma once

#include "framework/ioc/service_descriptor.h"

namespace Modules::Arbel::Ioc {

class ServiceProviderEngineScope;

/// A node of a registration's plan: how to come by its object in a scope.
class ICallSite {
public:
    virtual ~ICallSite() = default;
    virtual AnyService Resolve(ServiceProviderEngineScope& scope) const = 0;
};

using CallSite = std::shared_ptr<const ICallSite>;

CallSite ConstantCallSite(AnyService implementationInstance);
CallSite FactoryCallSite(ServiceFactory implementationFactory);
/// The parameters are resolved anew at each creation.
CallSite ConstructorCallSite(ConstructorInfo constructorInfo);
/// Wraps a plan so that its objects are kept as the lifetime says.
CallSite ApplyLifetime(CallSite inner, const TypeKey& cacheKey, ServiceLifetime lifetime);

/// The types whose constructors are being planned along the present path.
class CallSiteChain {
public:
    /// Throws when the type is already on the path.
    void Add(const TypeKey& type);
    void Remove(const TypeKey& type) { std::erase(services, type); }

private:
    std::vector<TypeKey> services;
};

}  // namespace Modules::Arbel::Ioc
