/*
 * Finds the trophy's animator and its appearance states among the children, and listens to those
 * states while the component is active.
 */
#include "rewards/unlock/trophy_animator.h"

namespace Drennick::Trophies {

void TrophyAnimator::OnCreated() {
    trophyAnimator = GetComponentInChildren<Animator>();
    appearanceStateBehaviours = trophyAnimator->GetBehaviours<TrophyAnimatorAppearanceStateBehaviour>();
}

void TrophyAnimator::OnActivated() {
    for (const auto& behaviour : appearanceStateBehaviours)
        behaviour->Exit.Add(this, &TrophyAnimator::OnAppearanceExit);
}

void TrophyAnimator::OnDeactivated() {
    for (const auto& behaviour : appearanceStateBehaviours) {
        // A state behaviour may be gone by the time the trophy is deactivated.
        if (behaviour) behaviour->Exit.Remove(this, &TrophyAnimator::OnAppearanceExit);
    }
}

void TrophyAnimator::RunIdle() {
    trophyAnimator->SetTrigger(IdleId);
    // A step of zero time lets the animator act on the trigger now instead of at its next update.
    trophyAnimator->Update(0);
}

}  // namespace Drennick::Trophies
