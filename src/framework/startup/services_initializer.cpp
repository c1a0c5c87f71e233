/*
 * Starts a group of services and folds their reports into one result. Initialize lists them as
 * pending, StartInTurn starts them inline or on a worker thread, and Service_OnServiceInitialized
 * strikes off each one that reports. When the pending list is empty, the scheduler is asked to run
 * Deliver, which raises OnInitialized. Reports can come from any thread, so the lists are changed
 * under the lock.
 */
#include "framework/startup/services_initializer.h"

#include "framework/logging/custom_debug.h"
#include "framework/scheduler/scheduler.h"

namespace Modules::General {

void ServicesInitializer::Initialize(const std::vector<Service>& services) {
    if (services.empty()) {
        BeforeInitializationCallback(InitializationStatus::None);
        return OnInitialized.Raise(InitializationStatus::None);
    }

    std::vector<Service> starting;
    std::unique_lock lock(serviceInitializationLock);
    for (const Service& service : services) {
        // Skips a service that is still pending, so {A, B, A} starts A and B once each.
        if (std::ranges::count(initializingServices, service.Id(), &RefBase::Id) > 0) continue;
        // The whole group is listed before the first start. Otherwise a service that reports
        // during its own Initialize would empty the list and bring the result before the others
        // had begun.
        initializingServices.push_back(service);
        heldServices.push_back(service);
        starting.push_back(service);
    }
    lock.unlock();
    RunTask(this, StartInTurn(std::move(starting)));
}

// Takes the vector by value, because the coroutine can outlive the caller's. Awaiting a worker
// waits for Initialize to return there, not for the service's report.
Task ServicesInitializer::StartInTurn(std::vector<Service> services) {
    for (const Service& service : services) {
        // Asked anew for each service, so consent given during an earlier start counts for the
        // later ones.
        const bool hasConsent = Slot<UserConsentSource>().HasUserConsent();
        if (service->IsAsyncInitializationEnabled()) {
            co_await InitializeServiceAsync(service, hasConsent);
        } else {
            InitializeService(service, hasConsent);
        }
    }
}

void ServicesInitializer::InitializeService(const Ref<IInitializable>& service, bool isConsentShouldBeSet) {
    if (isConsentShouldBeSet) service->SetUserConsent(true);
    // Subscribed before the start, since the service may report within the call.
    service->OnServiceInitialized.Add(this, &ServicesInitializer::Service_OnServiceInitialized);
    service->Initialize();
}

Task ServicesInitializer::InitializeServiceAsync(Ref<IInitializable> service, bool isConsentShouldBeSet) {
    std::string taskId;
    try {
        service->PreInitialize();
        taskId = std::to_string(++lastTaskId);
        const Task worker = OnWorkerThread([=, this] { InitializeService(service, isConsentShouldBeSet); });
        co_await worker;
    } catch (const std::exception& error) {
        // Reported as a failure, because a service that stayed pending after an exception would
        // hold back the result of the whole group.
        Service_OnServiceInitialized(service, InitializationStatus::Failed);
        CustomDebug::LogFormat("Task {0} Exception Message {1}with StackTrace {2}", taskId, error.what(),
                               service.GetObjectBase()->Describe());
    }
}

void ServicesInitializer::Service_OnServiceInitialized(Ref<IInitializable> service, InitializationStatus status) {
    const std::lock_guard lock(serviceInitializationLock);
    if (status == InitializationStatus::Failed) {
        // One failure decides the aggregate: Success, Failed, Success gives Failed. Other
        // statuses, a warning included, make the service available.
        isAnyServiceInitializationFailed = true;
        CustomDebug::LogError(
            fmt::format("Service {0} initialized ", *Ioc::TypeNameHelper::GetTypeDisplayName(service.GetObjectBase())) +
            fmt::format("with status {0}", EnumName(status)));
        if (std::erase(availableServices, service) > 0) {
            AvailableServices_OnCollectionChanged({CollectionChange::Action::Remove, service});
        }
    } else {
        availableServices.push_back(service);
        AvailableServices_OnCollectionChanged({CollectionChange::Action::Add, service});
    }

    std::erase(initializingServices, service);
    if (!initializingServices.empty()) return;
    const auto aggregate =
        isAnyServiceInitializationFailed ? InitializationStatus::Failed : InitializationStatus::Success;
    // The aggregate is computed under the lock and captured by value. Going through the scheduler
    // lets the callbacks run later, outside the lock and off the reporting thread.
    Scheduler::Instance()->CallMethodWithDelay(this, {this, [this, aggregate] { Deliver(aggregate); }}, 0);
}

void ServicesInitializer::Deliver(InitializationStatus status) {
    BeforeInitializationCallback(status);
    OnInitialized.Raise(status);
    AfterInitializationCallback(status);
}

}  // namespace Modules::General
