#include "framework/events/event_dispatcher.h"

namespace Modules::Arbel::Ioc {
namespace {

Task IgnoreOutcome(Task task) {
    try {
        co_await task;
    } catch (const std::exception&) {
        // Nobody waits for a dispatch, so there is nobody to tell.
    }
}

}  // namespace

void EventDispatcher::Forget(const Task& task) {
    if (!task.IsCompleted()) RunTask(AppLifetime(), IgnoreOutcome(task));
}

}  // namespace Modules::Arbel::Ioc
