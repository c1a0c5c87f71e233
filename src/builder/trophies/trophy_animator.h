/*
 * Turns the end of an animator's appearance state into an event on the trophy itself. A state
 * behaviour raises its exit when the animator leaves its state, and the trophy's component passes
 * that on with itself as the argument. It listens only while it is active.
 */
#pragma once

#include "engine/animation/animator.h"
#include "engine/animation/state_behaviour.h"
#include "engine/engine.h"

namespace Modules::UiKit::Builder {

/// Marks the states in which a trophy appears.
class TrophyAnimatorAppearanceStateBehaviour : public StateBehaviour {
public:
    void OnStateExit(Animator&, const AnimatorStateInfo&) override { Exit.Raise(); }

    Event<> Exit;

    AUTHORED_FIELDS(TrophyAnimatorAppearanceStateBehaviour, StateBehaviour);
};

/// Drives the animator of a new trophy.
class TrophyAnimator : public Behaviour {
public:
    void RunAppearanceToFloat() { trophyAnimator->SetTrigger("AppearanceToFloat"); }
    void RunAppearanceToIdle() { trophyAnimator->SetTrigger("AppearanceToIdle"); }
    /// Takes the final pose at once.
    void RunIdle();

    // Raised with this component, so one listener can serve several trophies and tell them apart.
    Event<TrophyAnimator&> AppearanceExit;

private:
    void OnCreated() override;
    void OnActivated() override { SetAppearanceExitListening(true); }
    void OnDeactivated() override { SetAppearanceExitListening(false); }
    void SetAppearanceExitListening(bool isListening);
    void AppearanceStateBehaviour_OnExit() { AppearanceExit.Raise(*this); }

    Ref<Animator> trophyAnimator;
    // Collected once on creation; null entries are skipped when listening is switched.
    std::vector<Ref<TrophyAnimatorAppearanceStateBehaviour>> appearanceStateBehaviours;

    AUTHORED_FIELDS(TrophyAnimator, Behaviour);
};

}  // namespace Modules::UiKit::Builder
