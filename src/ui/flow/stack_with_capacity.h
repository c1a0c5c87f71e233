#pragma once

#include "engine/engine.h"

namespace Modules::UiKit {

/// A stack that forgets its oldest entries.
template <class T>
class StackWithCapacity {
public:
    explicit StackWithCapacity(int depth = 50) : depth(depth) {}

    int Count() const { return static_cast<int>(items.size()); }

    void Push(T item) {
        if (Count() >= depth) Drop();
        items.push_back(std::move(item));
    }

    T Pop() {
        if (items.empty()) throw OutOfRangeError("The stack is empty");
        T newest = std::move(items.back());
        items.pop_back();
        return newest;
    }

    /// Removes the oldest entry, if there is one.
    void Drop() {
        if (!items.empty()) items.pop_front();
    }

private:
    std::deque<T> items;
    int depth;
};

}  // namespace Modules::UiKit
