#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <variant>
#include <vector>

#include "engine/core/errors.h"
#include "engine/core/runtime.h"

namespace Engine {

/// What all handles of one task share. Game code uses `Task`.
class TaskState : public std::enable_shared_from_this<TaskState> {
public:
    virtual ~TaskState();

    /// Goes on from the last `co_await`, unless the task, or the one that awaits it, is cancelled or orphaned.
    void Resume();
    void Cancel();
    /// Ends the task, frees its coroutine and resumes the tasks that await it.
    void Finish(std::exception_ptr failure);
    void AddWaiter(TaskState& waiter);
    bool MayRun() const;

    std::coroutine_handle<> coroutine;
    std::shared_ptr<Life> owner;  ///< Set by `RunTask`; other tasks belong to whoever holds or awaits them.
    std::vector<std::weak_ptr<TaskState>> waiters;
    std::exception_ptr error;
    bool done = false;
    bool canceled = false;
};

namespace Detail {

template <class T>
struct TaskResult : TaskState {
    std::optional<std::conditional_t<std::is_void_v<T>, std::monostate, T>> value;
};

struct PromiseBase {
    std::suspend_never initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept {
        state->done = true;
        return {};
    }
    void unhandled_exception() { state->error = std::current_exception(); }

    TaskState* state = nullptr;
};

template <class T>
struct Promise : PromiseBase {
    void return_value(T value) { static_cast<TaskResult<T>*>(state)->value.emplace(std::move(value)); }
};

template <>
struct Promise<void> : PromiseBase {
    void return_void() {}
};

}  // namespace Detail

/// The base of everything that a task can await: it is handed the task, and resumes it when the time has come.
template <class Derived>
struct Awaitable {
    template <class Promise>
    void await_suspend(std::coroutine_handle<Promise> coroutine) const {
        static_cast<const Derived*>(this)->Suspend(*coroutine.promise().state);
    }
    bool await_ready() const { return false; }
    void await_resume() const {}
};

/// A handle to a task of any result. An empty handle counts as completed.
class TaskBase {
public:
    bool IsCompleted() const { return !state || state->done; }
    bool IsCanceled() const { return state && state->canceled; }
    bool IsFaulted() const { return state && state->error && !state->canceled; }
    std::exception_ptr Exception() const { return state ? state->error : nullptr; }

    /// The task takes no further step; whoever awaits it gets a `CanceledError`.
    void Cancel() const {
        if (state) state->Cancel();
    }

    const std::shared_ptr<TaskState>& State() const { return state; }

protected:
    std::shared_ptr<TaskState> state;
};

/// A coroutine that starts at once and resumes on the main loop. It ends with its last handle, so await it, keep it,
/// or give it to `RunTask` or `Behaviour::Run`. Take parameters by value, and never make a capturing lambda a
/// coroutine.
template <class T>
class [[nodiscard]] TaskOf : public TaskBase, public Awaitable<TaskOf<T>> {
public:
    struct promise_type : Detail::Promise<T> {
        TaskOf get_return_object() {
            TaskOf task = Pending();
            task.state->coroutine = std::coroutine_handle<promise_type>::from_promise(*this);
            this->state = task.state.get();
            return task;
        }
    };

    /// The result of a completed task; throws what the task threw.
    T Result() const {
        if (!IsCompleted()) throw InvalidOperationError("The task has not completed");
        if (Exception()) std::rethrow_exception(Exception());
        if constexpr (!std::is_void_v<T>) {
            if (!state) throw InvalidOperationError("The task is empty");
            return *static_cast<Detail::TaskResult<T>&>(*state).value;
        }
    }

    bool await_ready() const { return IsCompleted(); }
    void Suspend(TaskState& waiter) const { state->AddWaiter(waiter); }
    T await_resume() const { return Result(); }

private:
    template <class U>
    friend class TaskSource;

    static TaskOf Pending() {
        TaskOf task;
        task.state = std::make_shared<Detail::TaskResult<T>>();
        return task;
    }
};

using Task = TaskOf<void>;

/// A task that is completed by hand, on the main thread; the first outcome counts. Copies share the task.
template <class T = void>
class TaskSource {
public:
    TaskOf<T> GetTask() const { return task; }

    template <class... Value>
    void SetResult(Value&&... value) const {
        if (task.IsCompleted()) return;
        static_cast<Detail::TaskResult<T>&>(*task.state).value.emplace(std::forward<Value>(value)...);
        task.state->Finish(nullptr);
    }

    void SetException(std::exception_ptr error) const {
        if (!task.IsCompleted()) task.state->Finish(std::move(error));
    }

private:
    TaskOf<T> task = TaskOf<T>::Pending();
};

/// Keeps a task going until it ends or its owner dies. An exception that nobody awaits is logged.
TaskBase RunTask(const Owner& owner, const TaskBase& task);

/// How many tasks that were given an owner are still going.
int RunningTaskCount();

/// Waits for a phase of the frame, and there for a clock to have advanced.
struct FrameWait : Awaitable<FrameWait> {
    FrameWait(FramePhase phase, float seconds, bool isScaled) : phase(phase), seconds(seconds), isScaled(isScaled) {}
    void Suspend(TaskState& task) const;

    FramePhase phase;
    float seconds;
    bool isScaled;
};

inline FrameWait NextFrame() {
    return {FramePhase::Tasks, 0, false};
}

inline FrameWait EndOfFrame() {
    return {FramePhase::EndOfFrame, 0, false};
}

inline FrameWait NextPhysicsStep() {
    return {FramePhase::PhysicsTasks, 0, false};
}

/// Scaled time; never ends in the frame in which it began.
inline FrameWait Seconds(float seconds) {
    return {FramePhase::Tasks, seconds, true};
}

inline FrameWait RealSeconds(float seconds) {
    return {FramePhase::Tasks, seconds, false};
}

/// Completes when all have; then throws the first failure, if there was one.
Task WhenAll(std::vector<Task> tasks);

/// Runs `work` on a thread of its own. It is joined in the next frame, so that runs repeat exactly.
Task OnWorkerThread(std::function<void()> work);

}  // namespace Engine
