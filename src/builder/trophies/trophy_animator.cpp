/*
 * Finds the animator among the trophy's children, sends it triggers, and ties or unties the exit
 * events of its appearance states.
 */
#include "builder/trophies/trophy_animator.h"

namespace Modules::UiKit::Builder {

void TrophyAnimator::OnCreated() {
    trophyAnimator = GetComponentInChildren<Animator>();
    appearanceStateBehaviours = trophyAnimator->GetBehaviours<TrophyAnimatorAppearanceStateBehaviour>();
}

void TrophyAnimator::RunIdle() {
    trophyAnimator->SetTrigger("Idle");
    // A step of zero time lets the animator act on the trigger now, not at its next update.
    trophyAnimator->Update(0);
}

void TrophyAnimator::SetAppearanceExitListening(bool isListening) {
    for (const auto& behaviour : appearanceStateBehaviours) {
        if (!behaviour) continue;
        // Removing first leaves one subscription however often listening is switched on.
        behaviour->Exit.RemoveAll(this);
        if (isListening) behaviour->Exit.Add(this, &TrophyAnimator::AppearanceStateBehaviour_OnExit);
    }
}

}  // namespace Modules::UiKit::Builder
