#pragma once

#include "dormant/host/app_host_plugins_hub.h"
#include "dormant/host/app_lifecycle_dispatcher.h"
#include "framework/events/event_aggregator.h"
#include "framework/ioc/service_provider.h"

namespace Modules::Arbel {

namespace Storage {
class IStorageService;
}

class IAppHost {
public:
    virtual ~IAppHost() = default;

    virtual Ioc::IServiceContainer& ServiceContainer() = 0;
    virtual Ioc::EventAggregator& EventAggregator() = 0;
    virtual IAppLifecycleDispatcher& AppLifecycleDispatcher() = 0;
    virtual Storage::IStorageService& StorageService() = 0;
    /// Ends when the launch has been processed.
    virtual Task RunAsync() = 0;
};

class IAppHostBuilder {
public:
    virtual ~IAppHostBuilder() = default;

    virtual Ioc::IServiceContainer& ServiceContainer() = 0;
    /// Only while nothing is registered in the present one.
    virtual IAppHostBuilder& SetServiceContainer(std::shared_ptr<Ioc::IServiceContainer> container) = 0;
    virtual IAppHostBuilder& AddAppLifecycleHandler(LifecycleHandlerRef handler) = 0;
    virtual IAppHostBuilder& AddPlugin(std::shared_ptr<IAppHostPlugin> plugin) = 0;
    virtual std::shared_ptr<IAppHostPlugin> GetPlugin(const std::type_info& type) const = 0;
    virtual std::shared_ptr<IAppHost> Build() = 0;

    template <class T>
    std::shared_ptr<T> GetPlugin() const {
        return std::static_pointer_cast<T>(GetPlugin(typeid(T)));
    }
};

/// Knows the one active host.
class AppHost {
public:
    static std::shared_ptr<IAppHost> Instance() { return Slot<AppHost>().instance; }
    static void SetInstance(std::shared_ptr<IAppHost> host) { Slot<AppHost>().instance = std::move(host); }

    /// A builder with the storage service.
    static std::shared_ptr<IAppHostBuilder> CreateDefault();

    static void AttachAppHost(std::shared_ptr<IAppHost> host);
    static void DetachAppHost(const IAppHost* host);

private:
    std::shared_ptr<IAppHost> instance;
};

/// These tasks go on without their handle, and log a failure in place of throwing it.
namespace AppHostBuilderExtension {

Task BuildAndRunAsync(IAppHostBuilder& builder, LifecycleHandlerRef handler = nullptr);
Task ApplyEngineExceptionLogger(Task operation);

}  // namespace AppHostBuilderExtension
}  // namespace Modules::Arbel
