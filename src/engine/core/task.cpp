/*
 * Drives coroutine tasks from the frame loop. A suspended task is registered either with TaskLoop,
 * when it awaits a frame phase or a clock, or as a waiter of another task, and both paths lead
 * back into TaskState::Resume. When a coroutine ends, Finish stores the outcome, frees the
 * coroutine and resumes the waiters, so completion travels up the chain of awaits. Cancelling
 * merely sets a flag; the sweep in the Destruction phase then finishes held tasks with a
 * CanceledError.
 */
#include "engine/core/task.h"

#include <future>
#include <utility>

#include "engine/core/time.h"

namespace Engine {
namespace {

// An exception_ptr can be examined only by rethrowing it. It must not be null, which
// ReportUnawaited checks first.
bool IsCancellation(const std::exception_ptr& error) {
    try {
        std::rethrow_exception(error);
    } catch (const CanceledError&) {
        return true;
    } catch (...) {
        return false;
    }
}

void ReportUnawaited(const TaskState& task) {
    if (task.error && !IsCancellation(task.error)) Runtime::Current().Report(task.error, task.owner->object);
}

/// Holds the tasks that have an owner, and resumes those that wait for the frame.
class TaskLoop : public Object {
public:
    TaskLoop() {
        Runtime& runtime = Runtime::Current();
        for (FramePhase phase : {FramePhase::PhysicsTasks, FramePhase::Tasks, FramePhase::EndOfFrame}) {
            runtime.Phase(phase).Add(this, [this, phase] { ResumeDue(phase); });
        }
        runtime.Phase(FramePhase::Destruction).Add(this, &TaskLoop::Sweep);
        runtime.Saving.Add(this, &TaskLoop::DropAllAtQuit);
    }

    void Hold(std::shared_ptr<TaskState> task) { held.push_back(std::move(task)); }

    int RunningCount() const {
        return static_cast<int>(std::ranges::count_if(held, [](const auto& task) { return task->MayRun(); }));
    }

    void Wait(TaskState& task, const FrameWait& wait) {
        const GameClock& clock = Slot<GameClock>();
        // A wait for Tasks that begins in frame 10 is due in frame 11 at the earliest, even if
        // that phase is still to come in frame 10. The other phases may resume the task in the
        // same frame.
        const int firstFrame = clock.frame + (wait.phase == FramePhase::Tasks ? 1 : 0);
        const double now = wait.isScaled ? clock.scaled : clock.real;
        waits.push_back({task.weak_from_this(), now + wait.seconds, firstFrame, wait.phase, wait.isScaled});
    }

private:
    struct Waiting {
        std::weak_ptr<TaskState> task;
        double dueTime;
        int firstFrame;
        FramePhase phase;
        bool isScaled;
    };

    void ResumeDue(FramePhase phase) {
        constexpr double tolerance = 1e-6;  // Sixty frames of 1/60 s must make a second.
        const GameClock& clock = Slot<GameClock>();
        // Due tasks are collected first, since resuming one can call Wait, and waits must not grow
        // during erase_if.
        std::vector<std::weak_ptr<TaskState>> due;
        std::erase_if(waits, [&](const Waiting& wait) {
            if (wait.task.expired()) return true;
            if (wait.phase != phase || clock.frame < wait.firstFrame) return false;
            if ((wait.isScaled ? clock.scaled : clock.real) + tolerance < wait.dueTime) return false;
            due.push_back(wait.task);
            return true;
        });
        for (const auto& waiting : due) {
            if (const auto task = waiting.lock()) task->Resume();
        }
    }

    // Coroutines are freed only here, where none of them can be on the stack.
    void Sweep() {
        // Loops over a copy, because Finish resumes waiters, and these may start tasks that Hold
        // appends to held.
        for (const auto& task : std::vector(held)) {
            if (task->done || task->MayRun()) continue;
            task->canceled = true;
            task->Finish(std::make_exception_ptr(CanceledError("The task was canceled")));
        }
        std::erase_if(held, [](const auto& task) { return task->done; });
    }

    // Worker threads are joined here, while all that they use still exists.
    void DropAllAtQuit() {
        if (!Runtime::Current().IsQuitting()) return;
        // No waiter is resumed here; the canceled flag keeps later Resume calls away from the
        // destroyed coroutine.
        for (const auto& task : std::exchange(held, {})) {
            task->canceled = true;
            if (task->coroutine) std::exchange(task->coroutine, nullptr).destroy();
        }
    }

    std::vector<std::shared_ptr<TaskState>> held;
    std::vector<Waiting> waits;
};

}  // namespace

TaskState::~TaskState() {
    if (coroutine) coroutine.destroy();
}

bool TaskState::MayRun() const {
    if (done || canceled) return false;
    if (owner) return owner->object != nullptr;
    // A task that only one other task holds is a step of that task, and stops with it.
    if (waiters.size() != 1) return true;
    // If A alone awaits B and B has no owner, cancelling A stops B too. A waiter that no longer
    // exists stops nothing.
    const auto waiter = waiters.front().lock();
    return !waiter || waiter->MayRun();
}

void TaskState::Resume() {
    if (!MayRun()) return;
    // The coroutine may drop the last handle to its own task while it runs, so this reference
    // keeps the state alive until Finish returns.
    const auto keepAlive = shared_from_this();
    coroutine.resume();
    if (done) Finish(error);
}

void TaskState::Cancel() {
    if (done || canceled) return;
    canceled = true;
    // An unfinished task with an owner was handed to TaskLoop by RunTask; one without must be
    // handed over here, or Sweep would not finish it and wake its waiters.
    if (!owner) Slot<TaskLoop>().Hold(shared_from_this());
}

void TaskState::Finish(std::exception_ptr failure) {
    const auto keepAlive = shared_from_this();
    done = true;
    error = std::move(failure);
    // The handle is cleared before the coroutine is destroyed, so that the destructor cannot free
    // it a second time.
    if (coroutine) std::exchange(coroutine, nullptr).destroy();
    if (owner && waiters.empty()) ReportUnawaited(*this);
    for (const auto& waiting : std::exchange(waiters, {})) {
        if (const auto waiter = waiting.lock()) waiter->Resume();
    }
}

void TaskState::AddWaiter(TaskState& waiter) {
    std::erase_if(waiters, [](const auto& waiting) { return waiting.expired(); });
    waiters.push_back(waiter.weak_from_this());
}

TaskBase RunTask(const Owner& owner, const TaskBase& task) {
    const std::shared_ptr<TaskState>& state = task.State();
    // The first owner stays; a further call changes nothing.
    if (!state || state->owner) return task;
    state->owner = owner.GetLife();
    if (state->done) {
        ReportUnawaited(*state);
    } else {
        Slot<TaskLoop>().Hold(state);
    }
    return task;
}

int RunningTaskCount() {
    return Slot<TaskLoop>().RunningCount();
}

void FrameWait::Suspend(TaskState& task) const {
    Slot<TaskLoop>().Wait(task, *this);
}

// The tasks are already under way, so awaiting them in turn takes no longer than the slowest. If
// the second and third both fail, the second's exception is thrown, even if the third failed
// earlier.
Task WhenAll(std::vector<Task> tasks) {
    std::exception_ptr firstFailure;
    for (const Task& task : tasks) {
        try {
            co_await task;
        } catch (...) {
            if (!firstFailure) firstFailure = std::current_exception();
        }
    }
    if (firstFailure) std::rethrow_exception(firstFailure);
}

Task OnWorkerThread(std::function<void()> work) {
    std::future<void> result = std::async(std::launch::async, std::move(work));
    co_await NextFrame();
    // Blocks the main loop while the work is unfinished, then rethrows what it threw. If the
    // coroutine is destroyed before this point, the future's destructor waits for the thread
    // instead.
    result.get();
}

}  // namespace Engine
