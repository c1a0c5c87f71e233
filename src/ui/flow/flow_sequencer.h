#pragma once

#include "ui/flow/sequencer_state.h"
#include "ui/flow/stack_with_capacity.h"

namespace Modules::UiKit {

/// The app's navigation as a state machine. A change runs inside the call that caused it, and changes may nest.
class ISequencer {
public:
    using State = const Ref<SequencerState>&;

    virtual ~ISequencer() = default;

    virtual void SetState(const std::string& stateAlias, bool suspendCurrent = false,
                          StateExitType exitType = StateExitType::Exit) = 0;
    virtual void SetState(State state, bool suspendCurrent = false, StateExitType exitType = StateExitType::Exit) = 0;
    virtual void SetEntryState(const std::string& stateAlias) = 0;
    virtual void SetEntryState(State state) = 0;
    virtual void AddState(std::shared_ptr<SequencerState> state) = 0;
    virtual void RemoveState(State state) = 0;
    virtual void ReplaceState(State oldState, std::shared_ptr<SequencerState> newState) = 0;
    virtual void Run() = 0;
    virtual Ref<SequencerState> GetState(const std::string& stateAlias) const = 0;
    virtual void CloseCurrentState() = 0;
    /// Follows the current state's transition of that name whose predicates hold, or else an any-state one.
    virtual void ExecuteTransition(const std::string& transitionAlias) = 0;
    virtual void MakeAnyStateTransition(State state, const std::string& transitionAlias,
                                        StateExitType exitType = StateExitType::Exit,
                                        const PredicateList& predicates = {}) = 0;
    virtual TransitionList GetTransitionsToState(State state) const = 0;
    virtual TransitionList GetTransitionsWithAlias(const std::string& transitionAlias) const = 0;

    template <class T = SequencerState>
    Ref<T> CreateState(const std::string& stateAlias = {}, const std::string& templateAlias = {},
                       const std::string& windowShowReason = {}, ScreenSettings settings = nullptr) {
        const auto state = std::make_shared<T>();
        if (!templateAlias.empty()) state->TemplateAlias = templateAlias;
        if (!stateAlias.empty()) state->StateAlias = stateAlias;
        state->WindowShowReason = windowShowReason;
        state->Sequencer = this;
        state->Settings = std::move(settings);
        AddState(state);
        return state.get();
    }

    Event<Ref<SequencerState>> OnEnterState;
    Event<Ref<SequencerState>> OnExitState;
};

class FlowSequencer : public Object, public ISequencer {
public:
    static constexpr int StackDepth = 50;

    static FlowSequencer& Instance() { return Slot<FlowSequencer>(); }

    void SetState(const std::string& stateAlias, bool suspendCurrent = false,
                  StateExitType exitType = StateExitType::Exit) override;
    void SetState(State state, bool suspendCurrent = false, StateExitType exitType = StateExitType::Exit) override;
    void SetEntryState(const std::string& stateAlias) override { entryState = RequireState(stateAlias); }
    void SetEntryState(State state) override { entryState = state; }
    void AddState(std::shared_ptr<SequencerState> state) override;
    void RemoveState(State state) override;
    void ReplaceState(State oldState, std::shared_ptr<SequencerState> newState) override;
    void Run() override;
    Ref<SequencerState> GetState(const std::string& stateAlias) const override;
    void CloseCurrentState() override;
    void ExecuteTransition(const std::string& transitionAlias) override;
    void MakeAnyStateTransition(State state, const std::string& transitionAlias,
                                StateExitType exitType = StateExitType::Exit,
                                const PredicateList& predicates = {}) override;
    TransitionList GetTransitionsToState(State state) const override;
    TransitionList GetTransitionsWithAlias(const std::string& transitionAlias) const override;

    void AddStates(const std::vector<std::shared_ptr<SequencerState>>& states);
    void ExitState();
    void RollbackState();
    Ref<SequencerState> CurrentState() const { return currentState; }

    TransitionList AnyStateTransitions;

private:
    Ref<SequencerState> RequireState(const std::string& stateAlias) const;
    TransitionList AllTransitions() const;
    void Follow(const std::shared_ptr<SequencerTransition>& transition);
    void Change(StateTransitionData data, bool suspendCurrent, StateExitType exitType);
    void Leave(const StateTransitionData& data, bool suspend);

    std::vector<std::shared_ptr<SequencerState>> States;
    std::vector<std::shared_ptr<SequencerState>> removedStates;  ///< Transitions and the history may still lead there.
    Ref<SequencerState> currentState;
    Ref<SequencerState> entryState;
    StackWithCapacity<Ref<SequencerState>> stateStack{StackDepth};
};

}  // namespace Modules::UiKit
