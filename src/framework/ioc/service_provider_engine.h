#pragma once

#include <mutex>

#include "framework/ioc/service_container.h"
#include "framework/ioc/service_entity.h"

namespace Modules::Arbel::Ioc {

/// Keeps the objects of scoped registrations (the root scope also the singletons), and disposes them at its end.
class ServiceProviderEngineScope : public Object, public IServiceScope {
public:
    explicit ServiceProviderEngineScope(Ref<ServiceProviderEngine> engine) : engine(std::move(engine)) {}
    ~ServiceProviderEngineScope() override;

    const Ref<ServiceProviderEngine>& GetEngine() const { return engine; }
    Ref<IServiceContainer> GetServiceContainer() const override;
    void Dispose() override;

    AnyService GetOrCreate(const TypeKey& cacheKey, const ICallSite& create);
    void CaptureDisposable(const AnyService& service);

private:
    AnyService Resolve(const TypeKey& type) override;

    Ref<ServiceProviderEngine> engine;
    std::recursive_mutex scopeLock;
    std::atomic<bool> isDisposed = false;
    ServiceList<IDisposable> disposables;
    std::vector<std::pair<TypeKey, AnyService>> ResolvedServices;  ///< In order of creation.
};

/// The container's working part: the registration tables, and the plans made from them.
class ServiceProviderEngine : public Object, public IServiceContainer {
public:
    explicit ServiceProviderEngine(const ServiceContainerOptions& options);

    int Count() const override;
    void AddService(const ServiceDescriptor& descriptor) override;
    bool RemoveService(const ServiceDescriptor& descriptor) override;
    std::shared_ptr<IServiceScope> CreateScope() override;
    void Dispose() override;

    AnyService ResolveIn(const TypeKey& type, ServiceProviderEngineScope& scope);
    const ServiceContainerOptions& Options() const { return options; }
    ServiceProviderEngineScope& RootScope() { return rootScope; }

private:
    AnyService Resolve(const TypeKey& type) override { return ResolveIn(type, rootScope); }

    void ThrowIfDisposed() const;
    ServiceEntityCollection GetServiceEntityCollection(const std::type_info* abstraction) const;
    AnyService ResolveServiceImplementation(ServiceEntity& entity, ServiceProviderEngineScope& scope);
    CallSite GetServiceCallSite(ServiceEntity& entity, CallSiteChain& chain);
    CallSite CreateCallSite(const ServiceEntity& entity, CallSiteChain& chain);
    CallSite CreateConstructorCallSite(const TypeKey& type, CallSiteChain& chain);
    bool PlanParameter(const TypeKey& parameter, CallSiteChain& chain);

    ServiceContainerOptions options;
    mutable std::recursive_mutex containerLock;
    std::recursive_mutex planLock;  ///< One for all entities: two threads planning a cycle cannot deadlock.
    OrderedMap<TypeKey, std::shared_ptr<ServiceEntity>> implementations;
    std::unordered_map<std::type_index, ServiceEntityCollection> bindings;
    std::atomic<bool> isDisposed = false;
    ServiceProviderEngineScope rootScope{this};
};

}  // namespace Modules::Arbel::Ioc
