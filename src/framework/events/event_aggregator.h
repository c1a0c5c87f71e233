#pragma once

#include <mutex>

#include "framework/ioc/disposable.h"

namespace Modules::Arbel::Ioc {

/// The marker of everything that travels on an event bus.
struct IEvent {
    virtual ~IEvent() = default;
};

class EventSubscriberBase {
public:
    virtual ~EventSubscriberBase() = default;
};

/// An object that hears events of one type. To hear the types derived from it too, an event names its base:
/// `using BaseEvent = ...;`. A subscriber that waits copies what it needs of the event first.
template <class T>
class IEventSubscriber : public virtual EventSubscriberBase {
public:
    virtual Task OnHandleEventAsync(const T& evt) = 0;
};

/// One subscription, and its token. Equal ones describe the same subscriber.
struct SubscriberDescriptor {
    bool operator==(const SubscriberDescriptor& other) const;

    const std::type_info* eventType = nullptr;  ///< Null for an object that hears whatever it implements.
    Ref<Object> subscriber;                     ///< Unset for a function.
    DelegateBase function;
    std::function<Task(const IEvent&)> publish;  ///< Set together with `eventType`.
};

using SubscriptionToken = std::shared_ptr<const SubscriberDescriptor>;

/// A set of subscribers, safe on any thread. A null subscriber gives a null token and changes nothing.
class ISubscribersCollection {
public:
    template <class T>
    using Function = Delegate<Task(const T&)>;

    virtual ~ISubscribersCollection() = default;
    virtual int SubscribersCount() const = 0;

    // clang-format off
    template <class T> SubscriptionToken AddSubscriber(IEventSubscriber<T>* subscriber) { return Add(Describe<T>(subscriber)); }
    template <class T> SubscriptionToken AddSubscriber(const Function<T>& function) { return Add(Describe<T>(function)); }
    SubscriptionToken AddSubscriber(const Ref<Object>& subscriber) { return Add(Describe(subscriber)); }

    virtual bool RemoveSubscriber(const SubscriptionToken& token) = 0;
    template <class T> bool RemoveSubscriber(IEventSubscriber<T>* subscriber) { return RemoveSubscriber(Describe<T>(subscriber)); }
    template <class T> bool RemoveSubscriber(const Function<T>& function) { return RemoveSubscriber(Describe<T>(function)); }
    bool RemoveSubscriber(const Ref<Object>& subscriber) { return RemoveSubscriber(Describe(subscriber)); }
    // clang-format on

    /// Gives the token back.
    virtual SubscriptionToken Add(const SubscriptionToken& token) = 0;

private:
    static SubscriptionToken Describe(const Ref<Object>& subscriber);

    template <class T>
    static SubscriptionToken Describe(IEventSubscriber<T>* subscriber) {
        if (!subscriber) return nullptr;
        const auto publish = [subscriber](const IEvent& evt) {
            return subscriber->OnHandleEventAsync(static_cast<const T&>(evt));
        };
        return std::make_shared<SubscriberDescriptor>(&typeid(T), Owner(subscriber).GetObjectBase(), DelegateBase(),
                                                      publish);
    }

    template <class T>
    static SubscriptionToken Describe(const Function<T>& function) {
        if (!function) return nullptr;
        const auto publish = [function](const IEvent& evt) { return function(static_cast<const T&>(evt)); };
        return std::make_shared<SubscriberDescriptor>(&typeid(T), nullptr, function, publish);
    }
};

/// The subscriptions of one owner, which `Dispose` ends together.
class IEventAggregatorScope : public ISubscribersCollection, public IDisposable {};

/// A typed publish and subscribe hub.
class IEventAggregator : public ISubscribersCollection {
public:
    /// Delivery goes by `T`, not by the event's own type. The task ends when those of all subscribers have.
    template <std::derived_from<IEvent> T>
    Task PublishEventAsync(const T& evt) {
        return Publish(typeid(T), evt, &Offer<T>);
    }

    virtual std::shared_ptr<IEventAggregatorScope> CreateScope() = 0;

protected:
    /// Hands an event to a subscriber object that hears it by its own interface, if it does.
    using Offerer = Task (*)(Object& subscriber, const IEvent& evt);

    virtual Task Publish(const std::type_info& eventType, const IEvent& evt, Offerer offer) = 0;

private:
    template <class T>
    static Task Offer(Object& object, const IEvent& evt) {
        const T& typed = static_cast<const T&>(evt);
        if (auto* subscriber = dynamic_cast<IEventSubscriber<T>*>(&object))
            return subscriber->OnHandleEventAsync(typed);
        if constexpr (requires { typename T::BaseEvent; }) return Offer<typename T::BaseEvent>(object, evt);
        return {};
    }
};

/// The event bus. Subscribers run on the publisher's thread, outside the lock.
class EventAggregator : public Object, public IEventAggregator {
public:
    using ISubscribersCollection::RemoveSubscriber;

    std::shared_ptr<IEventAggregatorScope> CreateScope() override;
    int SubscribersCount() const override;
    SubscriptionToken Add(const SubscriptionToken& token) override;
    bool RemoveSubscriber(const SubscriptionToken& token) override;

private:
    class Scope;

    Task Publish(const std::type_info& eventType, const IEvent& evt, Offerer offer) override;
    std::vector<SubscriptionToken> Listeners(const std::type_info& eventType) const;

    mutable std::recursive_mutex lock;
    std::vector<SubscriptionToken> subscribers;
};

}  // namespace Modules::Arbel::Ioc
