#pragma once

#include "framework/ioc/service_provider.h"

namespace Modules::Arbel::Ioc {

class ServiceProviderEngine;

enum class ServiceContainerMode { RuntimeMultiThread = 0 };

struct ServiceContainerOptions {
    static constexpr ServiceContainerOptions Default() { return {}; }

    ServiceContainerMode Mode = ServiceContainerMode::RuntimeMultiThread;
    bool CaptureDisposableTransientServices = false;  ///< Transient objects are disposed with their scope.
    bool AllowToInjectDefaults = false;               ///< A constructor may be given nothing for a missing service.
};

/// The inversion-of-control container: builds services on demand and keeps them as their lifetimes say.
class ServiceContainer : public Object, public IServiceContainer {
public:
    explicit ServiceContainer(const ServiceContainerOptions& options = ServiceContainerOptions::Default());

    int Count() const override;
    void AddService(const ServiceDescriptor& descriptor) override;
    bool RemoveService(const ServiceDescriptor& descriptor) override;
    std::shared_ptr<IServiceScope> CreateScope() override;
    void Dispose() override;

private:
    AnyService Resolve(const TypeKey& type) override;

    std::shared_ptr<ServiceProviderEngine> engine;
};

}  // namespace Modules::Arbel::Ioc
