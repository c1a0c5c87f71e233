#pragma once

#include "engine/animation/animator.h"
#include "engine/animation/state_behaviour.h"

namespace Kestro::Gui {

/// Tells when the animator leaves the state that it is attached to.
class ChestStateBehaviour : public StateBehaviour {
public:
    void OnStateExit(Animator&, const AnimatorStateInfo&) override { OnExit.Raise(); }

    Event<> OnExit;

    AUTHORED_FIELDS(ChestStateBehaviour, StateBehaviour);
};

/// Drives a chest model: it appears, then opens on request.
class ChestAnimator : public Behaviour {
public:
    void Initialize();
    void Open();

    /// Runs when the appearance state has been left; a new one replaces the last.
    Callback<> AppearanceExit;

private:
    void OnCreated() override;
    void OnActivated() override;
    void OnDeactivated() override;
    void OnAppearanceExit() { AppearanceExit(); }

    Ref<Animator> chestAnimator;
    Ref<ChestStateBehaviour> appearanceStateBehaviour;

    AUTHORED_FIELDS(ChestAnimator, Behaviour, chestAnimator);
};

}  // namespace Kestro::Gui
