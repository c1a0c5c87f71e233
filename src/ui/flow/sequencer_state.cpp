#include "ui/flow/sequencer_state.h"

#include "ui/core/ui_manager.h"
#include "ui/flow/flow_sequencer.h"

namespace Modules::UiKit {

namespace {

struct StateIds {
    int NextStateId = 0;
};

}  // namespace

SequencerState::SequencerState() : stateId(Slot<StateIds>().NextStateId++) {}

void SequencerState::OnEnter(const StateTransitionData&) {
    OnEnterEvent.Raise();
    if (TemplateAlias.empty()) return;
    const Ref<IUiManager> ui = General::Services::GetService<IUiManager>();
    if (!IsExclusiveUI || !ui) return ShowItem();
    ui->ScreenManager()->HideCurrent("close", nullptr, {this, &SequencerState::ShowItem});
}

void SequencerState::ShowItem() {
    const StateEvents events = screenStateEvents = std::make_shared<ScreenStateEvents>();
    events->OnHide.Add(this, &SequencerState::CloseState);
    if (const Ref<IUiManager> ui = General::Services::GetService<IUiManager>()) {
        ui->Show(TemplateAlias, WindowShowReason, ScreenSettings(Settings), events);
    }
}

void SequencerState::OnExit(const StateTransitionData&) {
    if (screenStateEvents) screenStateEvents->OnHide.Remove(this, &SequencerState::CloseState);
    OnExitEvent.Raise();
}

void SequencerState::OnSuspend() {
    IsSuspended = true;
    OnSuspendEvent.Raise();
}

void SequencerState::OnUnsuspend() {
    IsSuspended = false;
    OnUnsuspendEvent.Raise();
}

void SequencerState::CloseState() {
    Sequencer->CloseCurrentState();
}

void SequencerState::Copy(const SequencerState& other) {
    stateId = other.stateId;
    Sequencer = other.Sequencer;
    StateAlias = other.StateAlias;
    transitions = other.transitions;
    TemplateAlias = other.TemplateAlias;
    WindowShowReason = other.WindowShowReason;
    StateSkip = other.StateSkip;
}

SequencerTransition& SequencerState::MakeTransition(State state) {
    return transitions->emplace_back(std::make_shared<SequencerTransition>())->SetTargetState(state);
}

SequencerState& SequencerState::GoesTo(State state, const PredicateList& predicates) {
    return GoesTo(state, StateExitType::Exit, predicates);
}

SequencerState& SequencerState::GoesTo(State state, StateExitType exitType, const PredicateList& predicates) {
    return GoesTo(state, TransitionPriority::Medium, exitType, predicates);
}

SequencerState& SequencerState::GoesTo(State state, const std::string& transitionAlias,
                                       const PredicateList& predicates) {
    return GoesTo(state, transitionAlias, StateExitType::Exit, predicates);
}

SequencerState& SequencerState::GoesTo(State state, const std::string& transitionAlias, StateExitType exitType,
                                       const PredicateList& predicates) {
    MakeTransition(state).SetAlias(transitionAlias).SetExitType(exitType).SetPredicates(predicates);
    return *this;
}

SequencerState& SequencerState::GoesTo(State state, int priority, const PredicateList& predicates) {
    return GoesTo(state, priority, StateExitType::Exit, predicates);
}

SequencerState& SequencerState::GoesTo(State state, int priority, StateExitType exitType,
                                       const PredicateList& predicates) {
    MakeTransition(state).SetPriority(priority).SetExitType(exitType).SetPredicates(predicates);
    return *this;
}

SequencerState& SequencerState::GoesAfter(State state, const PredicateList& predicates) {
    return GoesAfter(state, StateExitType::Exit, predicates);
}

SequencerState& SequencerState::GoesAfter(State state, StateExitType exitType, const PredicateList& predicates) {
    state->GoesTo(this, exitType, predicates);
    return *this;
}

SequencerState& SequencerState::GoesAfterAnyState(const std::string& alias, const PredicateList& predicates) {
    return GoesAfterAnyState(alias, StateExitType::Exit, predicates);
}

SequencerState& SequencerState::GoesAfterAnyState(const std::string& alias, StateExitType exitType,
                                                  const PredicateList& predicates) {
    Sequencer->MakeAnyStateTransition(this, alias, exitType, predicates);
    return *this;
}

}  // namespace Modules::UiKit
