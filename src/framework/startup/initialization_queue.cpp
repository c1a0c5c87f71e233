/*
 * Turns the recorded service entries into live objects and starts them one after another. Apply
 * creates and sorts them, RegisterService starts the one at the front, and Complete binds it and
 * calls RegisterService again until the queue is empty and the completion callback runs.
 * Completion drives the loop, so a service that never completes holds up all that follow. A
 * registry of types by display name lets a configuration refer to services as text.
 */
#include "framework/startup/initialization_queue.h"

#include "framework/services.h"

namespace Modules::General {
namespace {

struct QueuedTypes {
    std::map<std::string, QueuedType> byName;
};

std::string QualifiedName(const Ioc::TypeKey& type) {
    return Ioc::TypeNameHelper::GetTypeDisplayName(type);
}

}  // namespace

// The first registration of a name wins, since emplace leaves an existing entry as it is.
void QueuedType::Register(const QueuedType& type) {
    Slot<QueuedTypes>().byName.emplace(QualifiedName(type.type), type);
}

// Returns null for an unknown name. The pointer stays valid while more types are registered,
// because a std::map does not move its entries.
const QueuedType* QueuedType::Find(const std::string& qualifiedName) {
    const auto& byName = Slot<QueuedTypes>().byName;
    const auto found = byName.find(qualifiedName);
    return found == byName.end() ? nullptr : &found->second;
}

InitializationQueue::InitializationQueue() : defaultContainer(&Services::Container()) {}

InitializationQueue& InitializationQueue::SetOnComplete(Callback<> callback) {
    onComplete = std::move(callback);
    return *this;
}

InitializationQueue& InitializationQueue::SetOnError(ErrorCallback callback) {
    onError = std::move(callback);
    return *this;
}

const InitQueueServiceAttribute& InitializationQueue::GetIQServiceAttribute(const QueuedType& type) {
    if (type.attribute) return *type.attribute;
    throw ArgumentError("Type " + TypeName(*type.type.info) +
                        " must implement by InitQueueServiceAttribute attribute!");
}

InitializationQueue& InitializationQueue::Add(const QueuedType& type, Ref<SceneObject> serviceTemplate,
                                              std::shared_ptr<Asset> asset) {
    // Read here and not in Apply, so a type without the attribute throws before anything is
    // recorded.
    const InitQueueServiceAttribute& attribute = GetIQServiceAttribute(type);
    services.push_back({attribute.BindTo, attribute.Order, std::move(asset), std::move(serviceTemplate), type});
    return *this;
}

// The rows go behind the services added by code, so with equal order values those added by code
// start first. A row whose class is not registered is logged and left out, and the rest still
// start.
void InitializationQueue::Apply(const InitializationQueueConfiguration& configuration) {
    for (const auto& row : configuration.ServiceBindings()) {
        if (const QueuedType* type = QueuedType::Find(row.serviceClass)) {
            Add(*type, row.serviceTemplate, row.serviceAsset);
        } else {
            CustomDebug::LogError("Type " + row.serviceClass +
                                  " doesn't exists. Check your Initialization Queue Configurator");
        }
    }
    Apply();
}

void InitializationQueue::Apply() {
    queue.clear();
    // Iterates over a copy, so a constructor that adds another service cannot disturb the loop.
    // Such a service is recorded but takes no part in this run.
    for (InitializableService entry : std::vector(services)) {
        entry.registerable = Create(entry);
        if (!entry.registerable) {
            Log::Error("[InitializationQueue] " + QualifiedName(entry.serviceType.type) +
                       " cannot be created and is skipped");
            continue;
        }
        created.push_back(entry.registerable);
        queue.push_back(std::move(entry));
    }
    // Sorting comes after creation, so objects are created in the order of adding and only started
    // by their order value. Equal values keep the order of adding: A(5), B(1), C(5) start as B, A,
    // C.
    std::ranges::stable_sort(queue, {}, &InitializableService::order);
    RegisterService();
}

// A template takes precedence over an asset, and an asset over the type's own create function.
// Null means that nothing usable came out, and Apply then skips the entry.
Ioc::AnyService InitializationQueue::Create(const InitializableService& entry) {
    if (!entry.serviceTemplate) {
        if (entry.serviceAsset) return entry.serviceAsset;
        return entry.serviceType.create ? entry.serviceType.create() : nullptr;
    }
    const Ref<SceneObject> instance = Instantiate(entry.serviceTemplate);
    if (!instance) return nullptr;
    for (const Ref<Component>& component : instance->GetComponents<Component>()) {
        // The first component that the type accepts becomes the service, even if the instance
        // carries several.
        if (entry.serviceType.accepts(component.Get())) return component;
    }
    return nullptr;
}

void InitializationQueue::RegisterService() {
    if (queue.empty()) return onComplete();
    // The entry moves to the started deque before anything is called. Adding to the end of a deque
    // leaves references to its elements valid, so the entry that Complete works on survives the
    // start of the next service.
    started.push_back(queue.front());
    queue.pop_front();
    const size_t index = started.size() - 1;

    OnServicePreInit.Raise(started[index].registerable);
    const Ref<IInitializableService> service = started[index].registerable.As<IInitializableService>();
    // An object without the interface has nothing to wait for, so it counts as complete at once.
    if (!service) return Complete(started[index]);

    // The callback must not own the service that keeps it, or neither would ever be freed.
    const Callback<> complete(this, [this, index] { Complete(started.at(index)); });
    // A warning completes the service from here, so the service need not call its completion
    // callback as well. After any other status the queue waits until that callback is called.
    const auto report = [this, complete](Ref<IInitializableService> failing, InitializationStatus status) {
        onError(failing.GetObjectBase(), status);
        if (status == InitializationStatus::Warning) complete();
    };
    service->InitializeService(*defaultContainer, complete, {this, report});
}

void InitializationQueue::Complete(const InitializableService& entry) {
    // A service gets the container in InitializeService and may have bound itself there. Comparing
    // ids avoids binding the same object a second time.
    const bool isBound = entry.bindTo && defaultContainer->GetService(entry.bindTo).Id() == entry.registerable.Id();
    if (entry.bindTo && !isBound) {
        Ioc::CreateService(*defaultContainer, entry.serviceType.type)
            .SetImplementationInstance(entry.registerable)
            .BindTo(entry.bindTo)
            .AsSingleton();
    }
    // Raised after the binding, so listeners can already find the service in the container. The
    // next service starts last and can rely on those before it.
    OnServicePostInit.Raise();
    RegisterService();
}

// The result points into the vector, so it must not be kept across AddBinding or RemoveBinding. It
// is null when the type has no row.
InitializationQueueConfiguration::ServiceBinding* InitializationQueueConfiguration::GetBinding(
    const Ioc::TypeKey& type) {
    const auto row = std::ranges::find(serviceBindings, QualifiedName(type), &ServiceBinding::serviceClass);
    return row == serviceBindings.end() ? nullptr : &*row;
}

// Keeps one row per type: an existing row is overwritten in place and keeps its position, and a
// new one goes to the end.
void InitializationQueueConfiguration::AddBinding(const Ioc::TypeKey& type, Ref<SceneObject> serviceTemplate,
                                                  std::shared_ptr<Asset> serviceAsset) {
    if (!type) return;
    ServiceBinding* row = GetBinding(type);
    (row ? *row : serviceBindings.emplace_back()) = {QualifiedName(type), std::move(serviceTemplate),
                                                     std::move(serviceAsset)};
}

void InitializationQueueConfiguration::RemoveBinding(const Ioc::TypeKey& type) {
    if (const ServiceBinding* row = GetBinding(type))
        serviceBindings.erase(serviceBindings.begin() + (row - serviceBindings.data()));
}

}  // namespace Modules::General
