/*
 * Checks the timing, chaining and ending of tweens by moving one box and noting callbacks. Each
 * tween has an owner, here mostly the fixture, and RunFor moves time on between checks. Linear
 * easing keeps the expected positions simple to work out, and the order of the notes shows which
 * callbacks ran.
 */
#include "engine/tween/tween.h"

#include "support/engine_test.h"

namespace {

using testing::ElementsAre;

struct TweenTest : EngineTest {
    Tween::Action Note(std::string what) {
        return [this, what] { notes.push_back(what); };
    }
    Tween MoveX(float end, float duration) {
        return Tween::LocalPosition(this, box, Coordinate::X, end, duration).SetEase(Ease::Linear);
    }
    float X() const { return box->LocalPosition().x; }

    Ref<Transform> box = SceneObject::Create("Box")->GetTransform();
    std::vector<std::string> notes;
};

// The start is read when the delay ends, so it is 6: after 1 s the move is half done, at 6 + 4 / 2
// = 8. The relative moves overlap and both count: 10 + 1 + 2 = 13.
TEST_F(TweenTest, ReadsItsStartAfterItsDelayAndRelativeOnesAddUp) {
    MoveX(10, 1).SetDelay(0.5f);
    RunFor(0.25f);
    box->SetLocalPosition({6, 0, 0});
    RunFor(0.75f);
    EXPECT_NEAR(X(), 8, 1e-3);
    RunFor(0.5f);
    EXPECT_EQ(X(), 10);

    MoveX(1, 1).SetRelative();
    MoveX(2, 0.5f).SetRelative();
    RunFor(1);
    EXPECT_NEAR(X(), 13, 1e-3);
    EXPECT_EQ(Tween::ActiveCount(), 0);
}

// The joined scale lasts 1 s, so the second move fills 1 to 2 s and is at 2 by 1.5 s. At 2.25 s
// the second loop is 0.25 s in, at 0.5. "done" comes once, after both loops.
TEST_F(TweenTest, ASequenceAppendsAfterItsLongestChildAndLoops) {
    const Sequence sequence = Tween::NewSequence(this);
    sequence.Append(MoveX(1, 0.5f).OnComplete(Note("out"))).Join(Tween::Scale(this, box, 2, 1));
    sequence.Append(MoveX(3, 1)).AppendCallback(Note("end")).Append(Tween::NewSequence(this).OnComplete(Note("empty")));
    sequence.SetLoops(2).OnComplete(Note("done"));

    RunFor(1.5f);
    EXPECT_NEAR(X(), 2, 1e-3);
    RunFor(0.75f);
    EXPECT_NEAR(X(), 0.5f, 1e-3);
    RunFor(2);
    EXPECT_THAT(notes, ElementsAre("out", "end", "empty", "out", "end", "empty", "done"));
}

TEST_F(TweenTest, YoyosAndCurvesEndWhereTheySay) {
    Tween::NewSequence(this).Append(MoveX(1, 0.5f)).Append(MoveX(5, 0.5f)).SetLoops(2, LoopType::Yoyo);
    // The way back is 0.25 s old, which equals 0.75 s forward: halfway from 1 to 5.
    RunFor(1.25f);
    EXPECT_NEAR(X(), 3, 1e-3);
    RunFor(1);
    EXPECT_EQ(X(), 0);

    // The curve's two units are stretched over the 1 s duration, so it peaks at 0.5 s and its last
    // value, 0, brings the box back.
    MoveX(9, 1).SetEase(Decode<Curve>(DataValue::Parse("[[0, 0], [1, 1], [2, 0]]")));
    RunFor(0.5f);
    EXPECT_NEAR(X(), 9, 1e-2);
    RunFor(0.5f);
    EXPECT_EQ(X(), 0);
}

// Callbacks call KillById again during the outer call, yet each tween must finish once. The
// endless one is killed without completing.
TEST_F(TweenTest, KillingWithCompletionMayBeReentered) {
    const auto killAgain = [this] { Tween::KillById("id", true); };
    Tween::NewSequence(this).AppendCallback(killAgain).Append(MoveX(4, 1)).SetId("id").OnComplete(Note("a"));
    Tween::DelayedCall(this, 5, killAgain).SetId("id").OnComplete(Note("b")).OnKill(Note("b killed"));
    Tween::Scale(this, box, 2, 1).SetLoops(-1).SetId("id").OnComplete(Note("never")).OnKill(Note("c killed"));

    Tween::KillById("id", true);

    EXPECT_THAT(notes, testing::UnorderedElementsAre("a", "b", "b killed", "c killed"));
    EXPECT_EQ(X(), 4);
    EXPECT_EQ(Tween::ActiveCount(), 0);
}

// A dead owner silences even OnKill, whereas a dead target stops OnComplete but still lets OnKill
// run.
TEST_F(TweenTest, EndsSilentlyWithItsOwnerOrTarget) {
    auto owner = std::make_unique<Object>();
    Tween::DelayedCall(owner.get(), 0, Note("orphan")).OnKill(Note("orphan killed"));
    owner.reset();
    MoveX(1, 1).OnUpdate([this] { DestroyImmediate(box->GetObject()); }).OnComplete(Note("completed"));
    MoveX(2, 0).OnComplete(Note("completed")).OnKill(Note("killed"));
    RunFor(2);
    EXPECT_THAT(notes, ElementsAre("killed"));
}

TEST_F(TweenTest, ACallbackMayDestroyOrReparentWhatLaterTweensMove) {
    const Ref<Transform> doomed = SceneObject::Create("Doomed")->GetTransform();
    const Ref<Transform> shelf = SceneObject::Create("Shelf")->GetTransform();
    shelf->SetPosition({100, 0, 0});
    Tween::DelayedCall(this, 0.5f, [&] {
        // Passing false keeps the local position, so the move still ends at local 10, which is 110
        // in the world.
        box->SetParent(shelf, false);
        DestroyImmediate(doomed->GetObject());
        Tween::Scale(this, box, 3, 0.5f).OnComplete(Note("grown"));
    });
    MoveX(10, 1).OnComplete(Note("moved"));
    Tween::LocalPosition(this, doomed, Coordinate::X, 5, 1).OnComplete(Note("never")).OnKill(Note("doomed killed"));

    RunFor(1.5f);

    EXPECT_THAT(notes, ElementsAre("doomed killed", "moved", "grown"));
    EXPECT_EQ(box->Position(), Vector3(110, 0, 0));
    EXPECT_EQ(box->LocalScale(), Vector3(3));
}

TEST_F(TweenTest, RunsOnWhileItsTargetAndOwnerAreInactive) {
    const Ref<Behaviour> owner = SceneObject::Create("Screen")->AddComponent<Behaviour>();
    Tween::LocalPosition(owner, box, Coordinate::X, 4, 1).SetEase(Ease::Linear).OnComplete(Note("done"));
    owner->GetObject()->SetActive(false);
    box->GetObject()->SetActive(false);
    RunFor(1);
    EXPECT_EQ(X(), 4);
    EXPECT_THAT(notes, ElementsAre("done"));
}

TEST_F(TweenTest, DelayedCallsIgnoreTheTimeScaleAndMayRestartThemselves) {
    Time::SetScale(0);
    Tween::DelayedCall(this, 0.1f, Note("scaled"), TimeKind::Scaled);
    const Tween call = Tween::DelayedCall(this, 0.5f, Note("real"));
    // The first completion finds one note and restarts; the second finds two and lets the call
    // end.
    call.OnComplete([this, call] {
        if (notes.size() < 2) call.Restart();
    });
    RunFor(2);
    EXPECT_THAT(notes, ElementsAre("real", "real"));
    EXPECT_FALSE(call.IsActive());
}

}  // namespace
