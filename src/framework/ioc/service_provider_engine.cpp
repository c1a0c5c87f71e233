#include "framework/ioc/service_provider_engine.h"

namespace Modules::Arbel::Ioc {
namespace {

using Messages = ServiceProviderUtilities;

std::string Signature(const TypeKey& type, const ConstructorInfo& constructor) {
    std::vector<std::string> names;
    for (const TypeKey& parameter : constructor.parameters)
        names.push_back(TypeNameHelper::GetTypeDisplayName(parameter));
    return fmt::format("{}({})", TypeNameHelper::GetTypeDisplayName(type, false), fmt::join(names, ", "));
}

void RequireCovers(const TypeKey& type, const ConstructorInfo& choice, const ConstructorInfo& other) {
    const auto isCovered = [&](const TypeKey& parameter) {
        return std::ranges::count(choice.parameters, parameter) > 0;
    };
    if (std::ranges::all_of(other.parameters, isCovered)) return;
    throw InvalidOperationError(Messages::AmbiguousConstructorExceptionMessage(type) + "\n" + Signature(type, choice) +
                                "\n" + Signature(type, other));
}

}  // namespace

// Later objects may depend on earlier ones, so they go first.
ServiceProviderEngineScope::~ServiceProviderEngineScope() {
    disposables.clear();
    while (!ResolvedServices.empty()) {
        const AnyService last = ResolvedServices.back().second;
        ResolvedServices.pop_back();
    }
}

Ref<IServiceContainer> ServiceProviderEngineScope::GetServiceContainer() const {
    return engine;
}

AnyService ServiceProviderEngineScope::Resolve(const TypeKey& type) {
    if (isDisposed) throw DisposedError("IServiceProvider");
    return engine->ResolveIn(type, *this);
}

AnyService ServiceProviderEngineScope::GetOrCreate(const TypeKey& cacheKey, const ICallSite& create) {
    const std::lock_guard lock(scopeLock);
    for (const auto& [key, service] : ResolvedServices) {
        if (key == cacheKey) return service;
    }
    const AnyService service = create.Resolve(*this);
    CaptureDisposable(service);
    ResolvedServices.emplace_back(cacheKey, service);
    return service;
}

void ServiceProviderEngineScope::CaptureDisposable(const AnyService& service) {
    const ServiceRef<IDisposable> disposable = service.Cast<IDisposable>();
    if (!disposable || service.Get() == this) return;
    const std::lock_guard lock(scopeLock);
    disposables.push_back(disposable);
}

void ServiceProviderEngineScope::Dispose() {
    const std::lock_guard lock(scopeLock);
    if (isDisposed.exchange(true)) return;
    for (std::size_t i = disposables.size(); i-- > 0;) {
        if (disposables[i]) disposables[i]->Dispose();
    }
    disposables.clear();
    ResolvedServices.clear();
}

ServiceProviderEngine::ServiceProviderEngine(const ServiceContainerOptions& options) : options(options) {
    for (const auto* type : {&typeid(IServiceProvider), &typeid(IServiceContainer), &typeid(IServiceScopeFactory)}) {
        ServiceProviderEngine::AddService({Ref<Object>(this), {{TypeKey{type}}}, TypeKey{type}});
    }
}

int ServiceProviderEngine::Count() const {
    const std::lock_guard lock(containerLock);
    return static_cast<int>(implementations.size());
}

void ServiceProviderEngine::AddService(const ServiceDescriptor& descriptor) {
    ThrowIfDisposed();
    const TypeKey& type = descriptor.ImplementationType;
    if (!type) throw ArgumentNullError("ImplementationType");
    const auto entity = std::make_shared<ServiceEntity>(descriptor);

    const std::lock_guard lock(containerLock);
    if (implementations.Contains(type)) throw InvalidOperationError(Messages::CannotAddServiceExceptionMessage(type));
    std::vector<ServiceEntityCollection> checked;
    for (const ServiceBinding& binding : entity->Bindings) {
        if (!binding.Type) throw ArgumentNullError("Bindings");
        checked.push_back(GetServiceEntityCollection(binding.Type.info).CheckAndAdd(entity, binding));
    }
    for (std::size_t i = 0; i < checked.size(); ++i) bindings[*entity->Bindings[i].Type.info] = checked[i];
    implementations.Add(type, entity);
}

bool ServiceProviderEngine::RemoveService(const ServiceDescriptor& descriptor) {
    ThrowIfDisposed();
    const std::lock_guard lock(containerLock);
    const std::shared_ptr<ServiceEntity> entity = implementations.GetOr(descriptor.ImplementationType);
    if (!entity || !entity->EqualsTo(descriptor)) return false;
    for (const ServiceBinding& binding : entity->Bindings) {
        ServiceEntityCollection& collection = bindings[*binding.Type.info];
        collection = collection.Remove(entity);
        if (collection.Count() == 0) bindings.erase(*binding.Type.info);
    }
    return implementations.Remove(entity->ImplementationType);
}

std::shared_ptr<IServiceScope> ServiceProviderEngine::CreateScope() {
    ThrowIfDisposed();
    return std::make_shared<ServiceProviderEngineScope>(this);
}

void ServiceProviderEngine::Dispose() {
    isDisposed = true;
    rootScope.Dispose();
}

void ServiceProviderEngine::ThrowIfDisposed() const {
    if (isDisposed) throw DisposedError("IServiceContainer");
}

ServiceEntityCollection ServiceProviderEngine::GetServiceEntityCollection(const std::type_info* abstraction) const {
    const std::lock_guard lock(containerLock);
    const auto found = abstraction ? bindings.find(*abstraction) : bindings.end();
    return found == bindings.end() ? ServiceEntityCollection() : found->second;
}

AnyService ServiceProviderEngine::ResolveIn(const TypeKey& type, ServiceProviderEngineScope& scope) {
    ThrowIfDisposed();
    const ServiceEntityCollection exact = GetServiceEntityCollection(type.info);
    if (exact.Count() > 0) return ResolveServiceImplementation(*exact.Last(), scope);

    const ServiceEntityCollection elements = GetServiceEntityCollection(type.element);
    if (elements.Count() == 0) return nullptr;
    const auto array = std::make_shared<ServiceArray>();
    for (const auto& entity : elements.serviceEntities)
        array->items.push_back(ResolveServiceImplementation(*entity, scope));
    return array;
}

AnyService ServiceProviderEngine::ResolveServiceImplementation(ServiceEntity& entity,
                                                               ServiceProviderEngineScope& scope) {
    CallSiteChain chain;
    return GetServiceCallSite(entity, chain)->Resolve(scope);
}

CallSite ServiceProviderEngine::GetServiceCallSite(ServiceEntity& entity, CallSiteChain& chain) {
    if (CallSite plan = entity.callSite) return plan;
    const std::lock_guard lock(planLock);
    if (!entity.callSite.load()) entity.callSite = CreateCallSite(entity, chain);
    return entity.callSite;
}

CallSite ServiceProviderEngine::CreateCallSite(const ServiceEntity& entity, CallSiteChain& chain) {
    if (entity.ImplementationInstance.WasSet()) return ConstantCallSite(entity.ImplementationInstance);
    const CallSite inner = entity.ImplementationFactory ? FactoryCallSite(entity.ImplementationFactory)
                                                        : CreateConstructorCallSite(entity.ImplementationType, chain);
    return ApplyLifetime(inner, entity.ImplementationType, entity.Lifetime);
}

CallSite ServiceProviderEngine::CreateConstructorCallSite(const TypeKey& type, CallSiteChain& chain) {
    std::vector<ConstructorInfo> candidates = type.constructors ? type.constructors() : std::vector<ConstructorInfo>();
    if (candidates.empty()) throw InvalidOperationError(Messages::NoConstructorMatchExceptionMessage(type));
    std::ranges::stable_sort(candidates, std::greater(), [](const ConstructorInfo& c) { return c.parameters.size(); });

    chain.Add(type);
    const auto isUsable = [&](const TypeKey& parameter) {
        return PlanParameter(parameter, chain) || options.AllowToInjectDefaults;
    };
    const ConstructorInfo* choice = nullptr;
    for (const ConstructorInfo& candidate : candidates) {
        if (!std::ranges::all_of(candidate.parameters, isUsable)) continue;
        if (!choice) choice = &candidate;
        RequireCovers(type, *choice, candidate);
    }
    if (!choice) throw InvalidOperationError(Messages::UnableToActivateTypeExceptionMessage(type));
    chain.Remove(type);
    return ConstructorCallSite(*choice);
}

// Planning every dependency now is what finds a cycle before anything is created.
bool ServiceProviderEngine::PlanParameter(const TypeKey& parameter, CallSiteChain& chain) {
    const ServiceEntityCollection exact = GetServiceEntityCollection(parameter.info);
    if (exact.Count() > 0) return GetServiceCallSite(*exact.Last(), chain) != nullptr;
    const ServiceEntityCollection elements = GetServiceEntityCollection(parameter.element);
    for (const auto& entity : elements.serviceEntities) GetServiceCallSite(*entity, chain);
    return elements.Count() > 0;
}

}  // namespace Modules::Arbel::Ioc
