#pragma once

#include "engine/engine.h"

namespace Kestro::Services {

/// Hands work from any thread to the main thread, in the order of posting.
class MainThreadDispatcher : public Object {
public:
    /// On the main thread, before the first scene. Until then, work runs at once on the caller's thread.
    static void Initialize();
    /// From the main thread, `action` has run when this returns.
    static void InvokeOnMainThread(Callback<> action);

private:
    void FlushCallbacks();
    std::optional<Callback<>> TakeNext();

    std::atomic<bool> _isInitialized = false;
    std::thread::id _mainThread;
    std::mutex mutex;
    std::deque<Callback<>> PendingCallbacks;
};

}  // namespace Kestro::Services
