/*
 * Builds small pipe networks from JSON text and checks how a segment turns the liquid standing in
 * a target into a win, a loss or a plumber failure. The fixture prepares level data and one level;
 * SpawnSegment makes a segment, subscribes to its completion and initializes it; Reach then
 * reports a liquid directly, skipping the flow. Other tests let time run so that water really
 * travels, or load the Level01 templates. Tests that loop over several segments dispose and
 * destroy each one and run the engine on before making the next.
 */
#include "puzzle/segments/level_segment.h"
#include "app/register_types.h"
#include "engine/animation/animator.h"
#include "engine/core/screen.h"
#include "game_services/levels/level.h"
#include "game_services/levels/level_service.h"
#include "game_services/services_hub.h"
#include "puzzle/hoses/corrugated_hose.h"
#include "puzzle/pipes/pipe.h"
#include "puzzle/pipes/water_effect_controller.h"
#include "puzzle/segments/dungeon/level_segment_dungeon.h"
#include "support/engine_test.h"

namespace Drennick::Pipes {
namespace {

/// A pipe along x from `x` to `x + 1`, with a connector at each end; pipes one apart meet.
std::string PipeJson(const std::string& name, float x, const std::string& extra = "", const std::string& type = "Pipe",
                     const std::string& children = "") {
    // Goes to the formatter as an argument, so its braces stay single; literal braces in the
    // pattern below have to be doubled.
    const std::string end = R"({"PipeConnector": {}, "BoxCollider": {"isTrigger": true, "size": [0.5, 0.5, 2]}})";
    // The result is a bare member, a name with its value and no outer braces, made to be pasted
    // into a "children" object. `extra` lands right behind the connection list and `children`
    // right behind "Out", so either must begin with a comma unless it is empty. `type` becomes the
    // component's key, which is how a test gets a "Pump" in place of a "Pipe".
    return fmt::format(
        R"("{0}": {{"position": [{1}, 0, 0], "{4}": {{"pipeLength": 1, "conections": ["{0}/In", "{0}/Out"]{2}}},
        "children": {{"In": {{"children": {{"Connector": {3}}}}},
                     "Out": {{"position": [1, 0, 0], "children": {{"Connector": {3}}}}}{5}}}}})",
        name, x, extra, end, type, children);
}

// GoogleTest makes a new fixture for each test, so `completions` starts at 0 every time. Within
// one test it adds up over the segments spawned, and a loop that checks it has to reset it.
class LevelSegmentTest : public EngineTest {
protected:
    // The order matters: types are registered before JSON that names them in "$type" is read, and
    // the texts are in place before the level service starts. The data holds a single level,
    // "bath", and that is the one the fixture's level is initialized with.
    LevelSegmentTest() {
        App::RegisterAllTypes(Types());
        Assets().AddText("Data/Levels/Data_Levels.json", R"({
            "$type": "LevelsData",
            "levelsGroups": [{"id": "g", "levels": [{"id": "bath", "LevelSpecialType": "Bathroom"}]}],
            "enablePlumberFail": true, "segmentResultDelay": 1, "roomSegmentResultDelay": 2
        })");
        // Stand-ins, with no rig, for the plumber and the client.
        Assets().AddText("Spawned/Character.json", R"({
            "Character": {"characterAnimationController": ".", "headRoot": "Head", "statesAnimData": {
                "$type": "CharacterAnimationData",
                "stateDatas": {"LevelStart": {}, "Idle": {}, "SuccessfulFinish": {}, "FireOnFinish": {},
                               "UnsuccessfullFinish": {}, "AcidOnFinish": {}, "Disgust": {}}
            }},
            "CharacterAnimationController": {},
            "Animator": {}, "children": {"Head": {}}
        })");
        Assets().AddText("Data/Characters/Data_Characters.json", R"({
            "$type": "CharactersData",
            "plumberCharacters": {"Plumber": "Spawned/Character", "Robber": "Spawned/Character"},
            "speciallRoomCharacters": {"Brunette": "Spawned/Character"}
        })");
        const auto levels = Kestro::Services::ServicesHub::Instance()->LevelService();
        levels->Initialize();
        level = SceneObject::Create("Level")->AddComponent<Kestro::Services::Level>();
        level->Initialize(levels->CurrentReferenceLevel());
    }

    /// The source S pours water into A; the targets are among A's and B's ends. `extra` adds to the segment's fields;
    /// `pipeB` replaces the plain pipe B.
    Ref<LevelSegment> SpawnSegment(const std::string& targets, bool isRoomless = false, const std::string& extra = "",
                                   const std::string& pipeB = PipeJson("B", 10)) {
        // `targets` is pasted between braces, so it is a list of members such as
        // "A/Out/Connector": ["Water"]. S covers x from 0 to 1 and A from 1 to 2, so they meet at
        // 1. B starts at 10, apart from both, so tests that want liquid there use Reach.
        const Ref<SceneObject> object = Spawn(fmt::format(
            R"({{"LevelSegment": {{"firstConnector": "S/In/Connector", "isRoomless": {}, "finalConnectorsList": {{{}}},
                 "plumberSpawnPoint": {{"spawnPoint": "Plumber"}}, "girlSpawnPoint": {{"spawnPoint": "Girl"}}{}}},
                "WaterEffectController": {{}},
                "children": {{{}, {}, {}, "Plumber": {{"position": [-4, -10, 0]}}, "Girl": {{"position": [4, -10, 0]}},
                             "Room_Bath": {{"position": [2, -6, 0], "RoomMarker": {{"roomType": "Big"}}}}}}}})",
            isRoomless, targets, extra, PipeJson("S", 0, R"(, "liquidConverter": "Water")"), PipeJson("A", 1), pipeB));
        segment = object->GetComponent<LevelSegment>();
        // Subscribed before Initialize, so that a completion raised during the start would be
        // counted too.
        segment->OnComplete.Add(this, [this] { ++completions; });
        segment->Initialize(level, "Segment");
        return segment;
    }

    // Paths start at the segment's own children, as in "B/In/Connector".
    Ref<BaseConnector> Connector(const std::string& path) const {
        return segment->GetTransform()->Find(path)->GetComponent<BaseConnector>();
    }

    /// What the flow search says when liquid stands in a target.
    void Reach(const std::string& target, LiquidType liquid) {
        const Ref<BaseConnector> connector = Connector(target);
        // The event carries just the connector, so the liquid must already be on it when the event
        // is raised.
        connector->SetLiquid(liquid);
        segment->GetComponent<WaterEffectController>()->OnFinalPipeConnected.Raise(connector);
    }

    Ref<Kestro::Services::Level> level;
    // The latest segment spawned. A new spawn replaces the reference but does not dispose of the
    // segment held before.
    Ref<LevelSegment> segment;
    int completions = 0;
};

TEST_F(LevelSegmentTest, TheTargetsAcceptedLiquidsDecideTheResult) {
    // `accepts` is a JSON array pasted into the segment's text. `finalLiquid` has its own column
    // because it can differ from `arrives`: Petrol on a target for Fire and Petrol is won with
    // Fire as the final liquid.
    struct Case {
        std::string accepts;
        LiquidType arrives;
        bool isRoomless;
        bool isWon;
        bool isPlumberFail;
        LiquidType finalLiquid;
    };
    const Case cases[] = {
        {R"(["Water"])", LiquidType::Water, false, true, false, LiquidType::Water},
        {R"(["Water"])", LiquidType::Acid, false, false, false, LiquidType::Acid},
        {R"(["Water", "Foam"])", LiquidType::Foam, true, true, false, LiquidType::Foam},
        // A target that must stay dry fails the plumber, whatever else it takes.
        {R"(["None", "Water"])", LiquidType::Water, false, false, true, LiquidType::Water},
        // Fire puts out a target that takes both fire and petrol.
        {R"(["Fire", "Petrol"])", LiquidType::Petrol, false, true, false, LiquidType::Fire},
        {R"(["Fire", "Petrol"])", LiquidType::Waste, false, false, false, LiquidType::Waste},
    };
    for (const Case& each : cases) {
        const std::string name = each.accepts + " " + EnumName(each.arrives);
        // Without the reset the second row would find 2 completions instead of 1.
        completions = 0;
        SpawnSegment(R"("A/Out/Connector": )" + each.accepts, each.isRoomless);
        Reach("A/Out/Connector", each.arrives);
        EXPECT_EQ(completions, 1) << name;
        EXPECT_EQ(segment->WasSegmentCompletedSuccessfully(), each.isWon) << name;
        EXPECT_EQ(segment->IsPlumberFail(), each.isPlumberFail) << name;
        EXPECT_EQ(segment->FinalLiquid(), each.finalLiquid) << name;
        // Either reason is enough for the zoom: the Foam row has it for being roomless, the dry
        // target's row for the plumber's failure, and the other four rows have neither.
        EXPECT_EQ(segment->CanApplyPlumberZoom(), each.isPlumberFail || each.isRoomless) << name;
        segment->DisposeSegment();
        Destroy(segment->GetObject());
        RunFrames(1);
    }
}

TEST_F(LevelSegmentTest, TheFirstResultStands) {
    // After the loss at A, the next two calls bring what would otherwise be a win (Acid where Acid
    // is accepted) and a plumber failure (Water on a dry target). Neither may raise a second
    // completion or alter the stored result, so the final liquid is still Acid and not Water.
    SpawnSegment(R"("A/Out/Connector": ["Water"], "B/Out/Connector": ["Acid"], "B/In/Connector": ["None"])");
    Reach("A/Out/Connector", LiquidType::Acid);
    Reach("B/Out/Connector", LiquidType::Acid);
    Reach("B/In/Connector", LiquidType::Water);
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(segment->WasSegmentCompletedSuccessfully());
    EXPECT_FALSE(segment->IsPlumberFail());
    EXPECT_EQ(segment->FinalLiquid(), LiquidType::Acid);
}

TEST_F(LevelSegmentTest, AWrongLiquidBreaksThePumpWhoseTargetItReached) {
    // The lever's "isBroken" starts out false, so a true value read later must have been set while
    // the segment was handling the liquid.
    const std::string pump = PipeJson("B", 10, R"(, "leverAnimator": "B/Lever")", "Pump", R"(, "Lever": {"Animator": {
        "controller": {"$type": "AnimatorController", "parameters": {"isBroken": false}, "states": {"Idle": {}}}}})");
    const std::string targets = R"("A/Out/Connector": ["Water"], "B/Out/Connector": ["Water"])";
    // Both passes lose to Acid. Only in the first does it reach the pump's own target; in the
    // second it reaches plain pipe A, and the pump must stay whole although the segment is lost.
    for (const std::string target : {"B/Out/Connector", "A/Out/Connector"}) {
        SpawnSegment(targets, false, "", pump);
        Reach(target, LiquidType::Acid);
        EXPECT_FALSE(segment->WasSegmentCompletedSuccessfully()) << target;
        const auto lever = segment->GetTransform()->Find("B/Lever")->GetComponent<Animator>();
        EXPECT_EQ(lever->GetBool("isBroken"), target.starts_with("B/")) << target;
        segment->DisposeSegment();
        Destroy(segment->GetObject());
        RunFrames(1);
    }
}

TEST_F(LevelSegmentTest, ANetworkThatIsNotATargetReportsNothing) {
    // Only B's end is listed as a target, so the event for A has to be ignored even though Water
    // is the liquid wanted elsewhere.
    SpawnSegment(R"("B/Out/Connector": ["Water"])");
    Reach("A/Out/Connector", LiquidType::Water);
    EXPECT_EQ(completions, 0);
}

TEST_F(LevelSegmentTest, WaterRunsIntoTheTargetAndWinsTheSegment) {
    // Reach is not used here: the liquid has to pass through S and A, and the flow search has to
    // raise the event itself, between 0.2 and 3.2 seconds after the start.
    SpawnSegment(R"("A/Out/Connector": ["Water"])");
    RunFor(0.2f);  // The liquid is still on its way.
    EXPECT_EQ(completions, 0);
    RunFor(3);
    EXPECT_EQ(completions, 1);
    EXPECT_TRUE(segment->WasSegmentCompletedSuccessfully());
    EXPECT_EQ(segment->FinalLiquid(), LiquidType::Water);
}

TEST_F(LevelSegmentTest, WaterOnADryTargetFailsThePlumber) {
    // This segment has a room, so the zoom allowed at the end comes from the plumber's failure
    // alone.
    SpawnSegment(R"("A/Out/Connector": ["None"])");
    RunFor(4);
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(segment->WasSegmentCompletedSuccessfully());
    EXPECT_TRUE(segment->IsPlumberFail());
    EXPECT_TRUE(segment->CanApplyPlumberZoom());
}

TEST_F(LevelSegmentTest, TheStagingsDelayedCallsEndWithTheSegment) {
    for (const bool isRoomless : {false, true}) {
        SpawnSegment(R"("A/Out/Connector": ["Water"])", isRoomless);
        RunFrames(1);
        // Taken after one frame, so that tweens begun by the start itself belong to the baseline
        // and not to the loss.
        const int idle = Tween::ActiveCount();
        Reach("A/Out/Connector", LiquidType::Petrol);  // Both kinds stage a loss after a while.
        EXPECT_GT(Tween::ActiveCount(), idle) << isRoomless;
        segment->DisposeSegment();
        // At most the baseline, not exactly it, since tweens counted in `idle` may have ended as
        // well.
        EXPECT_LE(Tween::ActiveCount(), idle) << isRoomless;
        Destroy(segment->GetObject());
        // Runs past both result delays in the fixture's data, 1 and 2, so a delayed call that
        // outlived the segment would fall due within this test.
        RunFor(3);
    }
}

TEST_F(LevelSegmentTest, TheValveAndPinHintsLeaveWithTheEndedSegmentStillUnlearnt) {
    // The valve and the pin can be appended because PipeJson returns a bare member. Both hands
    // start inactive, so seeing them active later proves that the hints were shown.
    const std::string hinted = PipeJson("B", 10) + R"(,
        "Valve": {"ValveHandler": {"pipesRoot": "Valve/Root", "tapHand": "Valve/Hand"},
                  "children": {"Root": {}, "Hand": {"active": false}}},
        "Pin": {"position": [6, 3, 0], "PinStickHandler": {"pinStickModel": "Pin/Model", "tapHand": "Pin/Hand"},
                "children": {"Model": {}, "Hand": {"active": false}}})";
    for (const LiquidType arrives : {LiquidType::Acid, LiquidType::Water}) {
        SpawnSegment(R"("A/Out/Connector": ["Water"])", false, "", hinted);
        RunFrames(1);
        // The qualified name calls the base class's version directly, bypassing any override.
        segment->LevelSegmentBase::UpdateTutorials();  // the valve's and the pin's, without the screen's wait
        RunFor(0.3f);
        // Looks the object up through `segment` at each call, so it follows the segment of the
        // current pass.
        const auto hand = [this](const char* path) { return segment->GetTransform()->Find(path)->GetObject(); };
        ASSERT_TRUE(hand("Valve/Hand")->ActiveSelf());
        ASSERT_TRUE(hand("Pin/Hand")->ActiveSelf());

        Reach("A/Out/Connector", arrives);
        RunFor(0.3f);
        EXPECT_FALSE(hand("Valve/Hand")->ActiveSelf()) << EnumName(arrives);
        EXPECT_FALSE(hand("Pin/Hand")->ActiveSelf()) << EnumName(arrives);
        // The loop covers a loss with Acid and a win with Water: ending the segment hides the
        // hands either way, but must not mark the tutorials as completed.
        const auto playerData = Kestro::Services::ServicesHub::Instance()->PlayerDataService();
        EXPECT_FALSE(playerData->WasValveTutorialCompleted()) << "an ended segment teaches nothing";
        EXPECT_FALSE(playerData->WasPinTutorialCompleted());
        segment->DisposeSegment();
        Destroy(segment->GetObject());
        RunFrames(1);
    }
}

TEST_F(LevelSegmentTest, ActivatingTwiceRaisesActivatedOnce) {
    SpawnSegment(R"("A/Out/Connector": ["Water"])");
    int activations = 0;
    segment->Activated.Add(this, [&activations] { ++activations; });
    segment->Activate();
    segment->Activate();
    EXPECT_EQ(activations, 1);
    EXPECT_TRUE(segment->IsSegmentActive());
}

TEST_F(LevelSegmentTest, TheCameraZoomsOnARoomOnceAcrossAllPlays) {
    // Fixes the screen at 9:16 before any camera size is read, so the expected numbers do not
    // depend on an earlier setting.
    Screen::SetSize(1080, 1920);
    const std::string room = R"(, "shouldPreZoomFinalObject": true)";
    const std::string marker = R"("A/Out/Connector": ["Water"])";
    const auto spawn = [&] { SpawnSegment(marker, false, room); };
    spawn();
    std::optional<float> size;
    // `size` is an output, filled along with the returned position. The room stands at y -6 and
    // the target lies 4.5 above it, at -1.5.
    const std::optional<Vector3> target = segment->ZoomTargetPosition(size);
    ASSERT_TRUE(target);
    EXPECT_NEAR(target->y, -6 + 4.5f, 1e-4f);
    ASSERT_TRUE(size);
    EXPECT_NEAR(*size, 12.5f, 1e-4f);

    // A new segment with the same room gets no target, so the memory of the zoom must outlive the
    // segment that used it.
    spawn();
    std::optional<float> again;
    EXPECT_FALSE(segment->ZoomTargetPosition(again));
}

// The authored sizes frame a 9:16 screen; a narrower one keeps that width and sees more height, a wider one more width.
TEST_F(LevelSegmentTest, TheCameraKeepsTheSegmentsWidthOnANarrowerScreen) {
    SpawnSegment(R"("A/Out/Connector": ["Water"])");
    // On a narrower screen the size grows by 0.5625 divided by the screen's own width-to-height
    // ratio. 540x1200 has 0.45, so the factor is 1.25: 20 becomes 25 and 25 becomes 31.25.
    // 400x1000 has 0.4 and a factor of 1.40625. 768x1024 is wider, at 0.75, and keeps 20 and 25.
    const struct {
        int width, height;
        float play, preview;
    } screens[] = {{1080, 1920, 20, 25}, {540, 1200, 25, 31.25f}, {768, 1024, 20, 25}, {400, 1000, 28.125f, 35.15625f}};
    for (const auto& screen : screens) {
        Screen::SetSize(screen.width, screen.height);
        EXPECT_FLOAT_EQ(segment->PlayOrthoSize(), screen.play) << screen.width << "x" << screen.height;
        EXPECT_FLOAT_EQ(segment->PreviewOrthoSize(), screen.preview) << screen.width << "x" << screen.height;
    }
}

TEST_F(LevelSegmentTest, LevelOnesSegmentsStartWithWaterInTheTapAndTheirTargetsDry) {
    for (const std::string name : {"Segment01", "Segment02"}) {
        segment = Instantiate(Assets().LoadTemplate<LevelSegment>("Templates/Levels/Level01/" + name));
        ASSERT_TRUE(segment) << name;
        segment->Initialize(level, name);
        RunFor(1);
        EXPECT_EQ(segment->InitConnector()->Liquid(), LiquidType::Water) << name;
        // An empty list would let the loop below pass without checking a single target.
        ASSERT_FALSE(segment->FinalConnectorsList().empty()) << name;
        for (const auto& [target, accepts] : segment->FinalConnectorsList()) {
            EXPECT_EQ(target->Liquid(), LiquidType::None) << name;
        }
        EXPECT_FALSE(segment->WasSegmentCompletedSuccessfully()) << name;
        segment->DisposeSegment();
        Destroy(segment->GetObject());
        RunFrames(1);
    }
}

TEST_F(LevelSegmentTest, ADungeonIsWonByItsLastCartAndShowsTheRobber) {
    const Ref<SceneObject> object = Spawn(fmt::format(
        R"({{"LevelSegmentDungeon": {{"firstConnector": "S/In/Connector", "cartsTargetPoints": ["A", "B", "C"],
                                      "cartsSpawnRoot": "Robber", "cartsEndRoot": "Robber",
                                      "shouldUseCustomCartSpeed": true, "customSpeed": 4,
                                      "plumberSpawnPoint": {{"spawnPoint": "Robber"}}}},
            "WaterEffectController": {{}},
            "children": {{{}, "A": {{}}, "B": {{}}, "C": {{}}, "Robber": {{}}}}}})",
        PipeJson("S", 0, R"(, "liquidConverter": "Money")")));
    const auto dungeon = object->GetComponent<LevelSegmentDungeon>();
    dungeon->OnComplete.Add(this, [this] { ++completions; });
    dungeon->Initialize(level, "Dungeon");
    // One cart for each of the three target points; the index is -1 straight after Initialize.
    EXPECT_EQ(dungeon->CartsCount(), 3);
    EXPECT_EQ(dungeon->CartIndex(), -1);
    EXPECT_TRUE(dungeon->CanApplyPlumberZoom());
    EXPECT_FALSE(dungeon->IsPlumberFail());
    // Completed by a direct call, so the test does not have to drive the carts.
    dungeon->Complete(true, LiquidType::Water);
    EXPECT_EQ(completions, 1);
    EXPECT_TRUE(dungeon->WasSegmentCompletedSuccessfully());
    // In a dungeon this flag does not mean a loss: it is false before the end and true after a
    // win. Code that reads it must ask for the success separately.
    EXPECT_TRUE(dungeon->IsPlumberFail());
}

TEST_F(LevelSegmentTest, LevelOnesHoseWinsAtTheBathAndFailsThePlumberAtTheTrap) {
    struct Case {
        std::string segment;
        std::string inlet;
        bool isWon;
    };
    const Case cases[] = {
        {"Segment01", "BathInlet", true}, {"Segment02", "BathInlet", true}, {"Segment02", "PlumberInlet", false}};
    for (const Case& each : cases) {
        const std::string name = each.segment + " " + each.inlet;
        // The counter is shared by the three rows, each of which expects exactly one completion.
        completions = 0;
        segment = Instantiate(Assets().LoadTemplate<LevelSegment>("Templates/Levels/Level01/" + each.segment));
        segment->Initialize(level, each.segment);
        segment->OnComplete.Add(this, [this] { ++completions; });
        RunFor(1.5f);
        // The hose's end is put straight onto the inlet, as a drag would leave it.
        const auto end = segment->GetTransform()->Find("Network/Hose")->GetComponent<CorrugatedHose>()->FreeConnector();
        const auto inlet = segment->GetTransform()->Find("Network/" + each.inlet + "/In/Connector");
        // Set 6 units off the inlet along negative z, with the same x and y. The short run that
        // follows lets the engine update before the connection is tried.
        end->GetTransform()->SetPosition(inlet->Position() + Vector3(0, 0, -6));
        RunFor(0.1f);
        EXPECT_TRUE(end->TryConnect()) << name;
        // Leaves time for the water to run through the newly joined hose to the inlet and for the
        // result to be raised.
        RunFor(12);
        EXPECT_EQ(completions, 1) << name;
        EXPECT_EQ(segment->WasSegmentCompletedSuccessfully(), each.isWon) << name;
        // The one losing row ends at the plumber's inlet, so here a loss and a plumber failure go
        // together.
        EXPECT_EQ(segment->IsPlumberFail(), !each.isWon) << name;
        segment->DisposeSegment();
        Destroy(segment->GetObject());
        RunFrames(1);
    }
}

}  // namespace
}  // namespace Drennick::Pipes
