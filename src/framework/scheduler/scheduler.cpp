/*
 * Runs delayed and repeating calls from the main loop while other threads may schedule them. New
 * tasks wait in `addList` and leaving ones in `removeList`; once a frame `OnFrame` merges both
 * into `schedulers`, steps each task under the lock and calls the due methods outside it. Changes
 * to the lists and to task state share one mutex. `Instance` settles on a single scheduler under a
 * separate lock.
 */
#include "framework/scheduler/scheduler.h"

#include "framework/logging/custom_debug.h"
#include "framework/services.h"

namespace Modules::General {
namespace {

struct Settled {
    // Recursive, so a nested call to `Instance` on the same thread during lookup or creation does
    // not deadlock.
    std::recursive_mutex lock;
    Ref<IScheduler> instance;
};

// Only the main thread may touch the scene. Another thread gets a scheduler that takes calls at once, and joins the
// scene at the next frame.
Ref<IScheduler> CreateScheduler() {
    Runtime& runtime = Runtime::Current();
    // The shared holder lets the callback be copied although it carries a unique pointer.
    // `created` is read out before `attach` can empty the holder.
    const auto scheduler = std::make_shared<std::unique_ptr<Scheduler>>(std::make_unique<Scheduler>());
    const Ref<IScheduler> created = scheduler->get();
    const Callback<> attach(AppLifetime(),
                            [scheduler] { SceneObject::Create("Scheduler")->Attach(std::move(*scheduler)); });
    runtime.IsMainThread() ? attach() : runtime.Post(attach);
    return created;
}

}  // namespace

Ref<IScheduler> Scheduler::Instance() {
    Settled& settled = Slot<Settled>();
    const std::lock_guard guard(settled.lock);
    if (!settled.instance) settled.instance = Services::GetService<IScheduler>();
    if (!settled.instance) settled.instance = CreateScheduler();
    return settled.instance;
}

Ref<IScheduler> Scheduler::InstanceIfExist() {
    Settled& settled = Slot<Settled>();
    const std::lock_guard guard(settled.lock);
    return settled.instance;
}

// An equal task is changed in place and keeps its own choice of delta time. Its elapsed time
// restarts, so a task 0.5 s into a 1 s interval that is set to 2 s comes due 2 s from now.
void Scheduler::ScheduleMethod(Target target, Selector selector, float pInterval, bool isNeedUnscaledDeltaTime) {
    const std::lock_guard guard(*lock);
    Tasks tasks = Matching(target, &selector);
    // A task that is on its way out would take the new interval with it.
    std::erase_if(tasks, [this](const auto& task) { return std::ranges::count(removeList, task) > 0; });
    for (const auto& task : tasks) {
        CustomDebug::LogFormat("Scheduler: update interval for method {} from: {} to: {}",
                               selector ? "of " + TypeName(typeid(*selector.GetOwner())) : "", task->Interval,
                               pInterval);
        task->Interval = pInterval;
        task->Elapsed = 0;
    }
    if (tasks.empty()) Add(std::make_shared<SchedulerTask>(target, selector, pInterval, isNeedUnscaledDeltaTime));
}

std::shared_ptr<SchedulerTask> Scheduler::CallMethodWithDelay(Target target, Selector selector, float delay,
                                                              bool isNeedUnscaledDeltaTime) {
    const std::lock_guard guard(*lock);
    return Add(std::make_shared<SchedulerTask>(target, selector, delay, isNeedUnscaledDeltaTime, true));
}

void Scheduler::UnscheduleTask(const std::shared_ptr<SchedulerTask>& unTask) {
    const std::lock_guard guard(*lock);
    removeList.push_back(unTask);
}

void Scheduler::Unschedule(Target target, const Callback<>* selector) {
    const std::lock_guard guard(*lock);
    // Tasks still in `addList` can be matched too, because `MergeLists` moves them into
    // `schedulers` before it removes anything.
    std::ranges::copy(Matching(target, selector), std::back_inserter(removeList));
}

void Scheduler::SetPaused(Target target, const Callback<>* selector, bool paused) {
    const std::lock_guard guard(*lock);
    for (const auto& task : Matching(target, selector)) task->Paused = paused;
}

Scheduler::Tasks Scheduler::Matching(Target target, const Callback<>* selector) const {
    Tasks found;
    for (const Tasks* list : {&schedulers, &addList}) {
        std::ranges::copy_if(*list, std::back_inserter(found), [&](const auto& task) {
            return task->Target == target && (!selector || task->Method == *selector);
        });
    }
    return found;
}

std::shared_ptr<SchedulerTask> Scheduler::Add(std::shared_ptr<SchedulerTask> task) {
    // With the scheduler's mutex in place of its own, the task's `GetRemainingTime` cannot read
    // while `Step` is changing the elapsed time.
    task->lock = lock;
    return addList.emplace_back(std::move(task));
}

// Only `MergeLists` changes `schedulers`, so the walk needs no lock while a callback runs.
void Scheduler::OnFrame() {
    MergeLists();
    const float scaled = Time::Delta();
    const float unscaled = Time::UnscaledDelta();
    for (const auto& task : schedulers) {
        // `Step` has released the lock before the method runs, so a callback can schedule,
        // unschedule or pause without deadlocking on the non-recursive mutex.
        if (Step(task, task->IsNeedUnscaledDeltaTime ? unscaled : scaled)) task->Method();
    }
}

void Scheduler::MergeLists() {
    Tasks leaving;  // Released after the lock, since a callback may own anything.
    const std::lock_guard guard(*lock);
    std::ranges::move(std::exchange(addList, {}), std::back_inserter(schedulers));
    leaving = std::exchange(removeList, {});
    // Tasks whose callback has become empty leave as well, without being unscheduled.
    std::ranges::copy_if(schedulers, std::back_inserter(leaving), [](const auto& task) { return !task->Method; });
    for (const auto& task : leaving) std::erase(schedulers, task);
}

bool Scheduler::Step(const std::shared_ptr<SchedulerTask>& task, float deltaTime) {
    const std::lock_guard guard(*lock);
    if (!task->CustomUpdate(deltaTime)) return false;
    // Queued rather than erased, since `OnFrame` is walking `schedulers`. The next merge comes
    // before the next step, so a delayed call runs only once.
    if (task->AutoRemove) removeList.push_back(task);
    return true;
}

}  // namespace Modules::General
