/*
 * Keeps a list of distinct subscribers and passes messages to them in the order they were added.
 */
#include "analytics/registry/sender.h"

namespace Ombrik {

void Sender::AddSubscriber(const Ref<ISubscriber>& subscriber) {
    if (!subscriber) return Log::Error(fmt::format("Subscriber is null! {}", Description()));
    if (std::ranges::find(subscribers, subscriber) == subscribers.end()) subscribers.push_back(subscriber);
}

void Sender::RemoveSubscriber(const Ref<ISubscriber>& subscriber) {
    std::erase(subscribers, subscriber);
}

void Sender::Event(Message message, const MessageParameters& parameters) {
    // Indexed, with the size read anew each time, because a reaction may add a subscriber and make
    // the vector reallocate.
    for (std::size_t i = 0; i < subscribers.size(); ++i) {
        // A reference that yields no object is passed over but stays in the list.
        if (ISubscriber* subscriber = subscribers[i].Get()) subscriber->Reaction(message, parameters);
    }
}

}  // namespace Ombrik
