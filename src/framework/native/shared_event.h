#pragma once

#include "engine/engine.h"

namespace Modules::General {

/// An event that any thread may subscribe to or raise. Handlers run outside its lock.
template <class... Args>
class SharedEvent {
public:
    using Handler = Callback<Args...>;

    /// `connect` runs under the lock whenever a handler is added to none; if it throws, the handler is not added.
    explicit SharedEvent(std::function<void()> connect = [] {}) : connect(std::move(connect)) {}

    Handler Add(Handler handler) {
        const std::lock_guard lock(mutex);
        if (!event.HasHandlers()) connect();
        return event.Add(std::move(handler));
    }

    template <class O, class Function>
    Handler Add(const O& owner, Function function) {
        return Add(Handler(owner, std::move(function)));
    }

    /// Takes what `Event::Remove` takes.
    template <class... Which>
    void Remove(const Which&... which) {
        const std::lock_guard lock(mutex);
        event.Remove(which...);
    }

    void RemoveAll(const Owner& owner) {
        const std::lock_guard lock(mutex);
        event.RemoveAll(owner);
    }

    bool HasHandlers() const { return Copy().HasHandlers(); }
    void Raise(Args... args) const { Copy().Raise(args...); }

private:
    Event<Args...> Copy() const {
        const std::lock_guard lock(mutex);
        return event;
    }

    mutable std::recursive_mutex mutex;
    std::function<void()> connect;
    Event<Args...> event;
};

}  // namespace Modules::General
