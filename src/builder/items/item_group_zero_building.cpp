/*
 * Runs the ruin as a small state machine: SetState switches its objects and animation, and a check
 * on each frame ends the destroying state when its time is up.
 */
#include "builder/items/item_group_zero_building.h"

#include "builder/scene/scene_helpers.h"

namespace Modules::UiKit::Builder {

void ItemGroupZeroBuilding::SetState(State newState, Callback<> finished) {
    onFinished = std::move(finished);
    if (newState == currentState) return;
    elapsedStateTime = 0;
    currentState = newState;
    if (newState == State::None) return;

    const bool isDestroying = newState == State::Destroying;
    ZeroObjects->SetActive(newState != State::Invisible);
    // Only Destroying has a time limit. Without a value the state lasts until another SetState.
    availableStateTime = isDestroying ? std::optional(destroyingTime) : std::nullopt;
    if (newState != State::Invisible) PlayAnimation(isDestroying ? DestroyingAnimationTrigger : IdleAnimationTrigger);
    SetDestroyingObjectsState(isDestroying);
}

void ItemGroupZeroBuilding::UpdateState() {
    elapsedStateTime += Time::Delta();
    if (!availableStateTime || elapsedStateTime <= *availableStateTime) return;
    // Copied first, because SetState replaces the stored callback with an empty one. The caller is
    // told only after the ruin is hidden.
    const Callback<> finished = onFinished;
    if (currentState == State::Destroying) SetState(State::Invisible);
    finished();
}

void ItemGroupZeroBuilding::PlayAnimation(const std::string& trigger) {
    if (animator && !trigger.empty()) animator->SetTrigger(trigger);
}

void ItemGroupZeroBuilding::SetDestroyingObjectsState(bool isEnabled) {
    SetAllActive(objectsActivatedOnDestroying, isEnabled);
}

}  // namespace Modules::UiKit::Builder
