/*
 * Works out the folder for each storage scope and gives access to the active host's storage
 * service. The Android variant gets its root paths from native code and keeps them; the generic
 * one asks `Phone` on each call. Both share the subfolder rule of `GetScopeDefaultLocation`.
 */
#include "dormant/storage/storage_service.h"

#include "dormant/host/app_host.h"
#include "platform/native/foundation_classes.h"
#include "platform/phone.h"

namespace Modules::Arbel::Storage {
namespace {

struct NativeStorage : Platform::NativeClass {
    NativeStorage() : NativeClass(Platform::storageServiceClass) {}
};

// An empty `path` means not fetched yet, so an empty answer is asked for again next time. The
// result refers to the caller's own string.
const std::string& Fetched(std::string& path, const char* method) {
    if (path.empty()) path = Slot<NativeStorage>().CallStatic<std::string>(method);
    return path;
}

}  // namespace

IStorageService& ActiveStorageService() {
    const std::shared_ptr<IAppHost> host = AppHost::Instance();
    if (!host) throw NullReferenceError("No application host is active.");
    return host->StorageService();
}

std::string StorageServiceBase::GetScopeDefaultLocation(const std::filesystem::path& rootPath, StorageScope scope) {
    if (scope == StorageScope::Roaming) return rootPath / RoamingDirectory;
    if (scope == StorageScope::Local) return rootPath / LocalDirectory;
    if (scope == StorageScope::Cache) return rootPath / CacheDirectory;
    throw NotImplementedError(fmt::format("Unable to determine a root path for storage scope '${0}'", EnumName(scope)));
}

// Takes over the pointers of the config, not copies of the objects, so sources added to the same
// hub later are seen here too.
Task StorageServiceBase::RunAsync(const StorageServiceConfig& config) {
    dataSources = config.DataSources;
    dataSourceFactory = config.DataSourceFactory;
    return {};
}

std::string StorageServiceAndroid::GetScopeLocation(StorageScope scope) {
    // The cache path is used as it comes, with no subfolder. With an internal path of "/data/app",
    // the local scope gives "/data/app/Local".
    return scope == StorageScope::Cache ? CacheStoragePath() : GetScopeDefaultLocation(InternalStoragePath(), scope);
}

const std::string& StorageServiceAndroid::InternalStoragePath() {
    return Fetched(internalStoragePath, "getInternalStoragePath");
}

const std::string& StorageServiceAndroid::CacheStoragePath() {
    return Fetched(cacheStoragePath, "getCacheStoragePath");
}

std::string StorageServiceGeneric::GetScopeLocation(StorageScope scope) {
    const Platform::Phone& phone = Platform::Phone::Get();
    if (scope == StorageScope::Cache) return phone.CacheFolder();
    return GetScopeDefaultLocation(phone.DataFolder(), scope);
}

}  // namespace Modules::Arbel::Storage
