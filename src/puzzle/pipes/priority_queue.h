#pragma once

#include "engine/engine.h"

namespace Drennick::Pipes {

/// Smallest key first; values of one key come out in the order in which they went in.
template <class TKey, class TValue>
class PriorityQueue {
public:
    void Enqueue(TKey key, TValue value) { queue.emplace(std::move(key), std::move(value)); }

    /// The default value when the queue is empty.
    TValue Dequeue() { return queue.empty() ? TValue{} : std::move(queue.extract(queue.begin()).mapped()); }

private:
    std::multimap<TKey, TValue> queue;
};

}  // namespace Drennick::Pipes
