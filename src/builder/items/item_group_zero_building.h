/*
 * Declares a ruin that is shown while visible or being destroyed, and that hides itself once its
 * destruction has run its time.
 */
#pragma once

#include "engine/animation/animator.h"
#include "engine/engine.h"

namespace Modules::UiKit::Builder {

/// The ruin that stands where an item will be built.
class ItemGroupZeroBuilding : public Behaviour {
public:
    // None is the starting value, so the first call for a real state counts as a change and is
    // applied.
    enum class State { None = 0, Invisible = 1, Visible = 2, Destroying = 3 };

    State CurrentState() const { return currentState; }
    /// The callback replaces the last one, even when the state stays.
    void SetState(State newState, Callback<> finished = nullptr);
    void PlayDestroying(Callback<> onFinishCallback) { SetState(State::Destroying, std::move(onFinishCallback)); }

private:
    void OnFrame() override { UpdateState(); }
    void UpdateState();
    void PlayAnimation(const std::string& trigger);
    void SetDestroyingObjectsState(bool isEnabled);

    // With 0, the destruction ends on the first frame that adds any time.
    float destroyingTime = 0;  ///< Seconds.
    Ref<SceneObject> ZeroObjects;
    Ref<Animator> animator;
    std::string IdleAnimationTrigger;
    std::string DestroyingAnimationTrigger;
    std::vector<Ref<SceneObject>> objectsActivatedOnDestroying;
    std::optional<float> availableStateTime;
    // Counts from the last change of state; asking for the current state again does not restart
    // it.
    float elapsedStateTime = 0;
    State currentState = State::None;
    // Each SetState replaces it, so a destruction that is interrupted drops its callback uncalled.
    Callback<> onFinished;

    AUTHORED_FIELDS(ItemGroupZeroBuilding, Behaviour, destroyingTime, ZeroObjects, animator, IdleAnimationTrigger,
                    DestroyingAnimationTrigger, objectsActivatedOnDestroying);
};

}  // namespace Modules::UiKit::Builder
