#pragma once

#include <stop_token>

#include "engine/engine.h"

namespace Http::TaskExtensions {

/// Real time. A cancellation ends it with a `CanceledError`, by the next frame.
Task Delay(int millisecondsTimeout, std::stop_token cancellationToken);
/// A cancellation only cuts it short.
Task DelayWithoutException(int millisecondsTimeout, std::stop_token cancellationToken);
/// Looks once a second.
Task WaitForInternetReachableAsync(std::stop_token cancellationToken);

/// What runs the calling thread's posted work. Only the main thread has such a thing.
Runtime& GetSynchronizationContext();

template <class... Args>
void PostToMainThread(Delegate<void(Args...)> action, std::decay_t<Args>... arguments) {
    if (action) GetSynchronizationContext().Post({AppLifetime(), [=] { action(arguments...); }});
}

}  // namespace Http::TaskExtensions
