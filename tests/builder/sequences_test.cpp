/*
 * Checks the builder's step sequences and some parts that depend on timing or order: a crumbling
 * ruin, a touch zone shown again after its service was replaced, and a cell discarded in
 * mid-frame. A sequence is filled first and run once. It goes through its steps without a pause
 * until one has to wait, and goes on when the time or event of that wait comes. StepIndex is the
 * step it stands at, and equals the number of steps when all are done.
 */
#include "builder/items/item_group_zero_building.h"
#include "builder/screen/builder_screen_touch_zone.h"
#include "builder/screen/discard_cell.h"
#include "builder/sequences/sequence_steps.h"
#include "builder_test_fixture.h"
#include "engine/physics/3d/collider.h"

namespace Modules::UiKit::Builder {
namespace {

using RuinState = ItemGroupZeroBuilding::State;

class SequencesTest : public BuilderTest {};

TEST_F(SequencesTest, ActionsRunWithinRunAndAWaitEndsTheSequenceLater) {
    std::vector<std::string> calls;
    const auto sequence = std::make_shared<BuilderSequence>();
    sequence->AddStep({this, [&] { calls.push_back("A"); }});
    sequence->AddStep({this, [&] { calls.push_back("B"); }});
    sequence->Add<WaitForTimeSequenceStep>(1.0f);
    sequence->Run();
    // Both actions ran inside Run, before any frame. Index 2 is the wait that now holds the
    // sequence.
    EXPECT_EQ(calls, (std::vector<std::string>{"A", "B"}));
    EXPECT_EQ(sequence->StepIndex(), 2);
    RunFor(1.1f);
    EXPECT_EQ(sequence->StepIndex(), 3);
    // Once run, a sequence can neither be added to nor run again; both calls throw.
    EXPECT_THROW(sequence->AddStep({this, [] {}}), InvalidOperationError);
    EXPECT_THROW(sequence->Run(), InvalidOperationError);
}

TEST_F(SequencesTest, DisposingDuringAWaitStopsTheSequence) {
    bool hasReachedEnd = false;
    const auto sequence = std::make_shared<BuilderSequence>();
    sequence->Add<WaitForTimeSequenceStep>(0.5f);
    sequence->AddStep({this, [&] { hasReachedEnd = true; }});
    sequence->Run();
    RunFor(0.2f);
    sequence->Dispose();
    RunFor(1);
    EXPECT_FALSE(hasReachedEnd);
    // The index stays on the wait that was cut off, so disposing does not move on to the next
    // step.
    EXPECT_EQ(sequence->StepIndex(), 0);
}

TEST_F(SequencesTest, AWaitForAnUnlockTakesTheFirstOneAlone) {
    int ends = 0;
    const auto sequence = std::make_shared<BuilderSequence>();
    sequence->Add<WaitForItemUnlockSequenceStep>();
    sequence->AddStep({this, [&] { ++ends; }});
    sequence->Add<WaitForItemUnlockSequenceStep>();
    sequence->Run();
    // This unlock ends the first wait, and the second one begins while the event is still being
    // raised. The same event must not end that one as well, or the index would be 3 and not 2.
    Events().UnlockItem({"cottage", "red", "free", 0});
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(sequence->StepIndex(), 2);
    // The second wait is still open, so without the disposal the next unlock would end it.
    sequence->Dispose();
    Events().UnlockItem({"cottage", "red", "free", 0});
    EXPECT_EQ(sequence->StepIndex(), 2);
}

TEST_F(SequencesTest, ARuinCallsBackOnceWhenItHasCrumbledAndAReplacedCallbackKeepsTheTimer) {
    const Ref<SceneObject> object = Spawn(R"({
        "ItemGroupZeroBuilding": {"destroyingTime": 1.5, "ZeroObjects": "Rubble"}, "children": {"Rubble": {}}
    })");
    const Ref<ItemGroupZeroBuilding> ruin = object->GetComponent<ItemGroupZeroBuilding>();
    int first = 0;
    int second = 0;
    ruin->PlayDestroying({this, [&] { ++first; }});
    RunFor(1);
    // Setting the same state again after 1 s swaps the callback but keeps the timer of 1.5 s. At
    // 1.45 s nothing has been called, and at 1.55 s the second callback has, while the first never
    // is. A timer started anew would end at 2.5 s.
    ruin->SetState(RuinState::Destroying, {this, [&] { ++second; }});
    RunFor(0.45f);
    EXPECT_EQ(second, 0);
    RunFor(0.1f);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
    EXPECT_EQ(ruin->CurrentState(), RuinState::Invisible);
    EXPECT_FALSE(object->GetTransform()->Find("Rubble")->GetObject()->ActiveSelf());
    // Time goes on past the end to show that the callback is not repeated.
    RunFor(2);
    EXPECT_EQ(second, 1);
}

// A pooled screen outlives the visit's service: it has to listen to the hubs of the service of its new showing.
TEST_F(SequencesTest, ATouchZoneShownAgainReportsToTheNewVisit) {
    const Ref<SceneObject> zone = Spawn(R"({
        "layer": "UI", "rect": {}, "Image": {}, "EventTrigger": {}, "BuilderScreenTouchZone": {"touchZoneEventTrigger": "/"}
    })");
    // The zone is switched off before its service goes, as a pooled screen would be.
    zone->SetActive(false);
    BuilderService::Dispose();
    RunFrames();
    int touches = 0;
    // Asked for after the disposal, so these are the new service's events. The counter moves only
    // if the zone reports there and not to the service it was spawned with.
    Events().TouchBegan.Add(this, [&] { ++touches; });
    zone->SetActive(true);
    zone->GetComponent<BuilderScreenTouchZone>()->BeginTouch();
    EXPECT_EQ(touches, 1);
    int ends = 0;
    Events().TouchEnded.Add(this, [&] { ++ends; });
    // Hiding the zone during a touch has to end that touch, or a listener would wait for an end
    // that never comes.
    zone->SetActive(false);
    EXPECT_EQ(ends, 1);
}

// The decorations' hand is put on the first cell that a search finds, in the frame in which old cells are replaced.
TEST_F(SequencesTest, ADiscardedCellIsNotFoundForTheRestOfItsFrame) {
    const Ref<SceneObject> strip = Spawn(R"({"children": {"Old": {"BoxCollider": {}}, "New": {"BoxCollider": {}}}})");
    // No frame runs between the discard and the search, so a destruction left to the end of the
    // frame would not be enough to keep Old from being found.
    DiscardCell(strip->GetTransform()->Find("Old")->GetComponent<BoxCollider>());
    const std::vector<Ref<BoxCollider>> found = strip->GetComponentsInChildren<BoxCollider>(true);
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found.front()->Name(), "New");
}

}  // namespace
}  // namespace Modules::UiKit::Builder
