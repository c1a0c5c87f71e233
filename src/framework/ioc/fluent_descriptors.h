/*
 * Collects the details of a service registration through chained setters and hands it to the
 * container at the end. The setters return the derived builder, so base and derived ones mix in
 * one chain; nothing is registered until Apply or one of the As methods runs. The engine variant
 * supplies a factory that loads and copies a resource, with its settings in a Source that the
 * builder and the factory share.
 */
#pragma once

#include "framework/ioc/service_provider.h"

namespace Modules::Arbel::Ioc {

/// A registration built step by step. Once applied it still serves to remove the registration.
template <class Self>
class FluentDescriptorBase : public ServiceDescriptor {
public:
    Self& SetLifetime(ServiceLifetime lifetime) { return Set(Lifetime, lifetime); }

    Self& BindTo(const TypeKey& abstraction, ServiceBindingOptions options = ServiceBindingOptions::None) {
        // Bindings add up over several calls, whereas the other setters replace the earlier value.
        Bindings.push_back({abstraction, options});
        return static_cast<Self&>(*this);
    }
    template <class TAbstraction>
    Self& BindTo(ServiceBindingOptions options = ServiceBindingOptions::None) {
        return BindTo({&typeid(TAbstraction)}, options);
    }

    Self& SetImplementationInstance(const AnyService& instance) { return Set(ImplementationInstance, instance); }

    void Apply() {
        Build();
        container->AddService(*this);
    }
    void AsSingleton() { SetLifetime(ServiceLifetime::Singleton).Apply(); }
    void AsScoped() { SetLifetime(ServiceLifetime::Scoped).Apply(); }
    void AsTransient() { SetLifetime(ServiceLifetime::Transient).Apply(); }

protected:
    FluentDescriptorBase(IServiceContainer& container, const TypeKey& type) : container(&container) {
        ImplementationType = type;
    }

    // Serves fields outside the descriptor too, such as those of Source. T can be deduced from the
    // field alone, so `{}` may be passed to empty it.
    template <class T>
    Self& Set(T& field, const T& value) {
        field = value;
        return static_cast<Self&>(*this);
    }

private:
    void Build() {
        // A type given by hand wins; otherwise it is read from the instance. With neither, as when
        // only a factory is set, it stays empty.
        if (!ImplementationType && ImplementationInstance)
            ImplementationType = TypeKey::OfInstance(*ImplementationInstance);
    }

    Ref<IServiceContainer> container;
};

class ServiceFluentDescriptor : public FluentDescriptorBase<ServiceFluentDescriptor> {
public:
    ServiceFluentDescriptor(IServiceContainer& container, const TypeKey& type)
        : FluentDescriptorBase(container, type) {}

    ServiceFluentDescriptor& SetImplementationType(const TypeKey& type) { return Set(ImplementationType, type); }
    template <class TImplementation>
    ServiceFluentDescriptor& SetImplementationType() {
        return SetImplementationType(TypeOf<TImplementation>());
    }
    ServiceFluentDescriptor& SetImplementationFactory(const ServiceFactory& factory) {
        return Set(ImplementationFactory, factory);
    }
};

/// Registers a component of a template, or an asset, that is loaded by path on demand.
template <class T>
class EngineFluentDescriptor : public FluentDescriptorBase<EngineFluentDescriptor<T>> {
public:
    explicit EngineFluentDescriptor(IServiceContainer& container)
        : FluentDescriptorBase<EngineFluentDescriptor>(container, {&typeid(T)}) {
        // The factory shares `source` instead of copying its values, as the path and flags are set
        // only after this constructor. Sharing also keeps them alive once the builder is gone.
        this->ImplementationFactory = {&container,
                                       [from = source](IServiceProvider&) { return from->CreateInstance(); }};
    }

    EngineFluentDescriptor& SetPathToResource(const std::string& path) { return this->Set(source->path, path); }
    EngineFluentDescriptor& SetReferenceToResource(const ServiceRef<T>& object) {
        return this->Set(source->reference, object);
    }
    EngineFluentDescriptor& SetKeepReferenceToResource(bool keep) {
        return this->Set(source->shouldKeepReference, keep);
    }
    EngineFluentDescriptor& SetInstantiateOnDemand(bool instantiate) {
        return this->Set(source->shouldInstantiate, instantiate);
    }
    // Drops the loading factory, which leaves the registration to SetImplementationInstance; the
    // path, reference and flags then go unused.
    EngineFluentDescriptor& SetUseInstance() { return this->Set(this->ImplementationFactory, {}); }

private:
    struct Source {
        AnyService CreateInstance() {
            // A reference that is set takes precedence, and the path is then not read.
            const ServiceRef<T> resource = reference ? reference : Load();
            // With only a path set, two creations load twice; with keeping on, they load once.
            // Either way each yields its own copy while `shouldInstantiate` is on.
            if (shouldKeepReference) reference = resource;
            // Hands out the resource itself, so with a kept reference a change made through one
            // user is seen by the others.
            if (!shouldInstantiate) return resource;
            if constexpr (std::derived_from<T, Asset>) {
                return std::shared_ptr<Object>(Engine::Detail::CloneRecord(*resource, {}));
            } else {
                return Instantiate<T>(resource);
            }
        }

        ServiceRef<T> Load() const {
            if constexpr (std::derived_from<T, Asset>) {
                return Assets().Load<T>(path);
            } else {
                return Assets().LoadTemplate<T>(path);
            }
        }

        std::string path;
        ServiceRef<T> reference;
        bool shouldKeepReference = false;
        bool shouldInstantiate = true;
    };

    std::shared_ptr<Source> source = std::make_shared<Source>();
};

inline ServiceFluentDescriptor CreateService(IServiceContainer& container, const TypeKey& implementationType = {}) {
    return {container, implementationType};
}

inline ServiceFluentDescriptor CreateService(IServiceContainer& container, const AnyService& instance) {
    // No type is set, so Build takes it from the instance at Apply.
    return CreateService(container).SetImplementationInstance(instance);
}

/// The implementation type is `T`, whatever the instance's own.
template <class T>
ServiceFluentDescriptor CreateService(IServiceContainer& container, const ServiceRef<T>& instance = {}) {
    return ServiceFluentDescriptor(container, TypeOf<T>()).SetImplementationInstance(instance.template Cast<Object>());
}

template <class T>
EngineFluentDescriptor<T> CreateEngineService(IServiceContainer& container) {
    return EngineFluentDescriptor<T>(container);
}

}  // namespace Modules::Arbel::Ioc
