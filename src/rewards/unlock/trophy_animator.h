/*
 * Starts a trophy's animations by trigger and reports when its appearance has ended. The animator
 * tells a state behaviour that a marked state was left; the behaviour raises its own event, and
 * the trophy component passes that on with itself as the argument. The trigger methods need the
 * animator, which is looked up on creation.
 */
#pragma once

#include "engine/animation/animator.h"
#include "engine/animation/state_behaviour.h"

namespace Drennick::Trophies {

/// Marks the states in which a lobby trophy appears.
class TrophyAnimatorAppearanceStateBehaviour : public StateBehaviour {
public:
    void OnStateExit(Animator& animator, const AnimatorStateInfo& info) override {
        // Listeners run before the base class handles the exit.
        Exit.Raise();
        StateBehaviour::OnStateExit(animator, info);
    }

    Event<> Exit;

    AUTHORED_FIELDS(TrophyAnimatorAppearanceStateBehaviour, StateBehaviour);
};

/// Drives the appearance of a lobby trophy.
class TrophyAnimator : public Behaviour {
public:
    static constexpr int AppearanceToFloatId = Animator::StringToHash("AppearanceToFloat");
    static constexpr int AppearanceToIdleId = Animator::StringToHash("AppearanceToIdle");
    static constexpr int IdleId = Animator::StringToHash("Idle");

    void RunAppearanceToFloat() { trophyAnimator->SetTrigger(AppearanceToFloatId); }
    void RunAppearanceToIdle() { trophyAnimator->SetTrigger(AppearanceToIdleId); }
    /// Takes the idle state at once.
    void RunIdle();

    // Carries the trophy, so that one listener can serve several and tell them apart.
    Event<TrophyAnimator&> AppearanceExit;

private:
    void OnCreated() override;
    void OnActivated() override;
    void OnDeactivated() override;
    void OnAppearanceExit() { AppearanceExit.Raise(*this); }

    Ref<Animator> trophyAnimator;
    std::vector<Ref<TrophyAnimatorAppearanceStateBehaviour>> appearanceStateBehaviours;

    AUTHORED_FIELDS(TrophyAnimator, Behaviour);
};

}  // namespace Drennick::Trophies
