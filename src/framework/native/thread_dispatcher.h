#pragma once

#include "engine/engine.h"

namespace Modules::General {

/// Knows the main thread, and attaches any other to the native runtime for the length of a call.
class ThreadDispatcher : public Component {
public:
    /// Call once at start-up, on the main thread. Until then every thread counts as the main one.
    static void Initialize();

    static bool IsMainThread(std::thread::id thread);
    static void CheckThreadAttach(const std::function<void()>& action);

private:
    void OnCreated() override { mainThread = std::this_thread::get_id(); }

    std::optional<std::thread::id> mainThread;

    AUTHORED_FIELDS(ThreadDispatcher, Component);
};

}  // namespace Modules::General
