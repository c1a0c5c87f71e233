#pragma once

#include "framework/scheduler/scheduler_task.h"
#include "framework/startup/init_queue_service_attribute.h"

namespace Modules::General {

/// Delayed and repeating calls on the main loop; safe on any thread. Scheduling and unscheduling take effect at the
/// next frame step, pausing at once.
class IScheduler {
public:
    using Target = const SchedulerTarget&;
    using Selector = const Callback<>&;

    virtual ~IScheduler() = default;

    /// A repeating call, or a new interval for an equal one. An interval of 0 means every frame.
    virtual void ScheduleMethod(Target target, Selector selector, float pInterval = 0,
                                bool isNeedUnscaledDeltaTime = false) = 0;
    virtual std::shared_ptr<SchedulerTask> CallMethodWithDelay(Target target, Selector selector, float delay,
                                                               bool isNeedUnscaledDeltaTime = false) = 0;
    virtual void UnscheduleAllMethodForTarget(Target target) = 0;
    virtual void UnscheduleMethod(Target target, Selector selector) = 0;
    virtual void UnscheduleTask(const std::shared_ptr<SchedulerTask>& unTask) = 0;
    virtual void PauseMethod(Target target, Selector selector) = 0;
    virtual void UnpauseMethod(Target target, Selector selector) = 0;
    virtual void PauseAllMethodForTarget(Target target) = 0;
    virtual void UnpauseAllMethodForTarget(Target target) = 0;
};

/// Steps its tasks once a frame.
class Scheduler : public Behaviour, public IScheduler {
public:
    static InitQueueServiceAttribute InitQueueService() { return {-250, Ioc::TypeOf<IScheduler>()}; }

    /// Settles once: on the container's scheduler, or else on one of its own.
    static Ref<IScheduler> Instance();
    static Ref<IScheduler> InstanceIfExist();

    void ScheduleMethod(Target target, Selector selector, float pInterval = 0,
                        bool isNeedUnscaledDeltaTime = false) override;
    std::shared_ptr<SchedulerTask> CallMethodWithDelay(Target target, Selector selector, float delay,
                                                       bool isNeedUnscaledDeltaTime = false) override;
    void UnscheduleAllMethodForTarget(Target target) override { Unschedule(target, nullptr); }
    void UnscheduleMethod(Target target, Selector selector) override { Unschedule(target, &selector); }
    void UnscheduleTask(const std::shared_ptr<SchedulerTask>& unTask) override;
    void PauseMethod(Target target, Selector selector) override { SetPaused(target, &selector, true); }
    void UnpauseMethod(Target target, Selector selector) override { SetPaused(target, &selector, false); }
    void PauseAllMethodForTarget(Target target) override { SetPaused(target, nullptr, true); }
    void UnpauseAllMethodForTarget(Target target) override { SetPaused(target, nullptr, false); }

private:
    using Tasks = std::vector<std::shared_ptr<SchedulerTask>>;

    void OnFrame() override;

    /// The running and waiting tasks of a target; all of them when `selector` is null. The caller holds the lock.
    Tasks Matching(Target target, const Callback<>* selector) const;
    void Unschedule(Target target, const Callback<>* selector);
    void SetPaused(Target target, const Callback<>* selector, bool paused);
    std::shared_ptr<SchedulerTask> Add(std::shared_ptr<SchedulerTask> task);
    void MergeLists();
    bool Step(const std::shared_ptr<SchedulerTask>& task, float deltaTime);

    std::shared_ptr<std::mutex> lock = std::make_shared<std::mutex>();
    Tasks schedulers;
    Tasks addList;
    Tasks removeList;

    AUTHORED_FIELDS(Scheduler, Behaviour);
};

}  // namespace Modules::General
