/*
 * Gathers the parts of a host and hands them over on Build. The container and the event aggregator
 * are created on first need unless they were set before, while handlers and plug-ins go straight
 * into the dispatcher and the hub. The built host shares these objects with the builder, so
 * nothing is copied.
 */
#include "dormant/host/common_app_host_builder.h"

#include "dormant/host/common_app_host.h"
#include "framework/ioc/service_container.h"

namespace Modules::Arbel {
namespace {

[[noreturn]] void ThrowAlreadyInUse(std::string_view part) {
    throw InvalidOperationError(fmt::format(
        "Failed to change a {0} implementation because current implementation is already in use. To avoid this issue "
        "you should call Set{0} on top before any other methods of IAppHostBuilder.",
        part));
}

}  // namespace

CommonAppHostBuilder& CommonAppHostBuilder::SetServiceContainer(std::shared_ptr<Ioc::IServiceContainer> container) {
    // Swapping a container that has registrations would lose them. Passing null to an unused
    // builder brings back the default, which is made on next use.
    if (ServiceContainer().Count() > 0) ThrowAlreadyInUse("ServiceContainer");
    serviceContainer = std::move(container);
    return *this;
}

CommonAppHostBuilder& CommonAppHostBuilder::SetEventAggregator(std::shared_ptr<Ioc::EventAggregator> aggregator) {
    if (EventAggregator().SubscribersCount() > 0) ThrowAlreadyInUse("EventAggregator");
    eventAggregator = std::move(aggregator);
    return *this;
}

CommonAppHostBuilder& CommonAppHostBuilder::AddAppLifecycleHandler(LifecycleHandlerRef handler) {
    // A null handler is ignored, which lets BuildAndRunAsync default to none. Others get the
    // default layer and order 0.
    if (handler) AppLifecycleDispatcherExtensions::Add(*appLifecycleDispatcher, std::move(handler));
    return *this;
}

CommonAppHostBuilder& CommonAppHostBuilder::AddPlugin(std::shared_ptr<IAppHostPlugin> plugin) {
    if (!plugin) return *this;
    // Added before Setup, so a duplicate type throws before its Setup runs, and plug-ins that
    // Setup adds to the same layer come after this one.
    plugins->AddPlugin(plugin);
    plugin->Setup(*this);
    return *this;
}

std::shared_ptr<IAppHostPlugin> CommonAppHostBuilder::GetPlugin(const std::type_info& type) const {
    return plugins->GetPlugin(type);
}

std::shared_ptr<IAppHost> CommonAppHostBuilder::Build() {
    return std::make_shared<CommonAppHostAndroid>(Container(), Aggregator(), appLifecycleDispatcher, plugins);
}

const std::shared_ptr<Ioc::IServiceContainer>& CommonAppHostBuilder::Container() {
    if (!serviceContainer) serviceContainer = std::make_shared<Ioc::ServiceContainer>();
    return serviceContainer;
}

const std::shared_ptr<Ioc::EventAggregator>& CommonAppHostBuilder::Aggregator() {
    if (!eventAggregator) eventAggregator = std::make_shared<Ioc::EventAggregator>();
    return eventAggregator;
}

}  // namespace Modules::Arbel
