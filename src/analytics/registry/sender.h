#pragma once

#include "analytics/registry/contracts.h"

namespace Ombrik {

/// The subscriber list that every sender keeps.
class Sender : public ISender {
public:
    const std::vector<Ref<ISubscriber>>& Subscribers() const override { return subscribers; }
    void AddSubscriber(const Ref<ISubscriber>& subscriber) override;
    void RemoveSubscriber(const Ref<ISubscriber>& subscriber) override;
    /// Also reaches a subscriber that is added meanwhile.
    void Event(Message message, const MessageParameters& parameters = {}) override;

private:
    std::vector<Ref<ISubscriber>> subscribers;
};

}  // namespace Ombrik
