/*
 * Registers the storage service with the host, then hooks it to the app's lifecycle and starts it
 * with the plugin's config. Configuring has to come before running, because running resolves the
 * service registered there.
 */
#include "dormant/storage/storage_service_plugin.h"

namespace Modules::Arbel::Storage {

Task StorageServicePlugin::ConfigureAsync(IAppHost& host) {
    host.ServiceContainer().AddSingletonService<StorageServiceAndroid, IStorageService>(
        Ioc::ServiceBindingOptions::Exclusive);
    return {};
}

Task StorageServicePlugin::RunAsync(IAppHost& host) {
    constexpr int handlerOrder = -1000;  // Pauses after the others of its layer, so that their changes are saved too.
    // The cast is needed because `IStorageService` offers neither `RunAsync` nor the lifecycle
    // handlers.
    const auto service = host.ServiceContainer().GetRequiredService<IStorageService>().Cast<StorageServiceBase>();
    AppLifecycleDispatcherExtensions::Add(host.AppLifecycleDispatcher(), service, AppHostLayer::PostInternal,
                                          handlerOrder);
    return service->RunAsync(Config);
}

IAppHostBuilder& StorageServicePluginExtension::AddStorageService(IAppHostBuilder& builder) {
    return builder.AddPlugin(std::make_shared<StorageServicePlugin>(StorageServiceConfig()));
}

IAppHostBuilder& StorageServicePluginExtension::ConfigureStorageService(
    IAppHostBuilder& builder, const std::function<void(StorageServiceConfig&)>& action) {
    // Changes the plugin's own config in place, so the plugin must have been added first. A
    // factory swapped after `RunAsync` no longer reaches the service.
    action(builder.GetPlugin<StorageServicePlugin>()->Config);
    return builder;
}

}  // namespace Modules::Arbel::Storage
