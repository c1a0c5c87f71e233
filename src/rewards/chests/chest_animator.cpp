/*
 * Sends triggers to the chest's animator and relays the end of its appearance state to
 * AppearanceExit, listening only while active.
 */
#include "rewards/chests/chest_animator.h"

#include "engine/animation/animator.h"

namespace Kestro::Gui {

void ChestAnimator::Initialize() {
    chestAnimator->SetTrigger("Initialize");
}

void ChestAnimator::Open() {
    chestAnimator->SetTrigger("Open");
}

void ChestAnimator::OnCreated() {
    appearanceStateBehaviour = chestAnimator->GetBehaviour<ChestStateBehaviour>();
}

void ChestAnimator::OnActivated() {
    // If the animator has no such state behaviour, nothing is subscribed and AppearanceExit is not
    // called.
    if (appearanceStateBehaviour) appearanceStateBehaviour->OnExit.Add(this, &ChestAnimator::OnAppearanceExit);
}

void ChestAnimator::OnDeactivated() {
    if (appearanceStateBehaviour) appearanceStateBehaviour->OnExit.Remove(this, &ChestAnimator::OnAppearanceExit);
}

}  // namespace Kestro::Gui
