/*
 * Polls a task or a file read once a frame in a coroutine on one shared runner component, and
 * calls back when it is done.
 */
#include "framework/assets/pending_operation_extension.h"

namespace Modules::General::PendingOperationExtension {
namespace {

/// Holds the waits, so that they go on whatever happens to the objects that asked for them.
class PendingOperationRunner : public Behaviour {
    AUTHORED_FIELDS(PendingOperationRunner, Behaviour);
};

struct State {
    Ref<PendingOperationRunner> runner;
};

Task Wait(std::function<bool()> isDone, Callback<> callback) {
    while (!isDone()) co_await NextFrame();
    callback();
}

TaskBase Start(std::function<bool()> isDone, Callback<> callback) {
    Ref<PendingOperationRunner>& runner = Slot<State>().runner;
    // Created on first use, and again if the runner has been destroyed since, as its Ref then
    // tests false.
    if (!runner) runner = SceneObject::Create("PendingOperationRunner")->AddComponent<PendingOperationRunner>();
    return runner->Run(Wait(std::move(isDone), std::move(callback)));
}

}  // namespace

TaskBase RunWhenDone(const TaskBase& operation, Callback<> callback) {
    return Start([operation] { return operation.IsCompleted(); }, std::move(callback));
}

TaskBase RunWhenDone(std::shared_ptr<const WWW> operation, Callback<> callback) {
    // The captured shared pointer keeps the read alive until the wait ends, even if the caller
    // drops its own.
    return Start([operation] { return operation->IsDone(); }, std::move(callback));
}

}  // namespace Modules::General::PendingOperationExtension
