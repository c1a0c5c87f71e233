#pragma once

#include "engine/engine.h"

namespace Modules::Arbel {

/// Steps that configure one object, first in, first out.
template <class T>
class ConfigurationQueue {
public:
    /// A step takes a `T&` and gives a `Task` or nothing.
    template <std::invocable<T&> Step>
    void Add(Step step) {
        if constexpr (std::is_void_v<std::invoke_result_t<Step, T&>>) {
            queue.push_back([step = std::move(step)](T& config) mutable {
                step(config);
                return Task();
            });
        } else {
            queue.push_back(std::move(step));
        }
    }

    /// Also runs the steps that are added meanwhile. After a failure the later steps stay queued.
    Task Process(T& config) {
        while (!queue.empty()) {
            const std::function<Task(T&)> step = std::move(queue.front());
            queue.pop_front();
            co_await step(config);
        }
    }

private:
    std::deque<std::function<Task(T&)>> queue;
};

}  // namespace Modules::Arbel
