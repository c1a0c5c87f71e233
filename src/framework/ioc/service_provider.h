#pragma once

#include "framework/ioc/disposable.h"
#include "framework/ioc/service_descriptor.h"

namespace Modules::Arbel::Ioc {

class IServiceContainer;

/// The container's messages.
struct ServiceProviderUtilities {
    static std::string MissingServiceExceptionMessage(const TypeKey& type);
    static std::string CircularDependencyExceptionMessageFormat(const TypeKey& type);
    static std::string NoConstructorMatchExceptionMessage(const TypeKey& type);
    static std::string AmbiguousConstructorExceptionMessage(const TypeKey& type);
    static std::string UnableToActivateTypeExceptionMessage(const TypeKey& type);
    static std::string CannotAddServiceExceptionMessage(const TypeKey& type);
    static std::string CannotOverrideExclusiveBindingExceptionMessage(const TypeKey& type, const TypeKey& abstraction);
    static std::string CannotApplyExclusiveBindingExceptionMessage(const TypeKey& type, const TypeKey& abstraction);
    static std::string InvalidServiceAbstractionTypeExceptionMessage(const TypeKey& type, const TypeKey& abstraction);
};

/// Looks services up. The plain forms give nothing for a missing service; the required ones throw.
class IServiceProvider {
public:
    virtual ~IServiceProvider() = default;

    /// The implementation bound last.
    AnyService GetService(const TypeKey& type) { return Resolve(type); }
    AnyService GetRequiredService(const TypeKey& type) { return Require(Resolve(type), type); }
    std::optional<ServiceList<Object>> GetServices(const TypeKey& type) {
        return ListOf<Object>({&typeid(ServiceArray), type.info});
    }
    ServiceList<Object> GetRequiredServices(const TypeKey& type) { return *Require(GetServices(type), type); }

    template <class T>
    ServiceRef<T> GetService() {
        return Resolve({&typeid(T)}).template Cast<T>();
    }
    template <class T>
    ServiceRef<T> GetRequiredService() {
        return Require(GetService<T>(), {&typeid(T)});
    }
    template <class T>
    std::optional<ServiceList<T>> GetServices() {
        return ListOf<T>(TypeOf<ServiceList<T>>());
    }
    template <class T>
    ServiceList<T> GetRequiredServices() {
        return *Require(GetServices<T>(), {&typeid(T)});
    }

protected:
    virtual AnyService Resolve(const TypeKey& type) = 0;

private:
    template <class T>
    std::optional<ServiceList<T>> ListOf(const TypeKey& listType) {
        const ServiceRef<ServiceArray> array = Resolve(listType).Cast<ServiceArray>();
        return array ? std::optional(array->Of<T>()) : std::nullopt;
    }

    template <class Found>
    static Found Require(Found found, const TypeKey& type) {
        if (!found) throw InvalidOperationError(ServiceProviderUtilities::MissingServiceExceptionMessage(type));
        return found;
    }
};

class IServiceScope : public IServiceProvider, public IDisposable {
public:
    virtual Ref<IServiceContainer> GetServiceContainer() const = 0;
};

class IServiceScopeFactory {
public:
    virtual ~IServiceScopeFactory() = default;
    virtual std::shared_ptr<IServiceScope> CreateScope() = 0;
};

/// Registrations may be added and removed at any time, on any thread.
class IServiceContainer : public IServiceProvider, public IServiceScopeFactory, public IDisposable {
public:
    virtual int Count() const = 0;
    virtual void AddService(const ServiceDescriptor& descriptor) = 0;
    virtual bool RemoveService(const ServiceDescriptor& descriptor) = 0;

    // Each of these takes the binding options, a factory and the options, or (a singleton only) an instance and the
    // options.
    template <class TImplementation, class TAbstraction, class... How>
    void AddTransientService(const How&... how) {
        AddOne(ServiceLifetime::Transient, TypeOf<TImplementation>(), {&typeid(TAbstraction)}, how...);
    }
    template <class TImplementation, class TAbstraction, class... How>
    void AddScopedService(const How&... how) {
        AddOne(ServiceLifetime::Scoped, TypeOf<TImplementation>(), {&typeid(TAbstraction)}, how...);
    }
    template <class TImplementation, class TAbstraction, class... How>
    void AddSingletonService(const How&... how) {
        AddOne(ServiceLifetime::Singleton, TypeOf<TImplementation>(), {&typeid(TAbstraction)}, how...);
    }

private:
    void AddOne(ServiceLifetime lifetime, TypeKey type, TypeKey abstraction, ServiceBindingOptions options = {}) {
        AddService({lifetime, type, {{abstraction, options}}});
    }
    void AddOne(ServiceLifetime lifetime, TypeKey type, TypeKey abstraction, const ServiceFactory& factory,
                ServiceBindingOptions options = {}) {
        AddService({lifetime, type, {{abstraction, options}}, factory});
    }
    void AddOne(ServiceLifetime, TypeKey type, TypeKey abstraction, const AnyService& instance,
                ServiceBindingOptions options = {}) {
        AddService({instance, {{abstraction, options}}, type});
    }
};

}  // namespace Modules::Arbel::Ioc
