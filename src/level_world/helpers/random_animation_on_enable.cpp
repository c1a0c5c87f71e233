/*
 * Draws a random variant index on each activation and passes it to the animator.
 */
#include "level_world/helpers/random_animation_on_enable.h"

namespace Kestro::HelperClasses {

void RandomAnimationOnEnable::OnActivated() {
    const int state = Random::Range(0, statesCount);
    if (state >= 0) targetAnimator->SetInteger(Index, state);
}

}  // namespace Kestro::HelperClasses
