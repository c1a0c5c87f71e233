#pragma once

#include <algorithm>
#include <vector>

#include "engine/core/delegate.h"

namespace Engine {

/// Handlers run in subscription order on a snapshot, so a handler may add, remove and raise again.
/// A handler whose owner has died never runs.
template <class... Args>
class Event {
public:
    using Handler = Callback<Args...>;

    /// Returns the handler, by which a lambda can be removed again.
    Handler Add(Handler handler) {
        std::erase_if(handlers, [](const Handler& held) { return !held; });
        if (handler) handlers.push_back(handler);
        return handler;
    }

    template <class O, class Function>
    Handler Add(const O& owner, Function function) {
        return Add(Handler(owner, std::move(function)));
    }

    /// Removes the last equal handler, if there is one.
    void Remove(const Handler& handler) {
        const auto last = std::find(handlers.rbegin(), handlers.rend(), handler);
        if (last != handlers.rend()) handlers.erase(std::next(last).base());
    }

    template <class O, class Method>
    requires std::is_member_function_pointer_v<Method>
    void Remove(const O& object, Method method) {
        if (object) Remove(Handler(object, method));
    }

    void RemoveAll(const Owner& owner) {
        std::erase_if(handlers, [&](const Handler& held) { return held.IsOwnedBy(owner); });
    }

    void Clear() { handlers.clear(); }

    bool HasHandlers() const {
        return std::any_of(handlers.begin(), handlers.end(), [](const Handler& held) { return bool(held); });
    }

    std::vector<Handler> Snapshot() const { return handlers; }

    void Raise(Args... args) const {
        for (const Handler& handler : Snapshot()) handler(args...);
    }

private:
    std::vector<Handler> handlers;
};

}  // namespace Engine
