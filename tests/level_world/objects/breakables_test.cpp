/*
 * Tests objects that break, such as bottles and toys, and mud that blocks hose connectors until it
 * is broken. Breakables are spawned from the game's templates, hit by a thrown ball, a dragged
 * hose end, a key or a direct call, and judged by which of their child objects are active. For
 * mud, a LevelMudHandler made over a room blocks the covered connectors at once and frees them as
 * the pieces break. Time matters throughout: mud ignores breaking for its first second and again
 * after a reset, so many tests run 1.1 seconds before they break it.
 */
#include "app/register_types.h"
#include "engine/physics/2d/physics_2d.h"
#include "engine/render/camera.h"
#include "engine/ui/input/input.h"
#include "game_services/levels/level.h"
#include "game_services/levels/level_service.h"
#include "game_services/services_hub.h"
#include "level_world/input_camera/input_service.h"
#include "level_world/objects/level_mud_handler.h"
#include "level_world/objects/level_object_destruction_handler.h"
#include "platform/phone.h"
#include "puzzle/hoses/corrugated_hose.h"
#include "puzzle/hoses/hose_connector.h"
#include "puzzle/hoses/hose_movement_handler.h"
#include "puzzle/pipes/base_connector.h"
#include "puzzle/segments/level_segment.h"
#include "support/engine_test.h"

namespace Drennick {
namespace {

struct BreakablesTest : EngineTest {
    BreakablesTest() { App::RegisterAllTypes(Types()); }

    // Breakables made here share one counter, breaks, which goes up with each OnDestroyed. Objects
    // that a test spawns in another way are not counted.
    Ref<LevelObjectDestructionHandler> SpawnBreakable(const std::string& path, Vector3 position = Vector3(0)) {
        const Ref<SceneObject> object = Spawn(fmt::format(R"({{"include": "{}"}})", path));
        object->GetTransform()->SetPosition(position);
        const auto handler = object->GetComponent<LevelObjectDestructionHandler>();
        handler->OnDestroyed.Add(this, [this](Ref<LevelObjectDestructionHandler>) { ++breaks; });
        return handler;
    }

    /// A ball in weightless flight towards the side of a bottle that stands at `height`.
    void Throw(float speed, float height = 0) {
        const Ref<SceneObject> ball =
            Spawn(R"({"Rigidbody2D": {"gravityScale": 0}, "CircleCollider2D": {"radius": 0.3}})");
        // The ball starts 3 to the left of the bottle and 2 above its origin. Without gravity it
        // keeps its height and speed, so it meets the bottle at the speed the test names.
        ball->GetTransform()->SetPosition({-3, height + 2, 0});
        ball->GetComponent<Rigidbody2D>()->SetVelocity({speed, 0});
    }

    // Requires both halves of the swap, shards shown and the intact body hidden, so a bottle
    // caught with both visible does not count as shattered.
    static bool IsShattered(const Ref<LevelObjectDestructionHandler>& handler) {
        const Ref<Transform> root = handler->GetTransform();
        return root->Find("Shards")->GetObject()->ActiveSelf() && !root->Find("Intact")->GetObject()->ActiveSelf();
    }

    int breaks = 0;
};

TEST_F(BreakablesTest, ABottleShattersOnAHitAsHardAsItsLimit) {
    struct Case {
        float speed;
        bool breaks;
    };
    float height = 0;
    // The limit is inclusive: 5.99 leaves the bottle whole and 6 breaks it.
    for (const Case& c : {Case{5.99f, false}, Case{6, true}}) {
        breaks = 0;
        const auto bottle = SpawnBreakable("Templates/Puzzle/Breakables/Bottle", {0, height, 0});
        Throw(c.speed, height);
        // The first bottle stays in the scene, so the next pair is placed 10 higher, out of its
        // way.
        height += 10;
        RunFor(1);
        EXPECT_EQ(IsShattered(bottle), c.breaks) << c.speed;
        EXPECT_EQ(breaks, c.breaks ? 1 : 0) << c.speed;
        // A shattered bottle turns its collider off, so it no longer stops anything.
        EXPECT_EQ(bottle->GetComponent<Collider2D>()->Enabled(), !c.breaks) << c.speed;
    }
}

TEST_F(BreakablesTest, TheKitsHoseEndDraggedThroughABottleShattersIt) {
    const auto bottle = SpawnBreakable("Templates/Puzzle/Breakables/Bottle", {4, -6, 0});
    const Ref<SceneObject> hose = Spawn(R"({"include": "Templates/Puzzle/Hoses/Hose", "position": [0, -6]})");
    const auto end = hose->GetComponentInChildren<Pipes::HoseMovementHandler>();
    RunFor(0.5f);
    EXPECT_EQ(breaks, 0) << "the hose at rest beside it";
    end->OnFingerTouch(Vector2(end->GetTransform()->Position()));
    // The finger is held at a point beyond the bottle while the end follows. The loop stops at the
    // first break, or gives up after 30 steps of 0.05 seconds, which is 1.5 seconds.
    for (int step = 0; step < 30 && !breaks; ++step) {
        end->OnFingerDrag({6, -4});
        RunFor(0.05f);
    }
    EXPECT_TRUE(IsShattered(bottle));
}

TEST_F(BreakablesTest, TheRoomlessLevelsHoseSweptFromTheCoinsToTheDrumShattersTheBottleOnTheWay) {
    const Ref<SceneObject> segment = Spawn(R"({"include": "Templates/Levels/Roomless01/Segment02"})");
    const Ref<Transform> root = segment->GetTransform();
    const auto bottle = root->Find("Bottle")->GetComponent<LevelObjectDestructionHandler>();
    const auto end = root->Find("Network/Hose")->GetComponentInChildren<Pipes::HoseMovementHandler>();
    RunFor(0.5f);
    ASSERT_FALSE(IsShattered(bottle));
    end->OnFingerTouch(Vector2(end->GetTransform()->Position()));
    // The way the player sweeps it: through both coins, then down the drum's inlet pipe to its mouth.
    for (const char* stop : {"Coins/CoinA", "Coins/CoinB", "Bottle", "Network/DrumInlet/In/Connector"}) {
        // Each leg starts from where the end really is, which may not be the last stop if
        // something held it back.
        const Vector2 from = Vector2(end->GetTransform()->Position());
        const Vector2 to = Vector2(root->Find(stop)->Position());
        for (int step = 1; step <= 10; ++step) {
            // Ten small steps for each leg, with time run after each, make a sweep. One jump to
            // the stop could pass the bottle without touching it.
            end->OnFingerDrag(glm::mix(from, to, step / 10.0f));
            RunFor(0.03f);
        }
    }
    EXPECT_TRUE(IsShattered(bottle));
}

TEST_F(BreakablesTest, ABrokenBottleIgnoresHitsUntilItsResetAndThenBreaksAgain) {
    const auto bottle = SpawnBreakable("Templates/Puzzle/Breakables/Bottle");
    const Ref<Transform> base = bottle->GetTransform()->Find("Shards/Base");
    // The resting place of one shard is noted before the break, to compare with after the fall and
    // after the reset.
    const Vector3 home = base->LocalPosition();
    bottle->DestroyObject();
    // The second call finds the bottle already broken and does nothing, so breaks stays at 1.
    bottle->DestroyObject();
    RunFor(1.5f);
    EXPECT_EQ(breaks, 1);
    EXPECT_NE(base->LocalPosition(), home) << "the shards fall";
    EXPECT_LT(base->LocalScale().x, 1) << "and shrink away";

    bottle->Reset();
    EXPECT_FALSE(IsShattered(bottle));
    EXPECT_EQ(base->LocalPosition(), home);
    EXPECT_EQ(base->LocalScale(), Vector3(1));
    // The reset must bring back the collider as well as the looks, or this ball would fly through.
    Throw(8);
    RunFor(1);
    EXPECT_TRUE(IsShattered(bottle));
    EXPECT_EQ(breaks, 2);
}

// Break differs from DestroyObject in two ways seen here: it works on a locked object, and it does
// not raise OnDestroyed, so breaks stays at 0.
TEST_F(BreakablesTest, BreakingFromCodePushesEveryPieceUpSilently) {
    const auto bottle = SpawnBreakable("Templates/Puzzle/Breakables/Bottle");
    const Ref<SceneObject> toy = Spawn(R"({"include": "Templates/Puzzle/Breakables/Duck",
        "LevelObjectDestructionHandler": {"impulseMultiplier": 2}})");
    toy->GetComponent<LevelObjectDestructionHandler>()->Break();
    const auto body = toy->GetTransform()->Find("Tumble/Toy")->GetComponent<Rigidbody2D>();
    // Read before any time has run, so gravity has not yet changed the speed. An impulse divided
    // by the mass is the change in velocity, here 4 upwards.
    EXPECT_FLOAT_EQ(body->Velocity().y, 4) << "an impulse of 4 times the mass";
    bottle->SetIsLockedForCollision(true);
    bottle->Break();
    EXPECT_TRUE(IsShattered(bottle)) << "even while locked";
    EXPECT_EQ(breaks, 0);
}

TEST_F(BreakablesTest, TheSpaceKeyBreaksThingsOnlyInADebugBuild) {
    for (const bool debug : {false, true}) {
        Platform::Phone::Get().SetDebugBuild(debug);
        // The bottle of the first pass is still whole, so the second one stands 10 above it.
        const auto bottle = SpawnBreakable("Templates/Puzzle/Breakables/Bottle", {0, debug ? 10.0f : 0.0f, 0});
        Input::FeedKey(KeyCode::Space, true);
        RunFrames(2);
        // The key is let go within the pass, so that the next pass begins with a fresh press.
        Input::FeedKey(KeyCode::Space, false);
        RunFrames(1);
        EXPECT_EQ(IsShattered(bottle), debug) << debug;
    }
    // The phone object is reached through a global accessor, so the setting is put back for
    // whatever runs next.
    Platform::Phone::Get().SetDebugBuild(false);
}

/// A pipe whose connector two pieces of mud cover, and a third piece far from both.
struct MudTest : BreakablesTest {
    MudTest() {
        segment = Spawn(R"({"children": {
            "Pipe": {"position": [0, 0], "BoxCollider2D": {"size": [1, 3]}, "children": {
                "Connector": {"position": [0, 1.5]},
                "Border": {"position": [0, 1.5], "layer": "MudBorder", "CircleCollider2D": {"isTrigger": true, "radius": 0.8}}
            }},
            "MudA": {"include": "Templates/Puzzle/Breakables/Mud", "FingerObjectDestroyHandler": null, "position": [-1.5, 1.5]},
            "MudB": {"include": "Templates/Puzzle/Breakables/Mud", "FingerObjectDestroyHandler": null, "position": [1.5, 2]},
            "MudFar": {"include": "Templates/Puzzle/Breakables/Mud", "FingerObjectDestroyHandler": null, "position": [12, 12]}
        }})");
        // The connector is added in the fixture so that it exists before a test makes its
        // LevelMudHandler, which looks for what to block as it is built.
        connector = segment->GetTransform()->Find("Pipe/Connector")->GetObject()->AddComponent<Pipes::BaseConnector>();
    }

    Ref<LevelObjectDestructionHandler> Piece(const std::string& name) const {
        return segment->GetTransform()->Find(name)->GetComponent<LevelObjectDestructionHandler>();
    }

    Ref<SceneObject> segment;
    Ref<Pipes::BaseConnector> connector;
};

TEST_F(MudTest, MudBlocksAConnectorUntilEveryPieceOnItIsBroken) {
    // Making the handler is enough to block the connector; the next check runs no frame first.
    const LevelMudHandler mud(segment->GetTransform(), true);
    EXPECT_TRUE(connector->IsBlockedByObject());
    Piece("MudA")->DestroyObject();
    RunFor(0.5f);
    EXPECT_FALSE(Piece("MudA")->GetTransform()->Find("Clumps")->GetObject()->ActiveSelf())
        << "nothing breaks mud in its first second";

    // 0.5 and 0.6 seconds make 1.1, just past the one-second lock, so the same call now works.
    RunFor(0.6f);
    Piece("MudA")->DestroyObject();
    EXPECT_TRUE(connector->IsBlockedByObject()) << "the other piece still covers it";
    // The far piece never covered the connector, so breaking it must not count towards freeing it.
    Piece("MudFar")->DestroyObject();
    EXPECT_TRUE(connector->IsBlockedByObject());
    Piece("MudB")->DestroyObject();
    EXPECT_FALSE(connector->IsBlockedByObject());
}

TEST_F(BreakablesTest, MudBlocksEveryHoseConnectorOfTheKitUntilItBreaks) {
    for (const std::string name : {"Pipes/Inlet:In", "Pipes/Outlet:Out", "Pipes/Pump:In", "Hoses/Hose:FreeEnd/Node"}) {
        // The text before the colon names the template and the text after it the way to the
        // connector's parent. "Hoses/Hose:FreeEnd/Node" loads Templates/Puzzle/Hoses/Hose and
        // finds Piece/FreeEnd/Node/Connector.
        const std::string path = name.substr(0, name.find(':'));
        const Ref<SceneObject> room =
            Spawn(fmt::format(R"({{"children": {{"Piece": {{"include": "Templates/Puzzle/{}"}}}}}})", path));
        const auto end = room->GetTransform()->Find("Piece/" + name.substr(name.find(':') + 1) + "/Connector");
        ASSERT_TRUE(end) << name;
        const Ref<SceneObject> mud =
            Spawn(R"({"include": "Templates/Puzzle/Breakables/Mud", "FingerObjectDestroyHandler": null})");
        // The mud goes under the room because the handler is given only the room's transform. It
        // is also placed, and a little time run, before the handler is made.
        mud->GetTransform()->SetParent(room->GetTransform());
        mud->GetTransform()->SetPosition(end->Position());
        RunFor(0.1f);
        const LevelMudHandler handler(room->GetTransform(), true);
        const auto connector = end->GetComponent<Pipes::BaseConnector>();
        EXPECT_TRUE(connector->IsBlockedByObject()) << name;
        RunFor(1.1f);
        mud->GetComponent<LevelObjectDestructionHandler>()->DestroyObject();
        EXPECT_FALSE(connector->IsBlockedByObject()) << name;
        // The mud is a child of the room and goes with it, so nothing is left to cover the next
        // piece.
        Destroy(room);
        RunFor(0.1f);
    }
}

TEST_F(MudTest, AResetCoversTheConnectorAgainAndLocksTheMudForASecond) {
    LevelMudHandler mud(segment->GetTransform(), true);
    RunFor(1.1f);
    for (const char* name : {"MudA", "MudB"}) Piece(name)->DestroyObject();
    ASSERT_FALSE(connector->IsBlockedByObject());

    // The pieces are reset before the handler, so the mud is whole again when the handler blocks
    // the connector anew.
    for (const char* name : {"MudA", "MudB", "MudFar"}) Piece(name)->Reset();
    mud.Reset();
    EXPECT_TRUE(connector->IsBlockedByObject());
    EXPECT_TRUE(Piece("MudA")->IsLockedForCollision());
    RunFor(1.1f);
    EXPECT_FALSE(Piece("MudA")->IsLockedForCollision());
}

TEST_F(BreakablesTest, TheFingerWipesAwayTheMudUnderItOnceTheMudMayBreak) {
    const Ref<SceneObject> room = Spawn(R"({"children": {
        "Camera": {"tag": "MainCamera", "position": [0, 0, -50], "Camera": {}},
        "Near": {"include": "Templates/Puzzle/Breakables/Mud", "position": [-4, 0]},
        "Far": {"include": "Templates/Puzzle/Breakables/Mud", "position": [5, 8]}
    }})");
    const LevelMudHandler mud(room->GetTransform(), true);
    const auto camera = room->GetTransform()->Find("Camera")->GetComponent<Camera>();
    const auto input = Kestro::Services::ServicesHub::Instance()->Input();
    // Raises the service's event directly with the screen point of a world position, so a press is
    // handled in full before the call returns and needs no frame.
    const auto press = [&](Vector3 world) { input->OnPointerDown.Raise({Vector2(camera->WorldToScreenPoint(world))}); };
    const auto isBroken = [&](const char* name) {
        return room->GetTransform()->Find(std::string(name) + "/Clumps")->GetObject()->ActiveSelf();
    };

    // The segment's hose input comes after its mud is made, and hears a press before the mud goes.
    std::vector<bool> seenBroken;
    // Records whether the mud was already broken when this listener ran. Both entries must be
    // false, even for the press that breaks it, though the mud is gone once Raise returns.
    input->OnPointerDown.Add(this, [&](const PointerEvent&) { seenBroken.push_back(isBroken("Near")); });

    press({-4, 0, 0});
    EXPECT_FALSE(isBroken("Near")) << "still locked after the start";
    RunFor(1.1f);
    // Slightly off the mud's centre, by 0.2 and 0.3, to show that its area counts and not just its
    // middle point.
    press({-3.8f, 0.3f, 0});
    EXPECT_TRUE(isBroken("Near"));
    EXPECT_THAT(seenBroken, testing::ElementsAre(false, false)) << "the hose under the mud stays where it is";
    EXPECT_FALSE(isBroken("Far"));
    press({0, 4, 0});
    EXPECT_FALSE(isBroken("Far")) << "nothing under the finger";
}

TEST_F(BreakablesTest, MudOnTheEndOfAHoseFullOfWaterHoldsItUntilWipedAndThenLetsItGo) {
    const auto levels = Kestro::Services::ServicesHub::Instance()->LevelService();
    // The level service is initialized first, because the level is then set up from its current
    // reference level.
    levels->Initialize();
    const auto level = SceneObject::Create("Level")->AddComponent<Kestro::Services::Level>();
    level->Initialize(levels->CurrentReferenceLevel());
    // Level 8's first room: the hose holds water from the start. Here its free end lies under mud too.
    const auto segment = Instantiate(Assets().LoadTemplate<Pipes::LevelSegment>("Templates/Levels/Level08/Segment01"));
    const auto hose = segment->GetTransform()->Find("Network/Hose")->GetComponent<Pipes::CorrugatedHose>();
    const Ref<Pipes::HoseConnector> end = hose->FreeConnector();
    segment->Initialize(level, "Segment01");
    // The mud comes after the segment's own, which the gameplay settings of a test leave off.
    const Ref<SceneObject> mud =
        Spawn(R"({"include": "Templates/Puzzle/Breakables/Mud", "FingerObjectDestroyHandler": null})",
              segment->GetTransform()->Find("Mud"));
    // The piece is shifted by -1 in depth only. 2D physics takes no notice of z, so it still
    // covers the hose end.
    mud->GetTransform()->SetPosition(end->GetTransform()->Position() + Vector3(0, 0, -1));
    // The handler is made after the extra mud is in place and before the segment is activated.
    const LevelMudHandler mudHandler(segment->GetTransform(), true);
    segment->Activate();
    // Longer than the one-second lock, so that DestroyObject below is not ignored.
    RunFor(1.5f);
    const auto handler = hose->GetComponentInChildren<Pipes::HoseMovementHandler>();
    ASSERT_EQ(hose->LiquidInPipe(), Pipes::LiquidType::Water);
    ASSERT_TRUE(end->IsBlockedByObject());
    // While its end is blocked, the hose is masked from the finger even though it already holds
    // water.
    EXPECT_TRUE(handler->IsMaskedForInteraction());

    mud->GetComponent<LevelObjectDestructionHandler>()->DestroyObject();
    RunFor(1);
    EXPECT_FALSE(end->IsBlockedByObject());
    EXPECT_FALSE(handler->IsMaskedForInteraction());
    handler->OnFingerTouch(Vector2(end->GetTransform()->Position()));
    EXPECT_TRUE(handler->IsDragging()) << "the wiped end comes up under the finger";
}

TEST_F(MudTest, MudTurnedOffIsGoneAtTheStart) {
    const LevelMudHandler mud(segment->GetTransform(), false);
    // The pieces are looked for after a frame, since destroyed objects may remain until the frame
    // ends.
    RunFrames(1);
    EXPECT_FALSE(segment->GetTransform()->Find("MudA"));
    EXPECT_FALSE(segment->GetTransform()->Find("MudFar"));
    EXPECT_FALSE(connector->IsBlockedByObject());
}

}  // namespace
}  // namespace Drennick
