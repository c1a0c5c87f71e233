/*
 * Checks how liquid is shown in hoses and pipes: the moving column or cut-off passed to the
 * shader, and the bubbles and splashes that go with it. The hose fixture builds a rope with a flow
 * view and two bubble systems, one for each direction; the pipe fixture has one core mesh and two
 * entries. Tests call FillPipe, ReleasePipe or CustomReset with the connector the liquid comes in
 * by, let time run, and read back the shader values and particle counts. That connector decides
 * the direction, or the mask, that is used.
 */
#include "app/register_types.h"
#include "engine/particles/particle_system.h"
#include "engine/render/mesh_renderer.h"
#include "puzzle/flow_views/hose_flow_view_handler.h"
#include "puzzle/flow_views/hose_particle_system.h"
#include "puzzle/flow_views/pipe_flow_view_handler.h"
#include "puzzle/hoses/rope/elastic_rope_controller.h"
#include "support/engine_test.h"

namespace Drennick::Pipes {
namespace {

/// Stands in for the free end of a hose, which declares itself movable.
class FreeEnd : public BaseConnector {
    // The one thing that sets it apart from the plain connector used as the inlet, and enough to
    // make the liquid run from the other end.
    bool isMovableConnector = true;

    AUTHORED_FIELDS(FreeEnd, BaseConnector, isMovableConnector);
};

/// A straight hose of length `length` along x, with its flow view and a bubble system for each way in.
class HoseFlowTest : public EngineTest {
protected:
    HoseFlowTest() {
        App::RegisterAllTypes(Types());
        // Declared in this test, so the program's own registration does not cover it.
        Types().Add<FreeEnd>();
    }

    // `bubbles` is a run of JSON members put into both systems; the backward one gets "reverse" as
    // well. A second call leaves the earlier hose in the scene and points the members at the new
    // one.
    void SpawnHose(float length = 9, const std::string& bubbles = R"("rate": 10)") {
        root = Spawn(fmt::format(R"({{"children": {{"Tube": {{
            "ElasticRopeController": {{"FirstPoint": "Tube/Start", "FirstDirection": "Tube/Start/Handle",
                "LastPoint": "Tube/End", "LastDirection": "Tube/End/Handle"}},
            "children": {{
                "Start": {{"children": {{"Handle": {{"position": [1, 0, 0]}}}}}},
                "End": {{"position": [{0}, 0, 0], "children": {{"Handle": {{"position": [-1, 0, 0]}}}}}},
                "Inlet": {{}},
                "View": {{"HoseFlowViewHandler": {{}}, "children": {{
                    "Forward": {{"include": "Templates/Puzzle/Effects/HoseBubbles",
                        "HoseParticleSystem": {{"particleSystemInfo": {{{1}}}}}}},
                    "Backward": {{"include": "Templates/Puzzle/Effects/HoseBubbles",
                        "HoseParticleSystem": {{"particleSystemInfo": {{{1}, "reverse": true}}}}}}
                }}}}
            }}}}}}}})",
                                 length, bubbles));
        rope = root->GetComponentInChildren<ElasticRopeController>();
        view = root->GetComponentInChildren<HoseFlowViewHandler>();
        view->AwakeSetup(rope);
        forward = root->GetTransform()->Find("Tube/View/Forward")->GetComponent<HoseParticleSystem>();
        backward = root->GetTransform()->Find("Tube/View/Backward")->GetComponent<HoseParticleSystem>();
        // A plain connector, not movable, so liquid from it counts as coming in by the fixed end.
        inlet = root->GetTransform()->Find("Tube/Inlet")->GetObject()->AddComponent<BaseConnector>();
        RunFrames();
    }

    float Param(const char* name) const { return rope->GetMaterial()->GetFloat(name); }
    // Start and end of the liquid along the hose, from just before the entry (-0.06) to just past
    // the exit (1.06). The hose is empty when both are equal, at whichever end that is.
    std::pair<float, float> Column() const { return {Param("_WaterStart"), Param("_WaterEnd")}; }

    Ref<SceneObject> root;
    Ref<ElasticRopeController> rope;
    Ref<HoseFlowViewHandler> view;
    Ref<HoseParticleSystem> forward;
    Ref<HoseParticleSystem> backward;
    Ref<BaseConnector> inlet;
};

TEST_F(HoseFlowTest, AHoseFillsAndDrainsFromItsFixedEndInTheTimeGiven) {
    SpawnHose();
    EXPECT_EQ(Column(), std::pair(-0.06f, -0.06f));
    EXPECT_EQ(rope->GetMaterial()->GetColor("_WaveColor"), Color::White());

    // The end travels 1.12 in 2 s, from -0.06 to 1.06. Halfway it has moved 0.56 and stands at
    // 0.5.
    view->FillPipe(inlet, LiquidType::Water, 2);
    EXPECT_EQ(Param("_IsFilling"), 1);
    RunFor(1);
    EXPECT_NEAR(Param("_WaterEnd"), 0.5f, 0.02f);
    EXPECT_EQ(Param("_WaterStart"), -0.06f);
    RunFor(1.1f);
    EXPECT_EQ(Column(), std::pair(-0.06f, 1.06f));
    EXPECT_EQ(Param("_IsFilling"), 0);

    // A drain leaves the end where it is and moves the start after it, so the liquid runs out by
    // the far end and not back into the inlet.
    view->ReleasePipe(inlet, 1);
    EXPECT_EQ(Param("_IsEmptying"), 1);
    RunFor(0.5f);
    EXPECT_NEAR(Param("_WaterStart"), 0.5f, 0.03f);
    EXPECT_EQ(Param("_WaterEnd"), 1.06f);
    RunFor(0.6f);
    EXPECT_EQ(Column(), std::pair(1.06f, 1.06f));
    EXPECT_EQ(Param("_IsEmptying"), 0);
}

TEST_F(HoseFlowTest, LiquidThatComesInByTheFreeEndRunsTowardsTheFixedEnd) {
    SpawnHose();
    const Ref<BaseConnector> freeEnd = root->GetTransform()->Find("Tube/End")->GetObject()->AddComponent<FreeEnd>();
    view->FillPipe(freeEnd, LiquidType::Water, 2);
    // An empty hose rests at the start, so the column first jumps to the far end. From there its
    // start moves down, to 1.06 - 0.56 = 0.5 at half time.
    EXPECT_EQ(Column(), std::pair(1.06f, 1.06f));
    RunFor(1);
    EXPECT_NEAR(Param("_WaterStart"), 0.5f, 0.02f);
    EXPECT_EQ(Param("_WaterEnd"), 1.06f);
    EXPECT_TRUE(backward->IsEmitting());
    EXPECT_FALSE(forward->IsEmitting());

    // The mirror of the drain above: now it is the end that runs down to the start.
    view->ReleasePipe(freeEnd, 1);
    // Emission stops with the call, while the column still needs its second to run out.
    EXPECT_FALSE(backward->IsEmitting());
    RunFor(1.1f);
    EXPECT_EQ(Param("_WaterEnd"), -0.06f);
}

TEST_F(HoseFlowTest, ADrainDuringAFillMovesAColumnAndAFillAfterADrainRunsWhole) {
    SpawnHose();
    view->FillPipe(inlet, LiquidType::Water, 1);
    RunFor(0.5f);
    view->ReleasePipe(inlet, 1);
    RunFor(0.25f);
    // Fill and drain run together here. Both ends move forward, as a stretch of liquid travelling
    // through the hose.
    const auto [start1, end1] = Column();
    RunFor(0.1f);
    const auto [start2, end2] = Column();
    EXPECT_LT(start1, end1);
    EXPECT_GT(start2, start1);
    EXPECT_GT(end2, end1);

    // Plugged in again while the drain is under way, the new column is not cut by the old drain.
    view->FillPipe(inlet, LiquidType::Water, 1);
    // Longer than the new fill's 1 s and than what was left of the old drain, so a drain still
    // running would have moved the start by now.
    RunFor(1.2f);
    EXPECT_EQ(Column(), std::pair(-0.06f, 1.06f));
    EXPECT_EQ(Param("_IsEmptying"), 0);
}

TEST_F(HoseFlowTest, AResetEmptiesTheHoseAndStopsItsBubbles) {
    SpawnHose();
    // Called twice on purpose: the second fill must not leave behind a timer that the reset does
    // not know of.
    view->FillPipe(inlet, LiquidType::Water, 2);
    view->FillPipe(inlet, LiquidType::Water, 2);
    RunFor(0.5f);
    EXPECT_GT(forward->LiveCount(), 0);
    EXPECT_EQ(backward->ParticleCount(), 0);

    view->CustomReset();
    EXPECT_EQ(Column(), std::pair(-0.06f, -0.06f));
    EXPECT_EQ(Param("_IsFilling"), 0);
    EXPECT_EQ(forward->LiveCount(), 0);
    // A reset puts bubbles back without destroying them: none is live, yet the count of pooled
    // ones stays.
    const int pooled = forward->ParticleCount();
    RunFor(2);
    EXPECT_EQ(Column(), std::pair(-0.06f, -0.06f));
    EXPECT_EQ(forward->LiveCount(), 0);

    // The next fill reuses the pooled bubbles, and two fills keep one timer between them.
    view->FillPipe(inlet, LiquidType::Water, 2);
    view->FillPipe(inlet, LiquidType::Water, 2);
    // At 10 a second, 0.3 s gives about 3 bubbles. Two timers would give about 6 and break the
    // limit of 4.
    RunFor(0.3f);
    EXPECT_EQ(forward->ParticleCount(), pooled);
    EXPECT_LE(forward->LiveCount(), 4);
}

TEST_F(HoseFlowTest, BubblesComeAtTheirRateInRealTimeAndCrossAnyHoseInAboutASecond) {
    SpawnHose(9);
    // With game time stopped, bubbles at 10 a second must still come, about 10 in the second that
    // follows.
    Time::SetScale(0);
    forward->Play(false);
    // The argument is the direction of the liquid. The backward system answers only to true, so
    // this call starts nothing.
    backward->Play(false);
    RunFor(1);
    EXPECT_GE(forward->ParticleCount(), 9);
    EXPECT_LE(forward->ParticleCount(), 11);
    EXPECT_FALSE(backward->IsEmitting());
    Time::SetScale(1);

    // Both pairs come to the same pace, 0.15 units a frame, so the crossing time grows with the
    // hose's length.
    for (const auto& [length, frames] : {std::pair{9.f, 60}, {3.f, 20}}) {
        // With a rate of 0, Play sends out a single bubble, which can be followed from entry to
        // exit.
        SpawnHose(length, R"("rate": 0)");
        forward->Play(false);
        int crossed = 0;
        // The limit makes a bubble that never arrives fail the check instead of hanging the test.
        while (forward->LiveCount() > 0 && crossed < 200) {
            RunFrames();
            ++crossed;
        }
        EXPECT_NEAR(crossed, frames, frames * 0.2f) << length;
    }
}

TEST_F(HoseFlowTest, BubblesRunAlongTheHoseTheWayTheLiquidCameAndStayInTheirOwnPools) {
    // Without a spawn radius the bubble keeps to the middle line, so its x alone tells how far it
    // has come: 30 frames of about 60 put it near 4.5 of 9.
    SpawnHose(9, R"("rate": 0, "spawnRadius": 0)");
    forward->Play(false);
    backward->Play(true);
    RunFrames(30);
    const Vector3 ahead = root->GetTransform()->Find("Tube/View/Forward")->Children().front()->Position();
    const Vector3 behind = root->GetTransform()->Find("Tube/View/Backward")->Children().front()->Position();
    EXPECT_NEAR(ahead.x, 4.5f, 1);
    EXPECT_NEAR(behind.x, 4.5f, 1);
    RunFrames(20);
    EXPECT_GT(root->GetTransform()->Find("Tube/View/Forward")->Children().front()->Position().x, ahead.x);
    EXPECT_LT(root->GetTransform()->Find("Tube/View/Backward")->Children().front()->Position().x, behind.x);

    forward->Reset();
    backward->Reset();
    // Each round takes the bubble returned by the last Reset. If the two systems shared a pool or
    // failed to reuse, the counts would rise above 1.
    for (int round = 0; round < 3; ++round) {
        forward->Play(false);
        backward->Play(true);
        forward->Reset();
        backward->Reset();
    }
    EXPECT_EQ(forward->ParticleCount(), 1);
    EXPECT_EQ(backward->ParticleCount(), 1);
}

TEST_F(HoseFlowTest, AStreakTrailsBehindItsHeadAndNeverReachesPastTheExit) {
    SpawnHose(9, R"("rate": 0, "spawnRadius": 0, "haveTrail": true, "scale": 0.1)");
    forward->Play(false);
    RunFrames();
    const Ref<LineRenderer> streak =
        root->GetTransform()->Find("Tube/View/Forward")->Children().front()->GetComponent<LineRenderer>();
    ASSERT_TRUE(streak);
    // Point 0 is the head and point 4 the end of the tail.
    ASSERT_EQ(streak->Positions().size(), 5u);
    // Near the entry the tail is clamped to it.
    EXPECT_EQ(streak->Positions()[3], streak->Positions()[4]);
    // Together with the first frame this makes 59 of about 60, so the head is just short of the
    // exit and the bubble is still live.
    RunFrames(58);
    ASSERT_TRUE(forward->LiveCount() == 1);
    EXPECT_LT(streak->Positions()[0].x, 9 * 0.995f);
    EXPECT_GT(streak->Positions()[0].x, streak->Positions()[4].x);
}

/// A pipe with two ways in; only the first has an effect.
class PipeFlowTest : public EngineTest {
protected:
    PipeFlowTest() {
        App::RegisterAllTypes(Types());
        const Ref<SceneObject> root = Spawn(R"({"PipeFlowViewHandler": {"pipeCoreRenderer": "Core"}, "children": {
            "Core": {"MeshRenderer": {"mesh": {"box": 1}}},
            "A": {}, "B": {},
            "Splash": {"ParticleSystem": {"playOnActivate": false, "rate": 20, "loop": true}}}})");
        view = root->GetComponent<PipeFlowViewHandler>();
        core = root->GetTransform()->Find("Core")->GetObject()->GetComponent<MeshRenderer>();
        a = root->GetTransform()->Find("A")->GetObject()->AddComponent<BaseConnector>();
        b = root->GetTransform()->Find("B")->GetObject()->AddComponent<BaseConnector>();
        splash = root->GetTransform()->Find("Splash")->GetObject()->GetComponent<ParticleSystem>();
        // Each entry names its connectors and, last, its effect. The second has none, so a drain
        // through `b` must cope with that.
        view->SetMasks({PipeMaskInfo{{a}, nullptr, splash}, PipeMaskInfo{{b}, nullptr, nullptr}});
        view->Initialize();
    }

    // Read from the renderer's own properties, not from its material.
    float CutOff() const { return core->Properties().GetFloat("_CutOff"); }
    int IsFilling() const { return core->Properties().GetInt("_IsFilling"); }

    Ref<PipeFlowViewHandler> view;
    Ref<MeshRenderer> core;
    Ref<BaseConnector> a;
    Ref<BaseConnector> b;
    Ref<ParticleSystem> splash;
};

TEST_F(PipeFlowTest, APipeFillsAndDrainsAlongTheMaskOfItsEntry) {
    // An empty pipe is a fill at cut-off 0, so the flag is 1 before anything flows.
    EXPECT_EQ(IsFilling(), 1);
    EXPECT_EQ(CutOff(), 0);
    view->FillPipe(a, LiquidType::Water, 2);
    EXPECT_TRUE(splash->IsEmitting());
    RunFor(1);
    // The cut-off runs from 0 to 1.01 in the time given, so half of 2 s gives 0.505.
    EXPECT_NEAR(CutOff(), 0.505f, 0.02f);
    RunFor(1.1f);
    EXPECT_FLOAT_EQ(CutOff(), 1.01f);

    // A drain by the other way stops the effects of every way.
    view->ReleasePipe(b, 1);
    EXPECT_EQ(IsFilling(), 0);
    // A drain flips the flag and runs the cut-off from 0 to 1.01 again. The same 1.01 thus means
    // full after a fill and empty after a drain.
    EXPECT_EQ(CutOff(), 0);
    EXPECT_FALSE(splash->IsEmitting());
    RunFor(1.1f);
    EXPECT_FLOAT_EQ(CutOff(), 1.01f);

    view->SetShadowColor(Color::Black());
    // One call sets the outline's colour along with the shadow's.
    EXPECT_EQ(core->Properties().GetColor("_ShadowColor"), Color::Black());
    EXPECT_EQ(core->Properties().GetColor("_OutlineColor"), Color::Black());
}

TEST_F(PipeFlowTest, AResetWhileFillingEmptiesThePipeAtOnce) {
    view->FillPipe(a, LiquidType::Water, 2);
    RunFor(1);
    view->CustomReset();
    EXPECT_EQ(IsFilling(), 1);
    EXPECT_EQ(CutOff(), 0);
    EXPECT_FALSE(splash->IsEmitting());
    // The fill had 1 s left; waiting longer shows that it was called off and does not write the
    // cut-off again.
    RunFor(1.5f);
    EXPECT_EQ(CutOff(), 0);
}

TEST_F(PipeFlowTest, AnEntryWithoutAMaskIsReportedAndLeavesThePipeAsItWas) {
    // This connector belongs to neither mask, so the view cannot tell which way to fill. It logs
    // that and leaves the cut-off alone.
    const Ref<BaseConnector> stranger = core->GetObject()->AddComponent<BaseConnector>();
    view->FillPipe(stranger, LiquidType::Water, 1);
    RunFor(1.2f);
    EXPECT_TRUE(WasLogged("has no fill mask"));
    EXPECT_EQ(CutOff(), 0);
}

}  // namespace
}  // namespace Drennick::Pipes
