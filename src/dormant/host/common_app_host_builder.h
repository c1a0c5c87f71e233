#pragma once

#include "dormant/host/app_host.h"

namespace Modules::Arbel {

/// Gathers a host's container, event aggregator, handlers and plug-ins, which it then shares with the host.
class CommonAppHostBuilder : public IAppHostBuilder {
public:
    using IAppHostBuilder::GetPlugin;

    Ioc::IServiceContainer& ServiceContainer() override { return *Container(); }
    Ioc::EventAggregator& EventAggregator() { return *Aggregator(); }
    CommonAppHostBuilder& SetServiceContainer(std::shared_ptr<Ioc::IServiceContainer> container) override;
    /// Only while the present one has no subscribers.
    CommonAppHostBuilder& SetEventAggregator(std::shared_ptr<Ioc::EventAggregator> aggregator);

    CommonAppHostBuilder& AddAppLifecycleHandler(LifecycleHandlerRef handler) override;
    CommonAppHostBuilder& AddPlugin(std::shared_ptr<IAppHostPlugin> plugin) override;
    std::shared_ptr<IAppHostPlugin> GetPlugin(const std::type_info& type) const override;
    std::shared_ptr<IAppHost> Build() override;

private:
    const std::shared_ptr<Ioc::IServiceContainer>& Container();
    const std::shared_ptr<Ioc::EventAggregator>& Aggregator();

    std::shared_ptr<Ioc::IServiceContainer> serviceContainer;
    std::shared_ptr<Ioc::EventAggregator> eventAggregator;
    std::shared_ptr<AppLifecycleDispatcher> appLifecycleDispatcher = std::make_shared<AppLifecycleDispatcher>();
    std::shared_ptr<AppHostPluginsHub> plugins = std::make_shared<AppHostPluginsHub>();
};

}  // namespace Modules::Arbel
