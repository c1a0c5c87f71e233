#include "dormant/interop/callback_wrapper.h"

namespace Modules::Arbel::InteropServices::PInvoke {
namespace {

/// Handles are never used twice, so a stale one finds nothing.
struct HandleTable {
    std::mutex mutex;
    std::map<std::intptr_t, std::shared_ptr<CallbackWrapper>> targets;
    std::intptr_t lastHandle = 0;
};

}  // namespace

std::intptr_t CallbackWrapper::ToIntPtr() {
    HandleTable& table = Slot<HandleTable>();
    const std::lock_guard lock(table.mutex);
    if (handle != 0) return handle;
    table.targets[++table.lastHandle] = shared_from_this();
    return handle = table.lastHandle;
}

void CallbackWrapper::Dispose() {
    const auto keepAlive = shared_from_this();
    HandleTable& table = Slot<HandleTable>();
    const std::lock_guard lock(table.mutex);
    table.targets.erase(std::exchange(handle, 0));
}

std::shared_ptr<CallbackWrapper> CallbackWrapper::Take(std::intptr_t ptr, bool (*isWanted)(const CallbackWrapper&)) {
    HandleTable& table = Slot<HandleTable>();
    const std::lock_guard lock(table.mutex);
    if (!table.targets.contains(ptr)) return nullptr;
    std::shared_ptr<CallbackWrapper> target = table.targets.at(ptr);
    if (target->IsTransient() || !isWanted(*target)) table.targets.erase(std::exchange(target->handle, 0));
    return target;
}

}  // namespace Modules::Arbel::InteropServices::PInvoke
