/*
 * Keeps a list of subscriptions and delivers an event by copying the matching ones under the lock,
 * then calling them outside it and joining their tasks. Descriptors are compared by content, so a
 * duplicate is kept once and a freshly built descriptor can remove an older one. A Scope also
 * lists what was added through it, which lets Dispose remove those subscriptions from the shared
 * aggregator.
 */
#include "framework/events/event_aggregator.h"

namespace Modules::Arbel::Ioc {
namespace {

// A null token matches nothing and gives false.
bool EraseEqual(std::vector<SubscriptionToken>& tokens, const SubscriptionToken& token) {
    return token && std::erase_if(tokens, [&](const SubscriptionToken& held) { return *held == *token; }) > 0;
}

void InsertUnlessHeld(std::vector<SubscriptionToken>& tokens, const SubscriptionToken& token) {
    if (token && std::ranges::none_of(tokens, [&](const auto& held) { return *held == *token; }))
        tokens.push_back(token);
}

}  // namespace

bool SubscriberDescriptor::operator==(const SubscriberDescriptor& other) const {
    // One type may have several type_info addresses, so the objects are compared when both are
    // present; otherwise both pointers must be null. `publish` is left out, because a
    // std::function cannot be compared.
    const bool isSameEvent =
        eventType && other.eventType ? *eventType == *other.eventType : eventType == other.eventType;
    return isSameEvent && subscriber == other.subscriber && function == other.function;
}

SubscriptionToken ISubscribersCollection::Describe(const Ref<Object>& subscriber) {
    return subscriber ? std::make_shared<SubscriberDescriptor>(nullptr, subscriber) : nullptr;
}

// Takes its own lock before the aggregator's, never after.
class EventAggregator::Scope : public IEventAggregatorScope {
public:
    explicit Scope(Ref<EventAggregator> aggregator) : eventAggregator(std::move(aggregator)) {}

    int SubscribersCount() const override {
        const std::lock_guard guard(lock);
        return static_cast<int>(tokens.size());
    }

    SubscriptionToken Add(const SubscriptionToken& token) override {
        const std::lock_guard guard(lock);
        InsertUnlessHeld(tokens, eventAggregator->Add(token));
        return token;
    }

    bool RemoveSubscriber(const SubscriptionToken& token) override {
        const std::lock_guard guard(lock);
        EraseEqual(tokens, token);
        return eventAggregator->RemoveSubscriber(token);
    }

    void Dispose() override {
        const std::lock_guard guard(lock);
        // Held across the loop, so other threads see the tokens go together. RemoveSubscriber
        // locks it again, which only a recursive mutex allows.
        const std::lock_guard aggregatorGuard(eventAggregator->lock);
        for (const SubscriptionToken& token : std::exchange(tokens, {})) eventAggregator->RemoveSubscriber(token);
    }

private:
    Ref<EventAggregator> eventAggregator;
    mutable std::mutex lock;
    std::vector<SubscriptionToken> tokens;
};

Task EventAggregator::Publish(const std::type_info& eventType, const IEvent& evt, Offerer offer) {
    std::vector<Task> tasks;
    for (const SubscriptionToken& token : Listeners(eventType)) {
        // A typed `publish` for an object holds a raw pointer, so the reference must be tested
        // before the call.
        if (!token->subscriber && !token->function) continue;
        // Without `publish` the object was added untyped, and `offer` looks for an interface that
        // fits the event or one of its named bases.
        tasks.push_back(token->publish ? token->publish(evt) : offer(*token->subscriber, evt));
    }
    return WhenAll(std::move(tasks));
}

std::shared_ptr<IEventAggregatorScope> EventAggregator::CreateScope() {
    return std::make_shared<Scope>(this);
}

int EventAggregator::SubscribersCount() const {
    const std::lock_guard guard(lock);
    return static_cast<int>(subscribers.size());
}

SubscriptionToken EventAggregator::Add(const SubscriptionToken& token) {
    const std::lock_guard guard(lock);
    // Entries with nobody left to call are dropped here, so the count may include them until the
    // next Add.
    std::erase_if(subscribers, [](const SubscriptionToken& held) { return !held->subscriber && !held->function; });
    InsertUnlessHeld(subscribers, token);
    return token;
}

bool EventAggregator::RemoveSubscriber(const SubscriptionToken& token) {
    const std::lock_guard guard(lock);
    return EraseEqual(subscribers, token);
}

// Returning a copy lets a handler subscribe or unsubscribe while Publish walks the list.
std::vector<SubscriptionToken> EventAggregator::Listeners(const std::type_info& eventType) const {
    const std::lock_guard guard(lock);
    std::vector<SubscriptionToken> listeners;
    std::ranges::copy_if(subscribers, std::back_inserter(listeners), [&](const SubscriptionToken& held) {
        return !held->eventType || *held->eventType == eventType;
    });
    return listeners;
}

}  // namespace Modules::Arbel::Ioc
