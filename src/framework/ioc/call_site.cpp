/*
 * Builds the plans by which the container makes its objects, as closures nested in each other. An
 * inner plan yields a constant, calls a factory or calls a constructor; ApplyLifetime wraps it in
 * a second one that decides which scope keeps the result. Building a plan creates no service: that
 * waits for Resolve. CallSiteChain guards the planning against constructors that need each other.
 */
#include "framework/ioc/call_site.h"

#include "framework/ioc/service_provider_engine.h"

namespace Modules::Arbel::Ioc {
namespace {

using Scope = ServiceProviderEngineScope;

template <class Walk>
CallSite MakeCallSite(Walk walk) {
    struct Site : ICallSite {
        explicit Site(Walk walk) : walk(std::move(walk)) {}
        AnyService Resolve(Scope& scope) const override { return walk(scope); }
        Walk walk;
    };
    return std::make_shared<Site>(std::move(walk));
}

CallSite TransientCallSite(CallSite inner) {
    // Runs the inner plan at each call; the scope is handed the object for disposal only if the
    // engine's options ask for that.
    return MakeCallSite([inner](Scope& scope) {
        const AnyService service = inner->Resolve(scope);
        if (scope.GetEngine()->Options().CaptureDisposableTransientServices) scope.CaptureDisposable(service);
        return service;
    });
}

CallSite ScopedCallSite(CallSite inner, TypeKey cacheKey) {
    return MakeCallSite([=](Scope& scope) { return scope.GetOrCreate(cacheKey, *inner); });
}

CallSite SingletonCallSite(CallSite inner, TypeKey cacheKey) {
    // Goes to the root scope's store whichever scope asks, so all scopes of an engine share one
    // object.
    return MakeCallSite([=](Scope& scope) { return scope.GetEngine()->RootScope().GetOrCreate(cacheKey, *inner); });
}

}  // namespace

CallSite ConstantCallSite(AnyService implementationInstance) {
    return MakeCallSite([implementationInstance](Scope&) { return implementationInstance; });
}

CallSite FactoryCallSite(ServiceFactory implementationFactory) {
    return MakeCallSite([implementationFactory](Scope& scope) { return implementationFactory(scope); });
}

CallSite ConstructorCallSite(ConstructorInfo constructorInfo) {
    return MakeCallSite([constructorInfo](Scope& scope) {
        ServiceList<Object> arguments;
        // Each argument comes through the asking scope, so its own registration decides whether it
        // is shared or new.
        for (const TypeKey& type : constructorInfo.parameters) arguments.push_back(scope.GetService(type));
        return constructorInfo.invoke(arguments);
    });
}

CallSite ApplyLifetime(CallSite inner, const TypeKey& cacheKey, ServiceLifetime lifetime) {
    if (lifetime == ServiceLifetime::Singleton) return SingletonCallSite(std::move(inner), cacheKey);
    if (lifetime == ServiceLifetime::Scoped) return ScopedCallSite(std::move(inner), cacheKey);
    if (lifetime == ServiceLifetime::Transient) return TransientCallSite(std::move(inner));
    throw OutOfRangeError("descriptorLifetime");
}

// Pair it with Remove once the type is planned; otherwise two parameters of one type would pass
// for a cycle. With A and B on the path, adding A throws a message that lists A, B and A again,
// and leaves the path as it was.
void CallSiteChain::Add(const TypeKey& type) {
    if (std::ranges::count(services, type) == 0) return services.push_back(type);
    std::string message = ServiceProviderUtilities::CircularDependencyExceptionMessageFormat(type) + "\n";
    for (const TypeKey& link : services) message += fmt::format("{0} ->\n", TypeNameHelper::GetTypeDisplayName(link));
    throw InvalidOperationError(message + TypeNameHelper::GetTypeDisplayName(type));
}

}  // namespace Modules::Arbel::Ioc
