/*
 * Turns animation values into animator triggers and clip lengths, and holds the event for entered
 * states.
 */
#include "level_world/characters/character_animation_controller.h"

void CharacterAnimationController::RunAnimation(AnimTrigger stateType) {
    // Fetches the animator on demand, so a call that comes before Initialize still finds it.
    if (!characterAnimator) Initialize();
    characterAnimator->SetTrigger(EnumName(stateType));
}

float CharacterAnimationController::GetDurationClip(AnimTrigger stateType) const {
    const auto found = std::ranges::find(clips, stateType, &ClipInfo::characterState);
    // An entry without a clip gives 0 too.
    return found != clips.end() && found->clip ? found->clip->Length() : 0;
}

Event<Ref<Animator>, AnimTrigger>& AnimationStateController::OnStateEntered() {
    struct Events : Object {
        Event<Ref<Animator>, AnimTrigger> entered;
    };
    return Slot<Events>().entered;
}
