/*
 * Drives a FlowSequencer through small graphs of probe states and checks which state ends up
 * current. Tests build their states in the fixture's flow, link them where needed, and move by
 * setting a state, closing the current one or naming a transition. The probes count entries and
 * exits, which tells a real exit from a suspension.
 */
#include "ui/flow/flow_sequencer.h"

#include "support/engine_test.h"

namespace Modules::UiKit {
namespace {

/// Counts its notices, and can refuse to be entered.
class Probe : public SequencerState {
public:
    bool CanEnter() override { return canEnter; }
    void OnEnter(const StateTransitionData& data) override {
        ++enters;
        // The base handler still runs, so the probe counts without replacing the state's own
        // behaviour.
        SequencerState::OnEnter(data);
    }
    void OnExit(const StateTransitionData& data) override {
        ++exits;
        SequencerState::OnExit(data);
    }

    bool canEnter = true;
    int enters = 0;
    int exits = 0;
};

class FlowSequencerTest : public EngineTest {
protected:
    Ref<Probe> Make(const std::string& alias) { return flow.CreateState<Probe>(alias); }
    Predicate Never() {
        return {this, [] { return false; }};
    }

    FlowSequencer flow;
};

TEST_F(FlowSequencerTest, AnExitTakesTheBestTransitionWhoseTargetCanBeEntered) {
    const Ref<Probe> start = Make("start");
    const Ref<Probe> low = Make("low");
    const Ref<Probe> closed = Make("closed");
    const Ref<Probe> medium = Make("medium");
    const Ref<Probe> high = Make("high");
    closed->canEnter = false;
    // Closing start must pass over closed, which shares the top priority but refuses entry, and
    // pick high before medium and low. closed is linked before high, so order alone would choose
    // it.
    start->GoesTo(low, TransitionPriority::Low)
        .GoesTo(closed, TransitionPriority::High)
        .GoesTo(medium, TransitionPriority::Medium)
        .GoesTo(high, TransitionPriority::High);
    start->MakeTransition(closed).SetAlias("to_closed");

    flow.SetState(start);
    flow.CloseCurrentState();
    EXPECT_EQ(flow.CurrentState(), Ref<SequencerState>(high));
    EXPECT_EQ(start->exits, 1);

    // A named transition does not ask its target.
    flow.SetState(start);
    flow.ExecuteTransition("to_closed");
    EXPECT_EQ(flow.CurrentState(), Ref<SequencerState>(closed));
}

TEST_F(FlowSequencerTest, WithNoWayOutTheDefaultIsTakenOrTheFlowStays) {
    const Ref<Probe> start = Make("start");
    const Ref<Probe> refused = Make("refused");
    const Ref<Probe> fallback = Make("fallback");
    // The only way out is barred by its predicate; refused itself would accept entry.
    start->GoesTo(refused, {Never()});
    flow.SetState(start);
    flow.CloseCurrentState();
    EXPECT_EQ(flow.CurrentState(), Ref<SequencerState>(start));
    EXPECT_TRUE(WasLogged("No suitable state found while exiting from"));

    // The default transition carries a failing predicate and is still taken: as the last resort it
    // does not depend on its conditions.
    start->MakeTransition(fallback).SetIsDefault(true).SetPredicates({Never()});
    flow.CloseCurrentState();
    EXPECT_EQ(flow.CurrentState(), Ref<SequencerState>(fallback));
    EXPECT_TRUE(WasLogged("Performing default transition"));
}

TEST_F(FlowSequencerTest, ASuspendingTransitionComesBackWithoutEnteringAgain) {
    const Ref<Probe> menu = Make("main");
    const Ref<Probe> settings = Make("settings");
    menu->MakeTransition(settings).SetAlias("to_settings").SetShouldSuspendState(true);

    flow.SetState("main");
    flow.ExecuteTransition("to_settings");
    EXPECT_TRUE(menu->IsSuspended);
    EXPECT_EQ(menu->exits, 0);

    // settings has no transition of its own, so closing it returns to the suspended menu.
    flow.CloseCurrentState();
    EXPECT_EQ(flow.CurrentState(), Ref<SequencerState>(menu));
    EXPECT_FALSE(menu->IsSuspended);
    EXPECT_EQ(menu->enters, 1);
    EXPECT_EQ(settings->exits, 1);
}

TEST_F(FlowSequencerTest, AStateThatClosesOnEntryHandsOnInsideTheSameCall) {
    const Ref<Probe> counter = Make("rc");
    const Ref<Probe> hub = Make("meta_actions");
    counter->GoesTo(hub);
    counter->OnEnterEvent.Add(this, [this] { flow.CloseCurrentState(); });

    flow.SetState("rc");
    EXPECT_EQ(flow.CurrentState(), Ref<SequencerState>(hub));
    EXPECT_EQ(counter->exits, 1);
}

TEST_F(FlowSequencerTest, TheHistoryKeepsTheLastFiftyStates) {
    std::vector<Ref<Probe>> states;
    for (int index = 0; index < 60; ++index) states.push_back(Make("s" + std::to_string(index)));
    for (const Ref<Probe>& state : states) flow.SetState(state);

    int rollbacks = 0;
    // The increment runs only after a rollback that changed the state, so the loop counts real
    // steps and ends when a rollback has nowhere to go. With 60 states set and 50 kept, s10 to s59
    // remain, and going from s59 back to s10 takes 49 steps.
    for (Ref<SequencerState> last = flow.CurrentState();; last = flow.CurrentState(), ++rollbacks) {
        flow.RollbackState();
        if (flow.CurrentState() == last) break;
    }
    EXPECT_EQ(rollbacks, 49);
    EXPECT_EQ(flow.CurrentState(), Ref<SequencerState>(states[10]));
}

}  // namespace
}  // namespace Modules::UiKit
