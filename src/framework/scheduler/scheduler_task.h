#pragma once

#include <mutex>

#include "engine/engine.h"

namespace Modules::General {

/// The key of scheduled calls: any object, compared by identity, or null. It does not own them; their callback's owner
/// does.
using SchedulerTarget = Ref<const Object>;

/// One scheduled call. Times are seconds.
class SchedulerTask {
public:
    SchedulerTask(SchedulerTarget target, Callback<> method, float interval, bool unscaled, bool autoRemove = false)
        : Target(std::move(target)),
          Method(std::move(method)),
          Interval(interval),
          AutoRemove(autoRemove),
          IsNeedUnscaledDeltaTime(unscaled) {}

    /// Advances the task; true when its call is due.
    bool CustomUpdate(float deltaTime);
    float GetRemainingTime() const;

    const SchedulerTarget Target;
    const Callback<> Method;
    float Interval;
    float Elapsed = 0;
    const bool AutoRemove;
    bool Paused = false;
    const bool IsNeedUnscaledDeltaTime;

private:
    friend class Scheduler;

    std::shared_ptr<std::mutex> lock = std::make_shared<std::mutex>();  ///< Its scheduler's, once it has one.
};

}  // namespace Modules::General
