/*
 * Drives an Animator through clips and state machines written as content text, and checks the
 * poses, events and state changes that result. Make spawns an object with a Lamp, an Animator and
 * an arm to move, and MakeScreen gives it a controller with four states. Narrator and Lamp write
 * into one shared Story, whose lines show the order of entries, clip events and exits.
 */
#include "engine/animation/animator.h"

#include "support/engine_test.h"

namespace {

using testing::ElementsAre;

struct Story {
    std::vector<std::string> lines;
    std::function<void()> onExit;
};

class Narrator : public StateBehaviour {
    void OnStateEnter(Animator&, const AnimatorStateInfo& state) override {
        Slot<Story>().lines.push_back("enter " + state.name);
    }
    void OnStateExit(Animator&, const AnimatorStateInfo& state) override {
        // The note comes first because the callback may destroy this behaviour, and nothing here
        // is touched after it.
        Slot<Story>().lines.push_back("exit " + state.name);
        if (Slot<Story>().onExit) Slot<Story>().onExit();
    }

    AUTHORED_FIELDS(Narrator, StateBehaviour);
};

class Lamp : public Behaviour {
public:
    bool CallMethod(std::string_view name) override {
        Slot<Story>().lines.emplace_back(name);
        return true;
    }

    Color tint = Color::White();
    bool isReady = false;

    AUTHORED_FIELDS(Lamp, Behaviour, tint, isReady);
};

class AnimatorTest : public EngineTest {
protected:
    AnimatorTest() { Types().Add<Narrator, Lamp>(); }

    // The text is spliced between the braces of the Animator's entry, so it must be a list of
    // members without braces of its own. The arm rests at (1, 2) with scale 2, the base for
    // relative tracks.
    void Make(const std::string& fields) {
        object = Spawn(R"({"Lamp": {}, "Animator": {)" + fields + R"(},
            "children": {"Body": {"children": {"Arm": {"position": [1, 2], "scale": 2}}}}})");
        animator = object->GetComponent<Animator>();
        arm = object->GetTransform()->Find("Body/Arm");
    }

    void MakeScreen() {
        // Idle is the starting state. Show moves on by itself after half a second, while Hide
        // fades in over one second and names no state to follow.
        Make(R"("controller": {"parameters": {"isOn": false, "Index": 0}, "states": {
            "Idle": {"when": {"isOn && Index > 1": "On"}},
            "On": {"when": {"!isOn": "Idle"}},
            "Show": {"on": "show", "next": "Idle", "behaviours": [{"$type": "Narrator"}],
                     "clip": {"length": 0.5, "tracks": {"Arm:position.y": [10, 0]}, "events": {"Done": "end"}}},
            "Hide": {"on": "hide", "fade": 1, "behaviours": [{"$type": "Narrator"}],
                     "clip": {"tracks": {"Arm:position.x": 4}}}}})");
    }

    Ref<SceneObject> object;
    Ref<Animator> animator;
    Ref<Transform> arm;
};

TEST_F(AnimatorTest, TracksAreRelativeToTheRestPoseAndSkipMissingParts) {
    Make(R"("clip": {"tracks": {"Arm:position.y": {"0": 0, "2 Linear": 4}, "Arm:=position.x": 7, "Arm:scale": [1, 3],
        "Tail:rotation.z": [0, 9], "Lamp.tint.a": [1, 0], "Body:active": {"0": true, "1.5": false}}})");
    // Halfway through the two seconds, y is its rest 2 plus 2, x is 7 because the equals sign
    // makes it absolute, and scale is its rest 2 times 2. The missing Tail is ignored.
    animator->Update(1);
    EXPECT_EQ(arm->LocalPosition(), Vector3(7, 4, 0));
    EXPECT_EQ(arm->LocalScale(), Vector3(4));
    EXPECT_EQ(object->GetComponent<Lamp>()->tint, Color::White().WithAlpha(0.5f));
    EXPECT_TRUE(arm->GetObject()->ActiveInHierarchy());
    animator->Update(5);
    EXPECT_EQ(arm->LocalPosition().y, 6);
    EXPECT_FALSE(arm->GetObject()->ActiveInHierarchy());

    // Disabling puts back the rest pose, the absolute x included.
    animator->SetEnabled(false);
    EXPECT_EQ(arm->LocalPosition(), Vector3(1, 2, 0));
}

TEST_F(AnimatorTest, ALoopRaisesItsEventsAndFlagsOnceACycle) {
    Make(R"("clip": {"loop": true, "length": 1, "tracks": {"Lamp.isReady": {"0": false, "0.5": true}},
        "events": {"Last": "end", "First": 0}})");
    int raised = 0;
    for (int frame = 0; frame < 130; ++frame) {
        RunFrames();
        // Takes the flag down once seen. Were the track to write it in each frame after 0.5, it
        // would be counted some 30 times a cycle.
        raised += std::exchange(object->GetComponent<Lamp>()->isReady, false);
    }
    // 130 frames at 60 a second are 2.17 cycles: the third has raised its first event but has not
    // reached the flag.
    EXPECT_EQ(raised, 2);
    EXPECT_THAT(Slot<Story>().lines, ElementsAre("First", "Last", "First", "Last", "First"));
}

TEST_F(AnimatorTest, ATriggerSurvivesInactivityAndActsOnlyInAnUpdate) {
    MakeScreen();
    animator->SetTrigger("show");
    animator->SetTrigger("unknown");
    object->SetActive(false);
    RunFrames(3);
    object->SetActive(true);
    EXPECT_TRUE(Slot<Story>().lines.empty());

    // Takes no time but acts on the waiting trigger, so the arm stands at the clip's first key, 2
    // + 10.
    animator->Update(0);
    EXPECT_EQ(arm->LocalPosition().y, 12);
    RunFor(1);
    EXPECT_THAT(Slot<Story>().lines, ElementsAre("enter Show", "Done", "exit Show"));
    EXPECT_EQ(animator->CurrentStateName(), "Idle");
}

TEST_F(AnimatorTest, ConditionsChooseStatesAndReactivationResetsUnlessKept) {
    MakeScreen();
    animator->SetBool(Animator::StringToHash("isOn"), true);
    RunFrames();
    EXPECT_EQ(animator->CurrentStateName(), "Idle");
    animator->SetInteger("Index", 2);
    RunFrames();
    // The On state does not look at Index, so it stays. Once reset to Idle the animator cannot
    // return to On, hence the keeping case must come first.
    animator->SetInteger("Index", 0);
    for (const bool keeps : {true, false}) {
        animator->SetKeepStateWhenInactive(keeps);
        object->SetActive(false);
        object->SetActive(true);
        RunFrames();
        EXPECT_EQ(animator->CurrentStateName(), keeps ? "On" : "Idle");
    }
}

TEST_F(AnimatorTest, AnInterruptedStateExitsFirstAndBlendsFromItsPose) {
    MakeScreen();
    animator->SetTrigger("show");
    animator->Update(0);
    animator->SetTrigger("hide");
    animator->Update(0.5f);
    EXPECT_THAT(Slot<Story>().lines, ElementsAre("enter Show", "exit Show", "enter Hide"));
    // Halfway through the fade from (1, 12) to (5, 2). Hide has no y track, so y returns to its
    // rest value.
    EXPECT_EQ(arm->LocalPosition(), Vector3(3, 7, 0));
    animator->Update(0.5f);
    EXPECT_EQ(arm->LocalPosition(), Vector3(5, 2, 0));
}

TEST_F(AnimatorTest, AnExitCallbackMayDeactivateSwapOrDestroy) {
    const std::function<void()> actions[] = {[&] { object->SetActive(false); },
                                             [&] { animator->SetController(nullptr); },
                                             [&] { DestroyImmediate(object); }};
    for (const auto& action : actions) {
        // Each action spoils its object, so a new one is made. The actions capture by reference
        // and thus act on the latest.
        MakeScreen();
        Slot<Story>() = {{}, action};
        animator->SetTrigger("show");
        RunFor(1);
        EXPECT_THAT(Slot<Story>().lines, ElementsAre("enter Show", "Done", "exit Show"));
    }
}

TEST_F(AnimatorTest, CopiesHaveBehavioursOfTheirOwn) {
    MakeScreen();
    EXPECT_EQ(animator->GetBehaviours<Narrator>().size(), 2u);
    EXPECT_NE(Instantiate(animator)->GetBehaviour<Narrator>(), animator->GetBehaviour<Narrator>());
}

TEST_F(AnimatorTest, MistakesInContentAreErrors) {
    // A missing object is skipped, but a misspelt property or field, keys out of order, an event
    // at 2 in an otherwise empty clip, an unknown next state and a condition used as a trigger are
    // refused.
    for (const char* fields : {R"("clip": {"tracks": {"postion": 1}})", R"("clip": {"tracks": {"Lamp.glow": 1}})",
                               R"("clip": {"tracks": {"scale": {"1": 0, "0": 1}}})", R"("clip": {"events": {"A": 2}})",
                               R"("controller": {"states": {"A": {"next": "B"}}})",
                               R"("controller": {"states": {"A": {"on": "Index == 1"}}})"}) {
        EXPECT_THROW(Make(fields), ContentError) << fields;
    }
}

}  // namespace
