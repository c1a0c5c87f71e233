/*
 * Queues three small services that log and report completion at once, then calls them when the
 * queue has finished. The component builds the queue as it is created and hands it two handlers.
 * On success the services are looked up by interface and used; on failure one error is logged.
 */
#include "dormant/samples/initialization_queue_sample.h"

#include "framework/logging/custom_debug.h"
#include "framework/services.h"
#include "framework/startup/initialization_queue.h"

namespace Modules::General::InitializationQueueSample {

ServiceA::ServiceA() {
    CustomDebug::Log("ServiceA::ctor");
}

// Completes before it returns, so the start is synchronous; the error callback goes unused, as
// nothing here reports a failure.
void ServiceA::InitializeService(Ioc::IServiceContainer&, Callback<> onComplete, ErrorCallback) {
    CustomDebug::Log("ServiceA:: register");
    onComplete();
}

void ServiceA::Test() {
    CustomDebug::Log("ServiceA::Test");
}

void ServiceAMock::Test() {
    CustomDebug::Log("ServiceAMock::Test");
}

ServiceB::ServiceB() {
    CustomDebug::Log("ServiceB::ctor");
}

void ServiceB::InitializeService(Ioc::IServiceContainer&, Callback<> onComplete, ErrorCallback) {
    CustomDebug::Log("ServiceB:: register");
    onComplete();
}

void ServiceB::Test() {
    CustomDebug::Log("ServiceB::Test");
}

void ServiceC::InitializeService(Ioc::IServiceContainer&, Callback<> onComplete, ErrorCallback) {
    CustomDebug::Log("ServiceC::registered");
    onComplete();
}

void TestInitializationQueue::OnCreated() {
    // Only `ServiceC` is given a template, being a component. Both handlers are in place before
    // `Apply`, because these services complete inside their own initialize call.
    InitializationQueue::Instance()
        .AddService<ServiceA>()
        .AddService<ServiceB>()
        .AddService<ServiceC>(serviceCTemplate)
        .SetOnComplete({this, &TestInitializationQueue::OnInitComplete})
        .SetOnError({this, &TestInitializationQueue::OnInitError})
        .Apply();
}

void TestInitializationQueue::OnInitComplete() {
    // Asking for the interface lets `ServiceAMock` be queued instead without a change here.
    if (const auto serviceA = Services::GetService<IServiceA>()) serviceA->Test();
    if (const auto serviceB = Services::GetService<IServiceB>()) serviceB->Test();
    const auto serviceC = Services::GetService<IServiceC>();
    CustomDebug::Log("ServiceC object name: " + (serviceC ? serviceC->ObjectName() : ""));
}

void TestInitializationQueue::OnInitError(Ref<Object>, InitializationStatus) {
    CustomDebug::LogError("Initialization queue failed!");
}

}  // namespace Modules::General::InitializationQueueSample
