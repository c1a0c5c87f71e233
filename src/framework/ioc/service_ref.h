#pragma once

#include "engine/engine.h"

namespace Modules::Arbel::Ioc {

/// A checked reference to a service that also keeps a plain object alive; a component stays the scene's.
/// It is a `Ref<T>`, which is enough to store a singleton. Every service class derives from `Object`.
template <class T>
class ServiceRef : public Ref<T> {
public:
    ServiceRef() = default;
    ServiceRef(std::nullptr_t) {}

    template <class U>
    requires std::convertible_to<U*, T*> ServiceRef(const std::shared_ptr<U>& object)
        : Ref<T>(object.get()), share(object) {}

    template <class U>
    requires std::convertible_to<U*, T*> ServiceRef(const ServiceRef<U>& other)
        : Ref<T>(other.Get()), share(other.Share()) {}

    template <class U>
    requires std::convertible_to<U*, T*> ServiceRef(const Ref<U>& reference,
                                                    std::shared_ptr<const void> share = nullptr)
        : Ref<T>(reference.Get()), share(std::move(share)) {}

    /// The same service as a `U`, or nothing when it is not one.
    template <class U>
    ServiceRef<U> Cast() const {
        const Ref<U> cast = this->template As<U>();
        return cast ? ServiceRef<U>(cast, share) : nullptr;
    }

    const std::shared_ptr<const void>& Share() const { return share; }

private:
    std::shared_ptr<const void> share;
};

using AnyService = ServiceRef<Object>;

/// All implementations of `T`, in registration order; the one collection shape that the container knows.
template <class T>
using ServiceList = std::vector<ServiceRef<T>>;

/// What a request for a `ServiceList` resolves to.
struct ServiceArray : Object {
    template <class T>
    ServiceList<T> Of() const {
        ServiceList<T> list;
        for (const AnyService& item : items) list.push_back(item.Cast<T>());
        return list;
    }

    ServiceList<Object> items;
};

}  // namespace Modules::Arbel::Ioc
