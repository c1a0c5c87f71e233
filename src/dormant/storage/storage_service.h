/*
 * Declares the storage service, its configuration and its two platform variants. `RunAsync` hands
 * the configured hub and factory to the service, and from then on a pause of the app saves the
 * hub's sources. The variants differ only in how they find their folders.
 */
#pragma once

#include "dormant/host/app_lifecycle_dispatcher.h"
#include "dormant/storage/data_source_factory.h"

namespace Modules::Arbel::Storage {

class IStorageService {
public:
    virtual ~IStorageService() = default;

    /// These two are null until the service has started.
    virtual std::shared_ptr<IDataSourceHub> DataSources() const = 0;
    virtual std::shared_ptr<IDataSourceFactory> DataSourceFactory() const = 0;
    /// An absolute folder.
    virtual std::string GetScopeLocation(StorageScope scope) = 0;
};

/// The service of the active host, which there must be.
IStorageService& ActiveStorageService();

// Each new config makes a hub and a factory of its own, but copies of a config share them. The hub
// pointer is const, so sources are added to that hub, while the factory can be replaced.
struct StorageServiceConfig {
    const std::shared_ptr<IDataSourceHub> DataSources = std::make_shared<DataSourceHub>();
    std::shared_ptr<IDataSourceFactory> DataSourceFactory = std::make_shared<Storage::DataSourceFactory>();
};

/// Saves every data source whenever the app pauses.
class StorageServiceBase : public Object, public IStorageService, public IAppLifecycleHandler {
public:
    static constexpr const char* RoamingDirectory = "Roaming";
    static constexpr const char* LocalDirectory = "Local";
    static constexpr const char* CacheDirectory = "Cache";

    static std::string GetScopeDefaultLocation(const std::filesystem::path& rootPath, StorageScope scope);

    std::shared_ptr<IDataSourceHub> DataSources() const override { return dataSources; }
    std::shared_ptr<IDataSourceFactory> DataSourceFactory() const override { return dataSourceFactory; }

    virtual Task RunAsync(const StorageServiceConfig& config);

    void OnAppLaunch() final {}
    void OnAppResume() final {}
    // Uses the hub that `RunAsync` sets, so the service must have been run before a pause reaches
    // it.
    void OnAppPause() final { dataSources->SaveAll(); }
    void OnAppQuit() final {}

private:
    std::shared_ptr<IDataSourceHub> dataSources;
    std::shared_ptr<IDataSourceFactory> dataSourceFactory;
};

/// Asks the native side for its folders, once.
class StorageServiceAndroid : public StorageServiceBase {
public:
    std::string GetScopeLocation(StorageScope scope) override;

private:
    const std::string& InternalStoragePath();
    const std::string& CacheStoragePath();

    // Both paths stay empty until their getter is first called, and each is fetched on its own.
    std::string internalStoragePath;
    std::string cacheStoragePath;
};

// Keeps no paths, so it follows whatever folders the phone reports at the time of the call.
class StorageServiceGeneric : public StorageServiceBase {
public:
    std::string GetScopeLocation(StorageScope scope) override;
};

}  // namespace Modules::Arbel::Storage
