/*
 * Keeps one dispatcher component in a slot and compares threads with the one it recorded.
 */
#include "framework/native/thread_dispatcher.h"

#include "platform/native/native_classes.h"

namespace Modules::General {

void ThreadDispatcher::Initialize() {
    auto& instance = Slot<Ref<ThreadDispatcher>>();
    if (!instance) instance = SceneObject::Create("ThreadDispatcher")->AddComponent<ThreadDispatcher>();
}

bool ThreadDispatcher::IsMainThread(std::thread::id thread) {
    const auto& instance = Slot<Ref<ThreadDispatcher>>();
    // Without a recorded thread, `value_or` compares `thread` with itself, which gives true.
    return !instance || instance->mainThread.value_or(thread) == thread;
}

void ThreadDispatcher::CheckThreadAttach(const std::function<void()>& action) {
    if (IsMainThread(std::this_thread::get_id())) return action();
    // Detaches by scope, after `action` has returned or thrown, so it must stay a named local.
    const Platform::ThreadAttachment attachment;
    action();
}

}  // namespace Modules::General
