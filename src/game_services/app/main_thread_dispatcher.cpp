/*
 * Keeps posted callbacks in a locked queue that is emptied on the main thread. A post from that
 * thread flushes at once, and other posts wait for one of the runtime events that Initialize
 * subscribes to.
 */
#include "game_services/app/main_thread_dispatcher.h"

namespace Kestro::Services {

void MainThreadDispatcher::Initialize() {
    auto& self = Slot<MainThreadDispatcher>();
    if (self._isInitialized) return;
    self._mainThread = std::this_thread::get_id();

    Runtime& runtime = Runtime::Current();
    const Callback<> flush{&self, &MainThreadDispatcher::FlushCallbacks};
    runtime.BackgroundChanged.Add(&self, [flush](bool) { flush(); });
    runtime.Quitting.Add(flush);
    runtime.Phase(FramePhase::BeforeDraw).Add(flush);
    runtime.Phase(FramePhase::Frame).Add(flush);
    // Set last, so a thread that sees the flag also sees the main thread's id.
    self._isInitialized = true;
}

void MainThreadDispatcher::InvokeOnMainThread(Callback<> action) {
    auto& self = Slot<MainThreadDispatcher>();
    if (!self._isInitialized) return action();
    {
        const std::lock_guard lock(self.mutex);
        self.PendingCallbacks.push_back(std::move(action));
    }
    // Flushing the whole queue runs older posts from other threads first, which keeps the order.
    if (std::this_thread::get_id() == self._mainThread) self.FlushCallbacks();
}

// Takes one callback at a time, so the lock is free while it runs and a callback may post more.
void MainThreadDispatcher::FlushCallbacks() {
    while (const std::optional<Callback<>> callback = TakeNext()) Guarded(callback->GetOwner(), *callback);
}

std::optional<Callback<>> MainThreadDispatcher::TakeNext() {
    const std::lock_guard lock(mutex);
    if (PendingCallbacks.empty()) return std::nullopt;
    const Callback<> next = std::move(PendingCallbacks.front());
    PendingCallbacks.pop_front();
    return next;
}

}  // namespace Kestro::Services
