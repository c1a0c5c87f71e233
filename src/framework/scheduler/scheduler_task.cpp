/*
 * Counts a scheduled call's elapsed time up to its interval.
 */
#include "framework/scheduler/scheduler_task.h"

namespace Modules::General {

bool SchedulerTask::CustomUpdate(float deltaTime) {
    if (!Target.WasSet() || !Method || Paused) return false;
    Elapsed += deltaTime;
    if (Elapsed < Interval) return false;
    // Keeps the overshoot: at interval 1, an elapsed 1.25 leaves 0.25 for the next round.
    Elapsed -= Interval;
    return true;
}

float SchedulerTask::GetRemainingTime() const {
    const std::lock_guard guard(*lock);
    return Mathf::Clamp(Interval - Elapsed, 0, Interval);
}

}  // namespace Modules::General
