#pragma once

#include "engine/animation/animator.h"
#include "level_world/characters/anim_trigger.h"

/// Fires the triggers of the animator on its object.
class CharacterAnimationController : public Behaviour {
public:
    struct ClipInfo {
        AnimTrigger characterState = AnimTrigger::None;
        std::shared_ptr<AnimationClip> clip;

        AUTHORED_RECORD(ClipInfo, characterState, clip);
    };

    Event<AnimTrigger> OnAnimationSet;

    void Initialize() { characterAnimator = GetComponent<Animator>(); }
    void RunAnimation(AnimTrigger stateType);
    /// In seconds; 0 for a trigger that `clips` does not list.
    float GetDurationClip(AnimTrigger stateType) const;

private:
    std::vector<ClipInfo> clips;
    Ref<Animator> characterAnimator;

    AUTHORED_FIELDS(CharacterAnimationController, Behaviour, clips);
};

/// Tells anyone who listens that an animator has entered the state that it is attached to.
class AnimationStateController : public StateBehaviour {
public:
    static Event<Ref<Animator>, AnimTrigger>& OnStateEntered();

    void OnStateEnter(Animator& animator, const AnimatorStateInfo&) override {
        OnStateEntered().Raise(&animator, animationType);
    }

private:
    AnimTrigger animationType = AnimTrigger::None;

    AUTHORED_FIELDS(AnimationStateController, StateBehaviour, animationType);
};
