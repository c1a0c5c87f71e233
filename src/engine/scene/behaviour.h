#pragma once

#include "engine/core/task.h"
#include "engine/scene/component.h"

namespace Engine {

/// A component that takes part in the frame and can run tasks.
class Behaviour : public Component {
public:
    /// Keeps a task going until it ends, or this object is deactivated or destroyed. On an inactive object it is
    /// cancelled at its first wait; `RunTask(this, task)` does not mind activity.
    TaskBase Run(const TaskBase& task);
    /// Cancels all that `Run` was given.
    void StopTasks();

protected:
    /// Once, at the start of the first frame in which it is active and enabled; before any per-frame hook.
    virtual void OnStarted() {}

private:
    friend class BehaviourLoop;

    enum Hook { PhysicsStepHook, FrameHook, LateFrameHook, HookCount };

    // Private because reaching one of these tells the loop that the class has no use for the hook.
    virtual void OnPhysicsStep() { isUnused[PhysicsStepHook] = true; }
    virtual void OnFrame() { isUnused[FrameHook] = true; }
    virtual void OnLateFrame() { isUnused[LateFrameHook] = true; }

    void BeforeHooks(bool isObjectActive) final;

    std::vector<TaskBase> runningTasks;
    std::array<bool, HookCount> isUnused{};
    std::array<bool, HookCount> isListed{};
    bool hasStarted = false;

    AUTHORED_FIELDS(Behaviour, Component);
};

}  // namespace Engine
