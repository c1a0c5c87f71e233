#pragma once

#include "ui/core/screen_settings.h"
#include "ui/flow/sequencer_transition.h"

namespace Modules::UiKit {

class ISequencer;

/// A step of the flow. It usually shows one screen or popup, and closes as soon as that starts to hide.
class SequencerState : public Object {
public:
    using State = const Ref<SequencerState>&;

    SequencerState();

    int StateId() const { return stateId; }
    const TransitionList& Transitions() const { return *transitions; }

    /// False to be passed over when the flow exits along transitions.
    virtual bool CanEnter() { return true; }
    virtual void OnEnter(const StateTransitionData& data);
    virtual void OnExit(const StateTransitionData& data);
    virtual void OnSuspend();
    virtual void OnUnsuspend();
    /// Closes whichever state is current.
    virtual void CloseState();
    /// Takes over the other's identity and place in the graph.
    virtual void Copy(const SequencerState& other);

    virtual SequencerTransition& MakeTransition(State state);

    // Each adds one transition, and returns this state.
    SequencerState& GoesTo(State state, const PredicateList& predicates = {});
    SequencerState& GoesTo(State state, StateExitType exitType, const PredicateList& predicates = {});
    SequencerState& GoesTo(State state, const std::string& transitionAlias, const PredicateList& predicates = {});
    SequencerState& GoesTo(State state, const std::string& transitionAlias, StateExitType exitType,
                           const PredicateList& predicates = {});
    SequencerState& GoesTo(State state, int priority, const PredicateList& predicates = {});
    SequencerState& GoesTo(State state, int priority, StateExitType exitType, const PredicateList& predicates = {});
    SequencerState& GoesAfter(State state, const PredicateList& predicates = {});
    SequencerState& GoesAfter(State state, StateExitType exitType, const PredicateList& predicates = {});
    SequencerState& GoesAfterAnyState(const std::string& alias, const PredicateList& predicates = {});
    SequencerState& GoesAfterAnyState(const std::string& alias, StateExitType exitType,
                                      const PredicateList& predicates = {});

    Event<> OnEnterEvent;
    Event<> OnExitEvent;
    Event<> OnSuspendEvent;
    Event<> OnUnsuspendEvent;

    std::string StateAlias;
    std::string TemplateAlias;  ///< The key of what it shows; empty for nothing.
    std::string WindowShowReason;
    ScreenSettings Settings;
    bool IsExclusiveUI = true;  ///< Hides the current screen before it shows its own.
    bool IsSuspended = false;
    StateSkipType StateSkip = StateSkipType::None;
    StateExitType CurrentExitType = StateExitType::Exit;
    Ref<ISequencer> Sequencer;

protected:
    TransitionList& EditTransitions() { return *transitions; }

private:
    void ShowItem();

    int stateId;
    std::shared_ptr<TransitionList> transitions = std::make_shared<TransitionList>();
    StateEvents screenStateEvents;
};

using ISequencerState = SequencerState;

}  // namespace Modules::UiKit
