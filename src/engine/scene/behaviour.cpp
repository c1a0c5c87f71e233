/*
 * Starts behaviours and calls their per-frame hooks, and holds their tasks so that these end with
 * the object's activity. `BeforeHooks` hands an active behaviour to the loop; one that has not
 * started waits in `starting` until the Start phase enters it into the hook lists. A list is
 * pruned only after its pass, so `isListed` has to tell whether a behaviour is still in it.
 */
#include "engine/scene/behaviour.h"

#include "engine/scene/scene_object.h"

namespace Engine {

/// Gives active behaviours their start and per-frame hooks, by execution order and then in order of activation.
class BehaviourLoop : public Object {
public:
    BehaviourLoop() {
        Runtime& runtime = Runtime::Current();
        runtime.Phase(FramePhase::Start).Add(this, &BehaviourLoop::StartNew);
        Drive(FramePhase::PhysicsStep, Behaviour::PhysicsStepHook, &Behaviour::OnPhysicsStep);
        Drive(FramePhase::Frame, Behaviour::FrameHook, &Behaviour::OnFrame);
        Drive(FramePhase::LateFrame, Behaviour::LateFrameHook, &Behaviour::OnLateFrame);
    }

    void Enter(Behaviour& behaviour) {
        if (!behaviour.hasStarted) {
            starting.emplace_back(&behaviour);
            return;
        }
        for (int hook = 0; hook < Behaviour::HookCount; ++hook) {
            // A hook counts as used until its base version has run once. A behaviour switched off
            // and on again before the next pruning is still listed, and a second entry would call
            // it twice.
            if (behaviour.isUnused[hook] || std::exchange(behaviour.isListed[hook], true)) continue;
            lists[hook].behaviours.emplace_back(&behaviour);
            lists[hook].isSorted = false;
        }
    }

private:
    struct HookList {
        std::vector<Ref<Behaviour>> behaviours;
        bool isSorted = true;
    };

    static void Sort(std::vector<Ref<Behaviour>>& behaviours) {
        const auto order = [](const Ref<Behaviour>& b) { return b ? b->ExecutionOrder() : 0; };
        if (!std::ranges::is_sorted(behaviours, {}, order)) std::ranges::stable_sort(behaviours, {}, order);
    }

    void Drive(FramePhase phase, Behaviour::Hook hook, void (Behaviour::*method)()) {
        Runtime::Current().Phase(phase).Add(this, [this, hook, method] { RunHook(hook, method); });
    }

    void StartNew() {
        // `OnStarted` may activate further behaviours. They land in the emptied `starting`, not in
        // the batch being walked, and start in another round of the same phase.
        while (!starting.empty()) {
            std::vector<Ref<Behaviour>> batch = std::exchange(starting, {});
            Sort(batch);
            for (const Ref<Behaviour>& behaviour : batch) {
                // One switched off and on while waiting is in the batch twice; the second entry
                // stops here.
                if (!behaviour || !behaviour->IsActiveAndEnabled() || behaviour->hasStarted) continue;
                // Set before `Enter`, which would otherwise put it back into `starting`.
                behaviour->hasStarted = true;
                Enter(*behaviour);
                Guarded(behaviour.Get(), [&] { behaviour->OnStarted(); });
            }
        }
    }

    void RunHook(Behaviour::Hook hook, void (Behaviour::*method)()) {
        std::vector<Ref<Behaviour>>& list = lists[hook].behaviours;
        if (!std::exchange(lists[hook].isSorted, true)) Sort(list);
        // The count is taken first, so behaviours that a hook enters wait for the next pass, where
        // they are sorted in. Access is by index because such an entry may reallocate the list.
        for (std::size_t i = 0, count = list.size(); i < count; ++i) {
            Behaviour* behaviour = list[i].Get();
            if (behaviour && behaviour->IsActiveAndEnabled()) Guarded(behaviour, [&] { (behaviour->*method)(); });
        }
        std::erase_if(list, [hook](const Ref<Behaviour>& behaviour) {
            if (!behaviour) return true;
            behaviour->isListed[hook] = behaviour->IsActiveAndEnabled() && !behaviour->isUnused[hook];
            return !behaviour->isListed[hook];
        });
    }

    std::vector<Ref<Behaviour>> starting;
    std::array<HookList, Behaviour::HookCount> lists;
};

TaskBase Behaviour::Run(const TaskBase& task) {
    RunTask(this, task);
    if (!sceneObject->ActiveInHierarchy()) task.Cancel();
    std::erase_if(runningTasks, [](const TaskBase& held) { return held.IsCompleted(); });
    runningTasks.push_back(task);
    return task;
}

void Behaviour::StopTasks() {
    for (const TaskBase& task : std::exchange(runningTasks, {})) task.Cancel();
}

void Behaviour::BeforeHooks(bool isObjectActive) {
    // Disabling only the component leaves its tasks running.
    if (!isObjectActive) StopTasks();
    if (IsActiveAndEnabled()) Slot<BehaviourLoop>().Enter(*this);
}

}  // namespace Engine
