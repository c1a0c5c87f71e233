#pragma once

#include "framework/singletons/scriptable_singleton.h"
#include "framework/startup/init_queue_service_attribute.h"

namespace Modules::General {

class InitializationQueueConfiguration;

/// What the queue needs to know of a service class.
struct QueuedType {
    template <class T>
    static QueuedType Of() {
        QueuedType queued{Ioc::TypeKey{&typeid(T)}, Engine::Detail::Accepts<T>};
        if constexpr (requires { T::InitQueueService(); }) queued.attribute = T::InitQueueService();
        // A class that keeps a process-wide object gives it through `static shared_ptr<T> CreateForQueue()`.
        if constexpr (requires { T::CreateForQueue(); }) {
            queued.create = []() -> Ioc::AnyService { return T::CreateForQueue(); };
        } else if constexpr (std::is_default_constructible_v<T> && !std::derived_from<T, Component>) {
            queued.create = []() -> Ioc::AnyService { return std::make_shared<T>(); };
        }
        return queued;
    }

    /// Lets a configuration name `T`, as "Modules.General.Scheduler".
    template <class... T>
    static void Register() {
        (Register(Of<T>()), ...);
    }
    static void Register(const QueuedType& type);
    static const QueuedType* Find(const std::string& qualifiedName);

    Ioc::TypeKey type;
    Reader::Accepts accepts;
    std::optional<InitQueueServiceAttribute> attribute;
    Ioc::AnyService (*create)() = nullptr;
};

/// Creates the long-lived services, starts them one after another in their declared order, and binds each in the
/// global container when it is done.
class InitializationQueue : public Object {
public:
    using ErrorCallback = Callback<Ref<Object>, InitializationStatus>;

    static InitializationQueue& Instance() { return Slot<InitializationQueue>(); }
    InitializationQueue();

    template <class T>
    InitializationQueue& AddService() {
        return Add(QueuedType::Of<T>(), nullptr, nullptr);
    }
    /// The service is the `T` on an instance of the template.
    template <class T>
    InitializationQueue& AddService(const Ref<SceneObject>& serviceTemplate) {
        return Add(QueuedType::Of<T>(), serviceTemplate, nullptr);
    }
    template <class T>
    InitializationQueue& AddService(std::shared_ptr<Asset> serviceAsset) {
        return Add(QueuedType::Of<T>(), nullptr, std::move(serviceAsset));
    }

    InitializationQueue& SetOnComplete(Callback<> callback);
    /// Hears every error report; only a warning lets the queue go on.
    InitializationQueue& SetOnError(ErrorCallback callback);

    void Apply();
    void Apply(const InitializationQueueConfiguration& configuration);

    Event<> OnServicePostInit;
    Event<Ref<Object>> OnServicePreInit;

private:
    struct InitializableService {
        Ioc::TypeKey bindTo;
        int order;
        std::shared_ptr<Asset> serviceAsset;
        Ref<SceneObject> serviceTemplate;
        QueuedType serviceType;
        Ioc::AnyService registerable;
    };

    static const InitQueueServiceAttribute& GetIQServiceAttribute(const QueuedType& type);
    static Ioc::AnyService Create(const InitializableService& entry);
    InitializationQueue& Add(const QueuedType& type, Ref<SceneObject> serviceTemplate, std::shared_ptr<Asset> asset);
    void RegisterService();
    void Complete(const InitializableService& entry);

    Ref<Ioc::IServiceContainer> defaultContainer;
    Callback<> onComplete;
    ErrorCallback onError;
    std::deque<InitializableService> queue;
    std::deque<InitializableService> started;  ///< By index, since a service may keep its completion callback.
    std::vector<InitializableService> services;
    std::vector<Ioc::AnyService> created;  ///< Keeps also those alive that are bound to nothing.
};

/// A list of services to queue, by class name.
class InitializationQueueConfiguration : public ScriptableSingleton<InitializationQueueConfiguration> {
public:
    struct ServiceBinding {
        std::string serviceClass;
        Ref<SceneObject> serviceTemplate;
        std::shared_ptr<Asset> serviceAsset;

        AUTHORED_RECORD(ServiceBinding, serviceClass, serviceTemplate, serviceAsset);
    };

    const std::vector<ServiceBinding>& ServiceBindings() const { return serviceBindings; }
    ServiceBinding* GetBinding(const Ioc::TypeKey& type);
    void AddBinding(const Ioc::TypeKey& type, Ref<SceneObject> serviceTemplate, std::shared_ptr<Asset> serviceAsset);
    void RemoveBinding(const Ioc::TypeKey& type);

private:
    std::vector<ServiceBinding> serviceBindings;

    AUTHORED_FIELDS(InitializationQueueConfiguration, Asset, serviceBindings);
};

}  // namespace Modules::General
