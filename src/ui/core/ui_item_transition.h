#pragma once

#include "engine/animation/state_behaviour.h"
#include "engine/tween/tween.h"

namespace Modules::UiKit {

/// Holds code transitions back while anything has locked it.
class UiTransitionsManager {
public:
    void AddTransitionLocker(const Owner& locker) { _transitionLockers.insert(locker.Id()); }
    void RemoveTransitionLocker(const Owner& locker) { _transitionLockers.erase(locker.Id()); }
    bool CanShowTransition() const { return _transitionLockers.empty(); }

private:
    std::set<std::uint64_t> _transitionLockers;
};

/// Shows and hides a screen or popup by code, in place of an animator.
class UiItemTransition : public Behaviour {
public:
    virtual void PlayShowTransition(bool /*immediate*/) {}
    virtual void PlayHideTransition() {}

    Event<> OnUiItemShown;
    Event<> OnUiItemHidden;

protected:
    virtual void OnShown() { OnUiItemShown.Raise(); }
    virtual void OnHidden() { OnUiItemHidden.Raise(); }

    AUTHORED_FIELDS(UiItemTransition, Behaviour);
};

class CrossFadeTransitions : public UiItemTransition {
public:
    void PlayShowTransition(bool immediate) override;
    void PlayHideTransition() override;

private:
    float fadeTime = 0;
    Tween fadeOut;

    AUTHORED_FIELDS(CrossFadeTransitions, UiItemTransition, fadeTime);
};

/// On an animator's show state: entering it starts the show, and leaving it ends the show.
class UiItemShowStateMachineBehaviour : public StateBehaviour {
public:
    void OnStateEnter(Animator&, const AnimatorStateInfo&) override { OnUiItemShow.Raise(); }
    void OnStateExit(Animator&, const AnimatorStateInfo&) override { OnUiItemShown.Raise(); }

    Event<> OnUiItemShow;
    Event<> OnUiItemShown;

    AUTHORED_FIELDS(UiItemShowStateMachineBehaviour, StateBehaviour);
};

class UiItemHideStateMachineBehaviour : public StateBehaviour {
public:
    void OnStateEnter(Animator&, const AnimatorStateInfo&) override { OnUiItemHide.Raise(); }
    void OnStateExit(Animator&, const AnimatorStateInfo&) override { OnUiItemHidden.Raise(); }

    Event<> OnUiItemHide;
    Event<> OnUiItemHidden;

    AUTHORED_FIELDS(UiItemHideStateMachineBehaviour, StateBehaviour);
};

}  // namespace Modules::UiKit
