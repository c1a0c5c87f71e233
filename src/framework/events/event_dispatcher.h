#pragma once

#include "framework/events/event_aggregator.h"

namespace Modules::Arbel::Ioc {

/// The global typed event bus.
class EventDispatcher {
public:
    /// `Subscribe<Thing>({this, &Class::OnThing})`. Each call is a subscription of its own, which only its token ends.
    template <class T>
    static SubscriptionToken Subscribe(const Callback<const T&>& action) {
        if (!action) return nullptr;
        return SubscribeAsync<T>({action.GetOwner(), [action](const T& evt) {
                                      action(evt);
                                      return Task();
                                  }});
    }

    template <class T>
    static SubscriptionToken SubscribeAsync(const EventAggregator::Function<T>& function) {
        return Aggregator().AddSubscriber<T>(function);
    }

    /// Subscribers have run up to their first wait when this returns; what their tasks throw later is not reported.
    template <class T>
    static void Dispatch(const T& evt) {
        Forget(Aggregator().PublishEventAsync<T>(evt));
    }

    static void Unsubscribe(const SubscriptionToken& token) { Aggregator().RemoveSubscriber(token); }

private:
    static EventAggregator& Aggregator() { return Slot<EventDispatcher>().eventAggregator; }
    static void Forget(const Task& task);

    EventAggregator eventAggregator;
};

}  // namespace Modules::Arbel::Ioc
