/*
 * Tests hose connectors, dragging, tweens, glow and sound by building small scenes from JSON,
 * sending finger events straight to the handlers and then checking state after a set number of
 * frames or seconds. The connector fixture registers a handful of types and is the base of the
 * dragging fixture, which wires one movement handler, tweener and connector together by hand. The
 * sound and whole-hose fixtures register every application type instead, because they load
 * templates. A spawned connector has to be initialized before it is used, and where static
 * connectors should join, they must already touch when the later one is set up.
 */
#include "app/register_types.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/texture.h"
#include "framework/services.h"
#include "framework/services/statistics_manager.h"
#include "game_services/data/data_hub.h"
#include "game_services/data/hose_data.h"
#include "game_services/sound/audio_source_wrapper.h"
#include "platform/journal.h"
#include "puzzle/hoses/corrugated_hose.h"
#include "puzzle/hoses/hose_connector.h"
#include "puzzle/hoses/hose_connector_mesh.h"
#include "puzzle/hoses/hose_connector_tweener.h"
#include "puzzle/hoses/hose_movement_handler.h"
#include "puzzle/hoses/hose_sound_handler.h"
#include "puzzle/hoses/hose_tension_controller.h"
#include "puzzle/hoses/hose_to_hose_collision_handler.h"
#include "puzzle/hoses/hose_tween_settings.h"
#include "puzzle/hoses/hose_tweener.h"
#include "puzzle/hoses/rope/elastic_rope_controller.h"
#include "puzzle/hoses/rope/following_node.h"
#include "support/engine_test.h"

namespace {

using Drennick::Pipes::CorrugatedHose;
using Drennick::Pipes::GlowPulse;
using Drennick::Pipes::HoseConnector;
using Drennick::Pipes::HoseConnectorTweener;
using Drennick::Pipes::HoseMovementHandler;
using Drennick::Pipes::HoseSoundHandler;
using Drennick::Pipes::HoseTensionController;
using Drennick::Pipes::HoseToHoseCollisionHandler;
using Drennick::Pipes::HoseTweener;

/// A connector with a trigger deep enough in z to meet a dragged end at any depth.
std::string ConnectorJson(Vector3 at, bool isMovable, float width) {
    // Doubled braces are fmt escapes for literal JSON braces, and the single ones take x, y, z,
    // the movable flag and the width in that order. fmt prints a bool as true or false, which is
    // valid JSON as it stands. The box reaches 8 to either side of its centre in z, while y stays
    // 1 high.
    return fmt::format(R"({{"position": [{}, {}, {}], "HoseConnector": {{"isMovableConnector": {}}},
                           "BoxCollider": {{"isTrigger": true, "size": [{}, 1, 16]}}}})",
                       at.x, at.y, at.z, isMovable, width);
}

class HoseConnectorTest : public EngineTest {
protected:
    // Lists by hand the types the connector scenes rely on, rather than registering the whole
    // application. BoxCollider and MeshRenderer appear in the JSON without being listed, so engine
    // components are already known through the base fixture.
    HoseConnectorTest() {
        using namespace Drennick::Pipes;
        Types()
            .Add<Kestro::Services::DataHub, Kestro::Services::HoseData, HoseTweenSettings, HoseConnector,
                 HoseConnectorMesh, HoseConnectorTweener, HoseMovementHandler, HoseToHoseCollisionHandler,
                 HoseSoundHandler, FollowingNode>();
    }

    // Initializes the connector before returning it, so a static connector that touches another
    // static one may already be joined when this call ends. The order in which a test makes its
    // connectors is therefore part of the test.
    Ref<HoseConnector> Connector(Vector3 at, bool isMovable = false, float width = 1) {
        const Ref<HoseConnector> connector = Spawn(ConnectorJson(at, isMovable, width))->GetComponent<HoseConnector>();
        connector->Initialize();
        return connector;
    }

    /// A free end, 4 wide, whose hose is rooted at `root` and reaches `reach` from there.
    Ref<HoseConnector> End(Vector3 at, Vector3 root = Vector3(0), float reach = 20) {
        // Being 4 wide, an end at x = 0 covers -2 to 2, so it touches several 1-wide connectors at
        // once and has to choose between them.
        const Ref<HoseConnector> end = Connector(at, true, 4);
        // Reach is measured from this root and not from the end itself, so a connector can touch
        // the end and still be too far away.
        end->SetStartTransformPosition(root);
        end->SetMaxAvailableLength(reach);
        return end;
    }
};

TEST_F(HoseConnectorTest, AReleasedEndJoinsTheNearestFreeConnectorThatItTouchesIfThatOneIsInReach) {
    struct Case {
        const char* what;
        bool isNearTaken;
        Vector3 root;
        float reach;
        int expected;  ///< 0 near, 1 far, -1 none.
    };
    const Case cases[] = {
        {"both free and in reach", false, Vector3(0), 20, 0},
        {"the near one taken by another end", true, Vector3(0), 20, 1},
        {"the near one beyond reach, the far one within", false, {10, 0, 0}, 9, -1},
    };
    for (const Case& c : cases) {
        // Apart enough not to join each other.
        const Ref<HoseConnector> near = Connector({0.5f, 0, 0});
        // The near box covers x from 0 to 1 and this one from 1.2 to 2.2. The gap of 0.2 keeps the
        // two static connectors from joining at set-up, while both still overlap the end.
        const Ref<HoseConnector> far = Connector({1.7f, 0, 0});
        // A lock needs an owner, so a movable connector is made at y = 5, clear of the row at y =
        // 0. The lock alone takes the near connector out of the choice: it counts as taken
        // although IsConnected stays false.
        if (c.isNearTaken) near->LockForConnection(Connector({5, 5, 0}, true));
        const Ref<HoseConnector> end = End(Vector3(0), c.root, c.reach);
        RunFrames(2);

        const bool connected = end->TryConnect();

        EXPECT_EQ(connected, c.expected >= 0) << c.what;
        EXPECT_EQ(near->IsConnected(), c.expected == 0) << c.what;
        EXPECT_EQ(far->IsConnected(), c.expected == 1) << c.what;
        // The connectors have to go before the next case puts new ones in the same places, or a
        // leftover would be a second candidate at the same distance. Immediate destruction does
        // this without running a frame.
        DestroyImmediate(near->GetObject());
        DestroyImmediate(far->GetObject());
        DestroyImmediate(end->GetObject());
    }
}

TEST_F(HoseConnectorTest, AnEndWaitsBeforeItPlugsInAgainAndThenFindsTheConnectorItLeft) {
    const Ref<HoseConnector> inlet = Connector({0.3f, 0, 0});
    const Ref<HoseConnector> end = End(Vector3(0));
    RunFrames(2);
    ASSERT_TRUE(end->TryConnect());

    EXPECT_TRUE(end->TryDisconnect(false));
    EXPECT_FALSE(inlet->IsConnected());
    EXPECT_FALSE(end->TryConnect()) << "the disconnect timer runs";

    // Disconnecting frees the inlet at once but starts a timer during which the end refuses to
    // connect. Just over a second is enough for it to run out, and the end then finds the same
    // inlet without having moved.
    RunFor(1.1f);
    EXPECT_TRUE(end->TryConnect());
    EXPECT_TRUE(inlet->IsConnected());
}

// The inlet covers x from -0.3 to 0.7 and the fixed connector -0.5 to 0.5, so they overlap. The
// end covers -1.6 to 2.4 and overlaps both, and it exists before the fixed connector is set up,
// yet it is passed over because it is movable. No frame runs before the checks, so the join
// happens during set-up itself.
TEST_F(HoseConnectorTest, StaticConnectorsThatTouchAtSetUpAreJoinedAndAFreeEndIsNot) {
    const Ref<HoseConnector> inlet = Connector({0.2f, 0, 0});
    const Ref<HoseConnector> end = End({0.4f, 0, 0});
    const Ref<HoseConnector> fixed = Connector(Vector3(0));

    EXPECT_TRUE(fixed->IsConnected());
    EXPECT_EQ(fixed->ToPipeConnector(), inlet);
    EXPECT_FALSE(end->IsConnected());
}

// The owner of the lock decides whether Return may release the inlet. The first end has used this
// inlet before, but the lock now belongs to the second, so the first end going home must leave it
// alone.
TEST_F(HoseConnectorTest, ReturnLeavesAConnectorThatAnotherEndHasTakenSinceLockedByThatEnd) {
    const Ref<HoseConnector> inlet = Connector({0.3f, 0, 0});
    const Ref<HoseConnector> first = End(Vector3(0));
    const Ref<HoseConnector> second = End({0.6f, 0, 0});  // Ends never join each other.
    // This subscriber takes the attempt and does not call the callback it is given. The second end
    // therefore stays at the stage where the inlet is locked for it, which is the state the test
    // needs.
    second->OnConnectionAttempt.Add(this, [](Ref<HoseConnector>, Callback<>) {});
    RunFrames(2);
    ASSERT_TRUE(first->TryConnect());
    ASSERT_TRUE(first->TryDisconnect(false));
    ASSERT_TRUE(second->TryConnect());
    ASSERT_EQ(inlet->LockedByConnector(), second);

    first->Return();

    EXPECT_TRUE(inlet->IsLockedForConnection());
    EXPECT_EQ(inlet->LockedByConnector(), second);
}

/// A hose end rooted at the origin that rests 6 below it and reaches 12.
class HoseDraggingTest : public HoseConnectorTest {
protected:
    HoseDraggingTest() {
        // The node is raised by 0.2 and the connector inside it lowered by 0.2, so the offsets
        // cancel and the connector sits exactly at the position of the movement handler. Checks on
        // the handler's position therefore hold for the connector at rest as well.
        const Ref<SceneObject> end = Spawn(R"({
            "HoseMovementHandler": {"boundAngle": 60},
            "children": {"Node": {"position": [0, 0.2, 0], "FollowingNode": {},
                "children": {"Connector": {"position": [0, -0.2, 0], "HoseConnector": {"isMovableConnector": true},
                    "BoxCollider": {"isTrigger": true, "size": [1, 1, 16]}}}}}})");
        handler = end->GetComponent<HoseMovementHandler>();
        connector = end->GetComponentInChildren<HoseConnector>();
        connector->Initialize();
        // The three numbers are the shortest distance from the root, the resting distance and the
        // reach, followed by the root itself. With the root at the origin this gives a start
        // position of (0, -6, 0). The connector is initialized first, so the handler receives one
        // that is ready.
        handler->Initialize(tweener, connector, 1.2f, 6, 12, Vector3(0), {1, 0}, {0, 1});
        RunFrames();
    }

    Vector3 EndPosition() const { return handler->GetTransform()->Position(); }

    // Sends a touch and then one even move per frame, so that the end can follow as it would
    // follow a real finger. The last move lands exactly on the destination, and the extra half
    // second lets the end catch up. No release is sent: the finger is still down on return and the
    // test decides when to lift it.
    void Drag(Vector2 from, Vector2 to, int steps = 30) {
        handler->OnFingerTouch(from);
        for (int i = 1; i <= steps; ++i) {
            // The cast avoids integer division, which would give 0 for each step but the last and
            // turn the drag into a single jump.
            handler->OnFingerDrag(glm::mix(from, to, static_cast<float>(i) / steps));
            RunFrames();
        }
        RunFor(0.5f);
    }

    // The initializer runs before the constructor body, so the tweener exists by the time the
    // handler is given it. Tests start tweens on this same object, and they move the handler's
    // end.
    std::shared_ptr<HoseTweener> tweener = std::make_shared<HoseTweener>();
    Ref<HoseMovementHandler> handler;
    Ref<HoseConnector> connector;
};

TEST_F(HoseDraggingTest, TheEndFollowsTheFingerWithinReachAndGoesHomeWhenReleasedOverNothing) {
    EXPECT_TRUE(Approximately(handler->StartPosition(), Vector3(0, -6, 0)));

    // The point (4, -8) is about 8.94 from the root and so within the reach of 12, which lets the
    // end arrive at it. The next drag goes 40 below the root and has to stop at 12.
    Drag({0, -6}, {4, -8});
    EXPECT_LT(glm::distance(Vector2(EndPosition()), Vector2(4, -8)), 0.05f) << "the end reaches the finger";

    Drag({4, -8}, {0, -40});
    EXPECT_NEAR(glm::length(Vector2(EndPosition())), 12, 0.05f) << "a finger beyond reach pulls the end to its limit";

    handler->OnFingerTouchEnd();
    EXPECT_FALSE(handler->IsDragging());
    // The end starts its way home from 12 below the root and rests at 6, so it has 6 to cover.
    // After 0.3 seconds it must still be more than 1 away, which an instant jump would fail.
    RunFor(0.3f);
    EXPECT_GT(glm::distance(EndPosition(), handler->StartPosition()), 1) << "it swings home, it does not jump";
    RunFor(2);  // The return, then one dangle, which ends where it began.
    EXPECT_LT(glm::distance(EndPosition(), handler->StartPosition()), 0.05f);
    EXPECT_FALSE(connector->IsConnected());
}

// The bound position keeps its distance from the root between 1.2 and 12 and its angle within 150
// degrees of straight down. The finger at (2, 6) is about 161.6 degrees from down, so it is
// brought back to 150, and (-2, 6) is treated the same on the other side.
TEST_F(HoseDraggingTest, TheTargetStaysInTheRingOfReachAndBehindTheRootOnTheEdgeOfItsSector) {
    struct Case {
        Vector3 finger;  ///< Relative to the root, which the end hangs straight down from.
        // Empty where the exact point is left unchecked and just the distance limits and perhaps
        // the angle are tested.
        std::optional<Vector3> expected;
        float angleFromRest;  ///< Degrees; the sector reaches 60 + 90 either side of straight down.
    };
    const Case cases[] = {
        {{3, -4, 0}, Vector3(3, -4, 0), 36.87f}, {{0, -0.5f, 0}, Vector3(0, -1.2f, 0), 0},
        {{0, -30, 0}, Vector3(0, -12, 0), 0},    {{2, 6, 0}, std::nullopt, 150},
        {{-2, 6, 0}, std::nullopt, 150},         {{0.1f, 0.3f, 0}, std::nullopt, -1},
    };
    for (const Case& c : cases) {
        const Vector3 bound = handler->BoundPosition(c.finger);
        const std::string where = fmt::format("{},{}", c.finger.x, c.finger.y);
        EXPECT_GE(glm::length(bound), 1.2f - 1e-4f) << where;
        EXPECT_LE(glm::length(bound), 12 + 1e-4f) << where;
        if (c.expected) {
            EXPECT_TRUE(Approximately(bound, *c.expected)) << where;
        }
        // A negative value means that the angle is not checked. The finger at (0.1, 0.3) is only
        // about 0.32 from the root, so that case is there for the lower distance limit.
        if (c.angleFromRest >= 0) {
            EXPECT_NEAR(Angle(bound, -Axis::up), c.angleFromRest, 0.01f) << where;
        }
    }
}

TEST_F(HoseDraggingTest, ReleasedOverAFreeConnectorTheEndFliesOntoItAndPlugsIn) {
    const Ref<HoseConnector> inlet = Connector({3, -8, 0});
    Drag({0, -6}, {3, -8});

    // Both locks are checked before a frame has run, so the release call itself must set them.
    // From then on the inlet is reserved for the end that is flying to it.
    handler->OnFingerTouchEnd();
    EXPECT_TRUE(connector->IsLockedForDisconnection());
    EXPECT_TRUE(inlet->IsLockedForConnection());
    RunFor(0.3f);
    EXPECT_TRUE(handler->CanCollectCoin()) << "it picks up coins on its way";
    // Together with the 0.3 seconds before, this makes 0.7, which is past the 0.6 seconds that a
    // connection may take at most.
    RunFor(0.4f);

    EXPECT_TRUE(connector->IsConnected());
    EXPECT_TRUE(inlet->IsConnected());
    EXPECT_FALSE(handler->CanCollectCoin());
    EXPECT_FALSE(connector->TryConnect()) << "one connection at a time";
}

TEST_F(HoseDraggingTest, AResetInMidFlightUnlocksTheTargetAndStopsCollectingCoins) {
    const Ref<HoseConnector> inlet = Connector({3, -8, 0});
    Drag({0, -6}, {3, -8});
    handler->OnFingerTouchEnd();
    RunFor(0.2f);
    ASSERT_TRUE(handler->CanCollectCoin());

    // Only 0.2 seconds of the flight have passed, so nothing is plugged in yet, but the inlet is
    // locked and coins are being collected. Reset must undo both at once. The later checks make
    // sure that the abandoned flight does not plug the end in after all.
    handler->Reset();

    EXPECT_FALSE(inlet->IsLockedForConnection());
    EXPECT_FALSE(handler->CanCollectCoin());
    RunFor(2.2f);  // Home, and one dangle.
    EXPECT_FALSE(connector->IsConnected());
    EXPECT_FALSE(inlet->IsConnected());
    EXPECT_LT(glm::distance(EndPosition(), handler->StartPosition()), 0.05f);
}

TEST_F(HoseDraggingTest, AGrabDuringTheFlightIsRefused) {
    const Ref<HoseConnector> inlet = Connector({3, -8, 0});
    Drag({0, -6}, {3, -8});
    handler->OnFingerTouchEnd();
    RunFor(0.1f);

    // The touch falls 0.1 seconds into the flight and is dropped. The flight goes on undisturbed:
    // 0.7 seconds after the release the inlet is connected.
    handler->OnFingerTouch({3, -8});

    EXPECT_FALSE(handler->IsDragging());
    RunFor(0.6f);
    EXPECT_TRUE(inlet->IsConnected());
}

// At 0.3 seconds the first return is half done when the second is requested. By 0.7 seconds the
// first has finished at x = 2 and run its callback once. A second return that had replaced it
// would last until 0.9 seconds, so the first counter and the final position are what rule that
// out.
TEST_F(HoseDraggingTest, AReturnUnderWayGoesOnAndDropsTheSecondRequest) {
    int first = 0;
    int second = 0;
    tweener->CreateReturnSequence(0.6f, {2, -6, 0}, [&] { ++first; });
    RunFor(0.3f);
    tweener->CreateReturnSequence(0.6f, {-2, -6, 0}, [&] { ++second; });
    EXPECT_FALSE(tweener->TryPlayHitTween(Axis::right, [] {})) << "no bump while going home";
    RunFor(0.4f);

    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 0);
    EXPECT_TRUE(Approximately(EndPosition(), Vector3(2, -6, 0)));
}

// The flight has a fixed duration of more than 0.5 and at most 0.6 seconds, so the speed grows
// with the distance. Distances of 1 and 10 must both meet the same two time checks.
TEST_F(HoseDraggingTest, AConnectionTakesItsTimeWhateverTheDistance) {
    for (const float distance : {1.0f, 10.0f}) {
        bool isDone = false;
        const Vector3 target = handler->StartPosition() + Vector3(distance, 0, 0);
        tweener->CreateConnectionTween([&] { isDone = true; }, target + Vector3(0, 4, 0), target, -Axis::up);
        RunFor(0.5f);
        EXPECT_FALSE(isDone) << distance;
        RunFor(0.1f);
        EXPECT_TRUE(isDone) << distance;
        EXPECT_TRUE(Approximately(EndPosition(), target)) << distance;
        // Puts the end back for the next pass. Otherwise the second flight would begin where the
        // first ended and cover 9 instead of 10.
        handler->GetTransform()->SetPosition(handler->StartPosition());
    }
}

// A request made during the return of 0.3 seconds leaves the state at Returning. It is made again
// after 0.4 seconds, when the return is over, and then takes hold. Three seconds later the state
// is still PassingLiquid, so the sway does not end by itself.
TEST_F(HoseDraggingTest, TheSwayOfFlowingLiquidWaitsForTheRunningAnimationAndThenKeepsGoing) {
    tweener->CreateReturnSequence(0.3f, handler->StartPosition(), nullptr);
    tweener->SetWaterPressureTween();
    EXPECT_EQ(tweener->CurrentTweenState(), HoseTweener::HoseTweenState::Returning);

    RunFor(0.4f);
    tweener->SetWaterPressureTween();
    RunFor(3);
    EXPECT_EQ(tweener->CurrentTweenState(), HoseTweener::HoseTweenState::PassingLiquid);
    const Vector3 connectorAt = connector->GetTransform()->Position();
    RunFor(0.2f);
    EXPECT_TRUE(Approximately(connector->GetTransform()->Position(), connectorAt)) << "the nozzle keeps still";
}

// The margin is 0.2 units and not a fifth of the length: with a reach of 3 the limit is 2.8, where
// 20 percent would give 2.4. The controller passes the change on to the sound handler, which keeps
// a flag of its own that a release clears while the tension state stays.
TEST_F(HoseConnectorTest, AHoseIsAtFullStretchAFifthShortOfItsReachAndSaysSoOnlyOnAChange) {
    const Ref<HoseSoundHandler> sound = Spawn(R"({"HoseSoundHandler": {}})")->GetComponent<HoseSoundHandler>();
    HoseTensionController tension(sound, nullptr, 3);

    tension.UpdateHoseLength(2.79f);
    EXPECT_FALSE(tension.IsHoseMaxTensionReached());
    tension.UpdateHoseLength(2.8f);
    EXPECT_TRUE(tension.IsHoseMaxTensionReached());
    EXPECT_TRUE(sound->ShouldSignalHoseMaxLengthReached());

    sound->OnFingerTouch({0, 0});
    sound->OnFingerTouchEnd();
    EXPECT_FALSE(sound->ShouldSignalHoseMaxLengthReached()) << "a release ends the signal";
    EXPECT_TRUE(tension.IsHoseMaxTensionReached()) << "the tension itself waits for the next length";
}

// One beat lasts a second and peaks halfway, with the glow going from 1 to 2 and the scale from 1
// to 1.2. The checks at 0.5 and 1.5 seconds therefore both meet a peak.
TEST_F(HoseConnectorTest, ACandidatePulsesOnceASecondAndAStoppedPulseEndsAtRest) {
    const Ref<SceneObject> body = Spawn(R"({"MeshRenderer": {"mesh": {"sphere": 1}}, "HoseConnectorTweener": {}})");
    const Ref<HoseConnectorTweener> pulse = body->GetComponent<HoseConnectorTweener>();
    // The glow is read from the renderer's own property set and not from its material.
    const auto glow = [&] { return body->GetComponent<Renderer>()->Properties().GetFloat(GlowPulse::glowId); };
    const auto scale = [&] { return body->GetTransform()->LocalScale().x; };
    EXPECT_EQ(glow(), 1);

    pulse->StartBlinkEffect();
    RunFor(0.5f);
    EXPECT_NEAR(glow(), 2, 0.05f);
    EXPECT_NEAR(scale(), 1.2f, 0.01f);
    RunFor(1);
    EXPECT_NEAR(glow(), 2, 0.05f) << "the second beat";

    // The second call checks that stopping twice does no harm. The stop comes at a peak, so 0.6
    // seconds leave time for the falling half of the beat, after which both values must be exactly
    // 1. Half a second later a pulse still running would be near its next peak, so the last check
    // would catch it.
    pulse->StopBlinkEffect();
    pulse->StopBlinkEffect();
    RunFor(0.6f);
    EXPECT_EQ(glow(), 1);
    EXPECT_EQ(scale(), 1);
    RunFor(0.5f);
    EXPECT_EQ(glow(), 1) << "no further beat";

    int materialSets = 0;
    const auto material = body->GetComponent<Renderer>()->SharedMaterial();
    pulse->OnMaterialSet.Add(this, [&] { ++materialSets; });
    // With a null material the renderer keeps the one it has, and the colour goes into its
    // property set under the given name. The event is still raised once.
    pulse->SetMaterial(nullptr, Color(1, 0, 0, 1), "_Color");
    EXPECT_EQ(body->GetComponent<Renderer>()->SharedMaterial(), material);
    EXPECT_EQ(body->GetComponent<Renderer>()->Properties().GetColor("_Color"), Color(1, 0, 0, 1));
    EXPECT_EQ(materialSets, 1);
}

/// The dragging sound of one hose, played by a sound manager that knows it.
class HoseSoundTest : public EngineTest {
protected:
    // The service and the sound manager are in place before the hose's sound handler is spawned,
    // so the handler finds both from its first frame. The clip is set to loop, because a drag can
    // last longer than the clip.
    HoseSoundTest() {
        App::RegisterAllTypes(Types());
        Modules::General::Services::CreateService<Modules::General::IStatisticsManager,
                                                  Modules::General::StatisticsManager>()
            .AsSingleton();
        Spawn(R"({"SoundManager": {"audioSourceWrapperTemplate": "@Templates/System/Sound",
            "soundConfigs": {"hose": {"clip": "Sounds/hose_loop", "loop": true}}}})");
        sound = Spawn(R"({"HoseSoundHandler": {}})")->GetComponent<HoseSoundHandler>();
    }

    // Searches again on each call, since no wrapper need exist before a sound has been played.
    // Finding none counts as silence.
    bool IsHeard() const {
        const auto wrapper = FindObjectOfType<Kestro::Services::AudioSourceWrapper>();
        return wrapper && wrapper->Source()->IsPlaying();
    }

    // This is a running total of the journal, so tests compare it with a count taken beforehand.
    static std::size_t Pulses() { return Platform::Journal::Get().Entries("haptics", "play").size(); }

    Ref<HoseSoundHandler> sound;
};

TEST_F(HoseSoundTest, TheDraggingSoundRestsWithTheFingerButNeverAtFullStretchWhereThePhonePulses) {
    sound->OnFingerTouch({0, 0});
    RunFrames(1);
    EXPECT_FALSE(IsHeard()) << "no drag since the last frame";
    sound->OnFingerDrag({1, 0});
    RunFrames(1);
    EXPECT_TRUE(IsHeard());
    // The distance is taken from where the finger was pressed and not from the last move. The
    // finger has just travelled 0.96, but it is now only 0.04 from the press, so the sound rests.
    sound->OnFingerDrag({0.04f, 0});
    RunFrames(1);
    EXPECT_FALSE(IsHeard()) << "within the sensitivity of the press";

    const std::size_t before = Pulses();
    // No drag is sent from here on, so the sound is due to full stretch alone. The first pulse
    // comes with the next frame, none follows within 0.4 seconds, and the second has come by 0.6.
    sound->SetShouldSignalHoseMaxLengthReached(true);
    RunFrames(1);
    EXPECT_TRUE(IsHeard());
    EXPECT_EQ(Pulses(), before + 1);
    RunFor(0.4f);
    EXPECT_TRUE(IsHeard());
    EXPECT_EQ(Pulses(), before + 1);
    RunFor(0.2f);
    EXPECT_EQ(Pulses(), before + 2);

    sound->OnFingerTouchEnd();
    RunFrames(1);
    EXPECT_FALSE(IsHeard());
}

/// Hoses from the kit, each hanging from an inlet, with their connectors set up as a segment sets them up.
class CorrugatedHoseTest : public EngineTest {
protected:
    CorrugatedHoseTest() { App::RegisterAllTypes(Types()); }

    // The overrides are a JSON object laid over the hose component of the template, and the
    // default of an empty object leaves the template as it is.
    Ref<CorrugatedHose> Hose(Vector2 root, const std::string& overrides = "{}") {
        const Ref<SceneObject> place = Spawn(fmt::format(
            R"({{"position": [{}, {}, 0], "children": {{
                "Inlet": {{"position": [0, 1, 0], "rotation": [0, 0, 180], "HoseConnector": {{}},
                           "BoxCollider": {{"isTrigger": true, "size": [1.2, 1.2, 16]}}}},
                "Hose": {{"include": "Templates/Puzzle/Hoses/Hose", "CorrugatedHose": {}}}}}}})",
            root.x, root.y, overrides));
        // Set-up starts once the whole place has been spawned, so the inlet and the fixed end of
        // the hose both exist and can join when they are initialized.
        for (const Ref<HoseConnector>& connector : place->GetComponentsInChildren<HoseConnector>()) {
            connector->Initialize();
        }
        RunFrames(2);
        return place->GetComponentInChildren<CorrugatedHose>();
    }

    static Ref<HoseMovementHandler> EndOf(const Ref<CorrugatedHose>& hose) {
        return hose->GetComponentInChildren<HoseMovementHandler>();
    }
};

TEST_F(CorrugatedHoseTest, ADraggedHoseRisesInFrontOfTheOthersWithItsInletAndSettlesOnRelease) {
    const Ref<CorrugatedHose> hose = Hose({0, 0});
    const Ref<HoseMovementHandler> end = EndOf(hose);
    ASSERT_TRUE(hose->FixedConnector()->IsConnected());
    const Ref<Transform> inlet = hose->FixedConnector()->ToPipeConnector()->GetTransform();

    // One touch and one move are enough to lift the hose to z = -6, in front of hoses resting at
    // 0. The inlet must rise by the same amount, since it stays joined to the fixed end.
    end->OnFingerTouch({0, -6});
    end->OnFingerDrag({2, -7});
    RunFrames(5);
    EXPECT_TRUE(hose->IsDragging());
    EXPECT_EQ(hose->GetTransform()->Position().z, -6);
    EXPECT_EQ(inlet->Position().z, -6);
    EXPECT_EQ(hose->FreeConnector()->GetTransform()->Position().z, -6);

    // No frame runs between the release and the checks, so the hose and its inlet must be back at
    // z = 0 before this call returns.
    end->OnFingerTouchEnd();
    EXPECT_FALSE(hose->IsDragging());
    EXPECT_EQ(hose->GetTransform()->Position().z, 0);
    EXPECT_EQ(inlet->Position().z, 0);
    EXPECT_TRUE(hose->FixedConnector()->IsConnected()) << "the fixed end moved with its inlet";
}

TEST_F(CorrugatedHoseTest, AHoseIsAsLongAsHalfItsCurveUnlessItsLengthIsFixed) {
    const Ref<CorrugatedHose> dynamic = Hose({0, 0});
    RunFrames();
    const float curve = dynamic->Rope()->SplineLength();
    EXPECT_GT(curve, 5);
    EXPECT_FLOAT_EQ(dynamic->Length(), curve * 0.5f);

    // The second hose stands 8 to the right to keep it clear of the first. With the dynamic length
    // switched off, the configured 3 is returned as it is and the curve plays no part.
    const Ref<CorrugatedHose> fixed = Hose({8, 0}, R"({"isLengthDynamic": false, "pipeLength": 3})");
    EXPECT_EQ(fixed->Length(), 3);
}

TEST_F(CorrugatedHoseTest, ABumpCutsAConnectionShortAndSendsTheEndHome) {
    const Ref<CorrugatedHose> hose = Hose({0, 0});
    const Ref<HoseConnector> target = Spawn(ConnectorJson({3, -8, 0}, false, 1))->GetComponent<HoseConnector>();
    target->Initialize();
    const Ref<HoseMovementHandler> end = EndOf(hose);
    end->OnFingerTouch({0, -6});
    for (int i = 1; i <= 20; ++i) {
        end->OnFingerDrag(glm::mix(Vector2(0, -6), Vector2(3, -8), i / 20.0f));
        RunFrames();
    }
    RunFor(0.5f);
    end->OnFingerTouchEnd();
    RunFor(0.2f);
    ASSERT_TRUE(target->IsLockedForConnection());

    const Vector3 at = end->GetTransform()->Position();
    // The bump comes 0.2 seconds into the flight, from a point 1 to the left of the end. It must
    // free the target within the call, so the lock is checked before another frame runs.
    end->GetComponentInChildren<HoseToHoseCollisionHandler>()->CollideWithAnotherHose(at - Vector3(1, 0, 0));

    EXPECT_FALSE(target->IsLockedForConnection());
    RunFor(1);
    EXPECT_FALSE(target->IsConnected());
    EXPECT_FALSE(hose->FreeConnector()->IsConnected());
    // The tolerance is wider than the 0.05 used in the dragging tests because only one second has
    // passed, and the dangle that follows a return may still be going on.
    EXPECT_LT(glm::distance(end->GetTransform()->Position(), end->StartPosition()), 0.3f);
}

}  // namespace
