#include "framework/ioc/service_container.h"

#include "framework/ioc/service_provider_engine.h"

namespace Modules::Arbel::Ioc {

ServiceContainer::ServiceContainer(const ServiceContainerOptions& options) {
    if (options.Mode != ServiceContainerMode::RuntimeMultiThread) throw NotSupportedError("Mode");
    engine = std::make_shared<ServiceProviderEngine>(options);
}

int ServiceContainer::Count() const {
    return engine->Count();
}

void ServiceContainer::AddService(const ServiceDescriptor& descriptor) {
    engine->AddService(descriptor);
}

bool ServiceContainer::RemoveService(const ServiceDescriptor& descriptor) {
    return engine->RemoveService(descriptor);
}

std::shared_ptr<IServiceScope> ServiceContainer::CreateScope() {
    return engine->CreateScope();
}

void ServiceContainer::Dispose() {
    engine->Dispose();
}

AnyService ServiceContainer::Resolve(const TypeKey& type) {
    return engine->GetService(type);
}

}  // namespace Modules::Arbel::Ioc
