/*
 * Orders the ways out of the hub by the meta actions manager's list, and counts how often the hub
 * is entered and left. Both states here close as soon as they are entered, so neither waits for
 * the player. The order is a snapshot: SortTransitions has to run again once the list of actions
 * has changed.
 */
#include "app_flow/navigation/hub_states.h"

#include "app_flow/flow_services.h"
#include "app_flow/navigation/flow_aliases.h"
#include "ui/flow/flow_sequencer.h"

namespace Kestro::Gui {

using Modules::UiKit::StateTransitionData;

namespace {

constexpr std::pair<std::string_view, MetaActionType> offerStates[] = {
    {FlowState::RateUs, MetaActionType::RateUs},
    {FlowState::BuilderUnlock, MetaActionType::Building},
    {FlowState::SingleChest, MetaActionType::ChestFree},
    {FlowState::NineChest, MetaActionType::ChestFree},
    {FlowState::ItemStore, MetaActionType::ThreeItemsShop},
    {FlowState::Roulette, MetaActionType::Roulette}};

}  // namespace

MetaActionsSequencerState::MetaActionsSequencerState()
    : _metaActionsManager(Flow::Hub()->MetaActionsManager()),
      _runsCounterState(Flow::Sequencer()->GetState(FlowState::RunsCounter).As<Modules::UiKit::RunsCounterState>()) {}

void MetaActionsSequencerState::OnEnter(const StateTransitionData& data) {
    SequencerState::OnEnter(data);
    // This has to stay ahead of the increment: in the first run, the first entry finds the counter
    // at 0 and passes, the second finds 1 and does not.
    if (_runsCounterState->RunsCount() <= 1 && MetaEnterCounter <= 0) _metaActionsManager->OnLevelAction(0);
    ++MetaEnterCounter;
    CurrentExitType = Modules::UiKit::StateExitType::Exit;
    CloseState();
}

void MetaActionsSequencerState::SortTransitions() {
    // Both chest states look up ChestFree and so get equal indices; a stable sort keeps them in
    // the order they had.
    std::ranges::stable_sort(EditTransitions(), {}, [this](const auto& transition) {
        return GetStateIndex(_metaActionsManager->Actions(), transition->To());
    });
}

int MetaActionsSequencerState::GetStateIndex(const std::vector<std::unique_ptr<MetaAction>>& actions, State state) {
    if (state->StateAlias == FlowState::MetaActionsExit) return std::numeric_limits<int>::max();
    for (const auto& [alias, type] : offerStates) {
        if (alias != state->StateAlias) continue;
        // With the actions Roulette, RateUs, the roulette state gets 0, the rate state 1 and the
        // item store -1, so an offer without an action sorts to the front and is not dropped.
        const auto found = std::ranges::find(actions, type, &MetaAction::Type);
        return found == actions.end() ? -1 : static_cast<int>(found - actions.begin());
    }
    // A state outside the table ties with the first action.
    return 0;
}

void ExitMetaActionsSequencerState::OnEnter(const StateTransitionData& data) {
    SequencerState::OnEnter(data);
    // Initialize must have set the hub state by now. Counting before closing lets whatever reads
    // the counter during the close see this exit included.
    ++_metaState->MetaExitCounter;
    CloseState();
}

}  // namespace Kestro::Gui
