/*
 * Finds or makes the shared service, and sets unreadable stored texts aside. `Instance` tries its
 * cached reference, then the registered service, and only then registers one of its own, which it
 * takes from `CreateForQueue` so that both hand out the same object.
 */
#include "framework/persistence/data_state_service.h"

#include "framework/services.h"
#include "platform/preference_store.h"

namespace Modules::General {

namespace {

// `made` shares ownership of the service, while `instance` only refers to the one in use, which
// may be another implementation.
struct Shared {
    Ref<IDataStateService> instance;
    std::shared_ptr<DataStateService> made;
};

}  // namespace

void IDataStateService::SetAside(const std::string& key, const std::string& text, const FormatError& error) {
    Log::Error(
        fmt::format("[DataStateService] \"{0}\" cannot be read and is kept as \"{0}.backup\": {1}", key, error.what()));
    // The copy is made before the original key is deleted.
    CustomPlayerPrefs::SetString(key + ".backup", text);
    Platform::PreferenceStore::Get().DeleteKey(key);
}

Ref<IDataStateService> DataStateService::Instance() {
    Ref<IDataStateService>& instance = Slot<Shared>().instance;
    if (!instance) instance = Services::GetService<IDataStateService>();
    if (instance) return instance;
    const std::shared_ptr<DataStateService> service = CreateForQueue();
    Services::CreateServiceSingleton<IDataStateService, DataStateService>(service);
    return instance = service.get();
}

std::shared_ptr<DataStateService> DataStateService::CreateForQueue() {
    std::shared_ptr<DataStateService>& made = Slot<Shared>().made;
    if (!made) made = std::make_shared<DataStateService>();
    return made;
}

void DataStateService::InitializeService(Ioc::IServiceContainer& container, Callback<> onCompleteCallback,
                                         ErrorCallback) {
    // A service that is already registered keeps its place.
    if (!container.GetService<IDataStateService>()) Slot<Shared>().instance = this;
    onCompleteCallback();
}

void DataStateService::Remove(const std::string& path) {
    // Both places must be cleared: with the stored value left, the next `Get` would bring it back
    // into memory.
    Platform::PreferenceStore::Get().DeleteKey(path);
    state.Remove(path);
}

}  // namespace Modules::General
