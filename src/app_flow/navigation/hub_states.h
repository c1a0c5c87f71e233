#pragma once

#include "app_flow/meta_actions/meta_actions_manager.h"
#include "ui/flow/stock_states.h"

namespace Kestro::Gui {

/// The hub between levels. It closes at once, into the first offer that is due, or else into its exit.
class MetaActionsSequencerState : public Modules::UiKit::SequencerState {
public:
    /// Needs the runs counter to be in the game manager's sequencer already.
    MetaActionsSequencerState();

    void OnEnter(const Modules::UiKit::StateTransitionData& data) override;
    /// Puts the offers in the schedule's order, and the exit last.
    void SortTransitions();
    static int GetStateIndex(const std::vector<std::unique_ptr<MetaAction>>& actions, State state);

    int MetaEnterCounter = 0;
    int MetaExitCounter = 0;

private:
    Ref<MetaActionsManager> _metaActionsManager;
    Ref<Modules::UiKit::RunsCounterState> _runsCounterState;
};

/// Counts the ways out of the hub, of which the very first leads straight into a level.
class ExitMetaActionsSequencerState : public Modules::UiKit::SequencerState {
public:
    void Initialize(Ref<MetaActionsSequencerState> metaState) { _metaState = std::move(metaState); }
    void OnEnter(const Modules::UiKit::StateTransitionData& data) override;

private:
    Ref<MetaActionsSequencerState> _metaState;
};

}  // namespace Kestro::Gui
