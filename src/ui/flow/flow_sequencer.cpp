#include "ui/flow/flow_sequencer.h"

namespace Modules::UiKit {

void FlowSequencer::SetState(const std::string& stateAlias, bool suspendCurrent, StateExitType exitType) {
    SetState(RequireState(stateAlias), suspendCurrent, exitType);
}

void FlowSequencer::SetState(State state, bool suspendCurrent, StateExitType exitType) {
    Change({currentState, state, nullptr}, suspendCurrent, exitType);
}

void FlowSequencer::Follow(const std::shared_ptr<SequencerTransition>& transition) {
    Change({currentState, transition->To(), transition.get()}, transition->ShouldSuspendState(),
           transition->ExitType());
}

void FlowSequencer::Change(StateTransitionData data, bool suspendCurrent, StateExitType exitType) {
    const Ref<SequencerState>& from = data.FromState;
    const Ref<SequencerState>& target = data.ToState;
    if (!target) return;
    stateStack.Push(target);
    if (target == from) return;

    if (from && from->StateSkip == StateSkipType::None) Leave(data, suspendCurrent);
    Log::Info(fmt::format("State: set from {0} ({1}) to {2} ('{3}')", from ? std::to_string(from->StateId()) : "",
                          from ? from->StateAlias : "", target->StateId(), target->StateAlias));
    currentState = target;
    target->CurrentExitType = exitType;
    if (target->StateSkip == StateSkipType::Exit) return ExitState();
    if (target->StateSkip == StateSkipType::Rollback) return RollbackState();
    if (target->IsSuspended) return target->OnUnsuspend();
    OnEnterState.Raise(target);
    target->OnEnter(data);
}

void FlowSequencer::Leave(const StateTransitionData& data, bool suspend) {
    if (suspend) return data.FromState->OnSuspend();
    OnExitState.Raise(data.FromState);
    data.FromState->OnExit(data);
}

void FlowSequencer::CloseCurrentState() {
    if (!currentState) return;
    if (currentState->CurrentExitType == StateExitType::Rollback) return RollbackState();
    if (currentState->CurrentExitType == StateExitType::Exit) return ExitState();
    throw Error(
        fmt::format("Invalid Exit Type at state {0} - ({1})", currentState->StateId(), currentState->StateAlias));
}

void FlowSequencer::ExitState() {
    if (!currentState) return;
    const Ref<SequencerState> state = currentState;
    TransitionList byPriority = state->Transitions();
    std::ranges::stable_sort(byPriority, {}, &SequencerTransition::Priority);
    for (const auto& transition : byPriority) {
        if (transition->CheckPredicates() && transition->To() && transition->To()->CanEnter())
            return Follow(transition);
    }
    for (const auto& transition : TransitionList(state->Transitions())) {
        if (!transition->IsDefault()) continue;
        Log::Error("Performing default transition");
        return Follow(transition);
    }
    Log::Error(fmt::format("No suitable state found while exiting from {0}", state->StateId()));
}

void FlowSequencer::RollbackState() {
    if (stateStack.Count() <= 1) return;
    stateStack.Pop();
    const Ref<SequencerState> previous = stateStack.Pop();
    SetState(previous, false, previous->CurrentExitType);
}

void FlowSequencer::ExecuteTransition(const std::string& transitionAlias) {
    for (const auto& transition : currentState ? currentState->Transitions() : TransitionList()) {
        if (transition->Alias() == transitionAlias && transition->CheckPredicates()) return Follow(transition);
    }
    for (const auto& transition : TransitionList(AnyStateTransitions)) {
        if (transition->Alias() == transitionAlias) return Follow(transition);
    }
}

void FlowSequencer::Run() {
    if (!entryState) throw Error("No entry state found");
    SetState(entryState);
}

void FlowSequencer::AddState(std::shared_ptr<SequencerState> state) {
    if (std::ranges::count(States, state->StateId(), &SequencerState::StateId) == 0) States.push_back(std::move(state));
}

void FlowSequencer::AddStates(const std::vector<std::shared_ptr<SequencerState>>& states) {
    for (const auto& state : states) AddState(state);
}

void FlowSequencer::RemoveState(State state) {
    const auto listed = std::ranges::find_if(States, [&](const auto& held) { return held.get() == state.Get(); });
    if (listed == States.end()) return;
    removedStates.push_back(*listed);
    States.erase(listed);
}

void FlowSequencer::ReplaceState(State oldState, std::shared_ptr<SequencerState> newState) {
    const Ref<SequencerState> old = oldState;
    for (const auto& state : States) {
        for (const auto& transition : state->Transitions()) {
            if (transition->To() == old) transition->SetTargetState(newState.get());
        }
    }
    RemoveState(old);
    newState->Copy(*old);
    States.push_back(std::move(newState));
}

Ref<SequencerState> FlowSequencer::GetState(const std::string& stateAlias) const {
    const auto found = std::ranges::find(States, stateAlias, &SequencerState::StateAlias);
    return stateAlias.empty() || found == States.end() ? nullptr : found->get();
}

Ref<SequencerState> FlowSequencer::RequireState(const std::string& stateAlias) const {
    if (Ref<SequencerState> state = GetState(stateAlias)) return state;
    throw ArgumentError("No state for alias " + stateAlias + " found");
}

void FlowSequencer::MakeAnyStateTransition(State state, const std::string& transitionAlias, StateExitType exitType,
                                           const PredicateList& predicates) {
    SequencerTransition& transition = *AnyStateTransitions.emplace_back(std::make_shared<SequencerTransition>());
    transition.SetTargetState(state).SetExitType(exitType).SetPredicates(predicates).SetAlias(transitionAlias);
}

TransitionList FlowSequencer::AllTransitions() const {
    TransitionList all;
    for (const auto& state : States) std::ranges::copy(state->Transitions(), std::back_inserter(all));
    std::ranges::copy(AnyStateTransitions, std::back_inserter(all));
    return all;
}

TransitionList FlowSequencer::GetTransitionsToState(State state) const {
    TransitionList found = AllTransitions();
    std::erase_if(found, [&](const auto& transition) { return transition->To() != state; });
    return found;
}

TransitionList FlowSequencer::GetTransitionsWithAlias(const std::string& transitionAlias) const {
    TransitionList found = AllTransitions();
    std::erase_if(found, [&](const auto& transition) { return transition->Alias() != transitionAlias; });
    return found;
}

}  // namespace Modules::UiKit
