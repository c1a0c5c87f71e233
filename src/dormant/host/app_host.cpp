/*
 * Attaches and detaches the one active host, and wraps a host's run so that its failure ends up in
 * the log. The wrapper awaits the operation, keeps what it throws and logs it a frame later, so
 * whoever awaits the wrapper sees a normal end.
 */
#include "dormant/host/app_host.h"

#include "dormant/host/common_app_host_builder.h"
#include "dormant/storage/storage_service_plugin.h"

namespace Modules::Arbel {
namespace {

constexpr int mainThreadId = 1;  // Tasks resume on no other.

Task LogOutcome(Task operation) {
    std::exception_ptr error;
    try {
        co_await operation;
    } catch (...) {
        // A handler may not contain co_await, so the error is carried out of it and logged after
        // the wait.
        error = std::current_exception();
    }
    co_await NextFrame();
    Log::Info(fmt::format("Thread Id = {0}", mainThreadId));
    if (error) LogException(error);
}

}  // namespace

std::shared_ptr<IAppHostBuilder> AppHost::CreateDefault() {
    const auto builder = std::make_shared<CommonAppHostBuilder>();
    Storage::StorageServicePluginExtension::AddStorageService(*builder);
    return builder;
}

void AppHost::AttachAppHost(std::shared_ptr<IAppHost> host) {
    // Attaching the active host again is allowed, and null clears the slot.
    if (host && Instance() && host != Instance()) {
        throw InvalidOperationError("Another application host is already active.");
    }
    SetInstance(std::move(host));
}

void AppHost::DetachAppHost(const IAppHost* host) {
    // The pointer is only compared, so a host that is not the active one cannot clear the slot.
    if (host != Instance().get()) return Log::Warning("Failed to detach application host because it is not attached.");
    SetInstance(nullptr);
}

Task AppHostBuilderExtension::BuildAndRunAsync(IAppHostBuilder& builder, LifecycleHandlerRef handler) {
    return ApplyEngineExceptionLogger(builder.AddAppLifecycleHandler(std::move(handler)).Build()->RunAsync());
}

Task AppHostBuilderExtension::ApplyEngineExceptionLogger(Task operation) {
    Task continuation = LogOutcome(std::move(operation));
    RunTask(AppLifetime(), continuation);
    return continuation;
}

}  // namespace Modules::Arbel
