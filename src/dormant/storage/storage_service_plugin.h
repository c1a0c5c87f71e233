#pragma once

#include "dormant/host/app_host.h"
#include "dormant/storage/storage_service.h"

namespace Modules::Arbel::Storage {

/// Gives a host its storage service.
class StorageServicePlugin : public IAppHostPlugin {
public:
    explicit StorageServicePlugin(StorageServiceConfig config) : Config(std::move(config)) {}

    int Layer() const override { return static_cast<int>(AppHostLayer::PostInternal); }
    void Setup(IAppHostBuilder&) override {}
    Task ConfigureAsync(IAppHost& host) override;
    Task RunAsync(IAppHost& host) override;

    StorageServiceConfig Config;
};

namespace StorageServicePluginExtension {

IAppHostBuilder& AddStorageService(IAppHostBuilder& builder);
/// For swapping the factory, or adding sources, before the host runs.
IAppHostBuilder& ConfigureStorageService(IAppHostBuilder& builder,
                                         const std::function<void(StorageServiceConfig&)>& action);

}  // namespace StorageServicePluginExtension
}  // namespace Modules::Arbel::Storage
