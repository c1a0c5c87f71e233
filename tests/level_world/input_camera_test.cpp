/*
 * Checks three parts of the level's view and touch handling: pointer events, ray casts by layer,
 * and camera moves. The input tests feed presses to the engine, run frames so that they travel
 * through the canvas to the service, and compare a text log of what the listeners heard. The cast
 * tests place boxes at known depths and compare which objects come back and in what order. The
 * camera tests raise level events and read the position and size of the game camera and of its
 * child camera.
 */
#include "app/register_types.h"
#include "engine/physics/2d/physics_2d.h"
#include "engine/physics/3d/physics.h"
#include "engine/render/camera.h"
#include "engine/ui/input/input.h"
#include "game_services/services_hub.h"
#include "level_world/input_camera/camera_tweener.h"
#include "level_world/input_camera/input_manager.h"
#include "level_world/input_camera/input_service.h"
#include "level_world/input_camera/layer_manager.h"
#include "level_world/input_camera/ray_cast_provider.h"
#include "support/engine_test.h"

using testing::ElementsAre;

namespace {

using Drennick::CameraTweener;
using Drennick::InputManager;
using Drennick::InputService;
using Drennick::LayerManager;

/// The screen is 540x960 pixels.
class InputServiceTest : public EngineTest {
protected:
    InputServiceTest() {
        App::RegisterAllTypes(Types());
        Spawn(R"({"Camera": {"cullingMask": ["UI"]}, "children": {"Gui": {"layer": "UI", "rect": {},
                  "Canvas": {"camera": "/"}}}})");
        service = std::make_unique<InputService>();
        // The manager is moved under the canvas, which has the spawned camera, before any press is
        // fed.
        FindObjectOfType<InputManager>()->GetTransform()->SetParent(FindObject("Gui")->GetTransform(), false);
        // Makes a listener that logs its event as text, such as "down 100,200", so one list shows
        // both the order and the positions.
        const auto note = [this](const char* what) {
            return Callback<const PointerEvent&>(this, [this, what](const PointerEvent& event) {
                heard.push_back(fmt::format("{} {},{}", what, event.position.x, event.position.y));
            });
        };
        service->OnPointerDown.Add(note("down"));
        service->OnDragBegin.Add(note("begin"));
        service->OnDrag.Add(note("drag"));
        service->OnDragEnd.Add(note("end"));
        service->OnPointerUp.Add(note("up"));
        RunFrames();
    }

    std::unique_ptr<InputService> service;
    std::vector<std::string> heard;
};

// The first move gives both a begin and a drag at the same point, so two moves make three entries.
// On release, up comes before end.
TEST_F(InputServiceTest, PressDragAndReleaseReachTheListenersWhereTheyHappen) {
    Input::FeedPress({100, 200});
    RunFrames();
    Input::FeedMove({160, 260});
    RunFrames();
    Input::FeedMove({200, 300});
    RunFrames();
    Input::FeedRelease({200, 300});
    RunFrames(2);
    EXPECT_THAT(heard, ElementsAre("down 100,200", "begin 160,260", "drag 160,260", "drag 200,300", "up 200,300",
                                   "end 200,300"));

    heard.clear();
    Input::FeedPress({50, 60});
    Input::FeedRelease({50, 60});
    RunFrames(2);
    EXPECT_THAT(heard, ElementsAre("down 50,60", "up 50,60")) << "a tap has no drag";
}

// Switching off in mid-press closes it at once, with no frame run. Here end comes before up, the
// reverse of a real release, and both carry the position 0,0.
TEST_F(InputServiceTest, SwitchingOffEndsThePressAndTakesNoNewOnes) {
    Input::FeedPress({100, 200});
    RunFrames();
    service->ChangeInputState(false);
    EXPECT_THAT(heard, ElementsAre("down 100,200", "end 0,0", "up 0,0"));

    Input::FeedRelease({100, 200});
    RunFrames();
    // Cleared after the real release, so the next check covers only the press made while input is
    // off.
    heard.clear();
    Input::FeedPress({300, 400});
    RunFrames();
    Input::FeedRelease({300, 400});
    RunFrames();
    EXPECT_THAT(heard, ElementsAre());

    service->ChangeInputState(false);
    service->ChangeInputState(true);
    EXPECT_THAT(heard, ElementsAre()) << "with no press held, switching does nothing visible";
    Input::FeedPress({300, 400});
    RunFrames();
    EXPECT_THAT(heard, ElementsAre("down 300,400"));
}

TEST_F(InputServiceTest, AReleaseThatNeverCameIsReportedOnceTheButtonIsUp) {
    const Ref<InputManager> manager = FindObjectOfType<InputManager>();
    // Calling the manager directly starts a press that the engine's input knows nothing of. The
    // button therefore counts as up, and the following frames close the press with end and up at
    // 0,0.
    manager->OnPointerDown({{10, 20}});
    RunFrames();
    RunFrames();
    EXPECT_THAT(heard, ElementsAre("down 10,20", "end 0,0", "up 0,0"));
}

TEST_F(InputServiceTest, TheHoseValuesAreOnlyStored) {
    service->SetIsDraggingHose(true);
    service->SetCurrentHosePosition({1, 2, 0});
    Input::FeedPress({100, 200});
    Input::FeedRelease({100, 200});
    RunFrames(2);
    EXPECT_TRUE(service->IsDraggingHose());
    EXPECT_EQ(service->CurrentHosePosition(), Vector3(1, 2, 0));
}

TEST_F(InputServiceTest, TheServiceIsOneForTheWholeGameAndLeavesWithItsObject) {
    EXPECT_EQ(Kestro::Services::ServicesHub::Instance()->Input(), Kestro::Services::ServicesHub::Instance()->Input());
    const Ref<SceneObject> object = FindObjectOfType<InputManager>()->GetObject();
    // Destroying the service takes the manager's object with it. The Ref held here then tests as
    // false, which is checked after a frame.
    service.reset();
    RunFrames();
    EXPECT_FALSE(object);
}

class HitTestTest : public EngineTest {
protected:
    HitTestTest() { App::RegisterAllTypes(Types()); }

    // Puts a box on the named layer at x 0, y 0 and the given depth, with a 2D or a 3D collider.
    Ref<SceneObject> Box(const char* layer, float z, bool is2D = false) {
        return Spawn(fmt::format(R"({{"layer": "{}", "position": [0, 0, {}], "{}": {{}}}})", layer, z,
                                 is2D ? "BoxCollider2D" : "BoxCollider"));
    }

    // Takes the results of both Cast and Cast2D, since it needs nothing but their Collider, and
    // keeps their order.
    static std::vector<Ref<SceneObject>> Objects(const auto& results) {
        std::vector<Ref<SceneObject>> objects;
        for (const auto& result : results) objects.push_back(result.Collider->GetObject());
        return objects;
    }

    HelperClasses::RayCastProvider provider{100};
};

TEST_F(HitTestTest, ACastFindsOnlyItsOwnLayerNearestFirst) {
    // The far box is made before the near one, so the expected order cannot come from the order of
    // creation.
    const Ref<SceneObject> far = Box("HoseMovement", 6);
    const Ref<SceneObject> valve = Box("ValveMovement", -3);
    const Ref<SceneObject> near = Box("HoseMovement", 2);
    const Ray ray{{0, 0, -50}, {0, 0, 1}};

    EXPECT_THAT(Objects(provider.Cast(ray, LayerManager::HoseMovementLayer())), ElementsAre(near, far));
    EXPECT_THAT(Objects(provider.Cast(ray, LayerManager::ValveMovementLayer())), ElementsAre(valve));
    EXPECT_THAT(Objects(provider.Cast(ray)), ElementsAre(valve, near, far));
    EXPECT_THAT(Objects(provider.Cast(ray, LayerManager::PinMovementLayer())), ElementsAre());
    // With a reach of 100, a ray from z -150 ends at z -50, well short of the nearest box at z -3.
    EXPECT_THAT(Objects(provider.Cast({{0, 0, -150}, {0, 0, 1}})), ElementsAre()) << "beyond its reach";

    const auto hits = provider.Cast(ray, LayerManager::HoseMovementLayer());
    // The distance runs to the box's front face, not its centre: the face is at 2 - 0.5 = 1.5, and
    // 1.5 + 50 = 51.5.
    EXPECT_NEAR(hits[0].DistanceToCollider, 51.5f, 1e-3f);
}

TEST_F(HitTestTest, A2DCastIgnoresDepthAndKeepsToItsLayer) {
    const Ref<SceneObject> sand = Box("Sand", 3, true);
    const Ref<SceneObject> pin = Box("PinMovement", -1, true);
    const Ray ray{{0.2f, 0.1f, -50}, {0, 0, 1}};

    // The ray passes through both boxes in x and y, so only the layer keeps the sand out. Without
    // a layer both are found, the pin at z -1 before the sand at z 3.
    EXPECT_THAT(Objects(provider.Cast2D(ray, LayerManager::PinMovementLayer())), ElementsAre(pin));
    EXPECT_THAT(Objects(provider.Cast2D(ray)), ElementsAre(pin, sand));
    EXPECT_THAT(Objects(provider.Cast2D({{3, 0, 0}, {0, 0, 1}})), ElementsAre());
}

TEST_F(HitTestTest, LayersAndMasksComeFromTheNamedLayers) {
    EXPECT_EQ(LayerManager::HoseMovementLayer(), Layers::NameToLayer("HoseMovement"));
    EXPECT_EQ(LayerManager::MudPhysicsLayer(), Layers::NameToLayer("Physics_Mud"));
    EXPECT_EQ(LayerManager::PinsLayerMask(), LayerMask::OfLayer(LayerManager::PinMovementLayer()));
    // An unknown name gives -1 and does not throw.
    EXPECT_EQ(Layers::NameToLayer("NoSuchLayer"), -1);
}

/// A game camera of size 20 with a second camera below it.
class CameraTweenerTest : public EngineTest {
protected:
    CameraTweenerTest() {
        App::RegisterAllTypes(Types());
        camera = Spawn(R"({"position": [1, 2, -100], "Camera": {}, "CameraTweener": {},
                           "children": {"Liquid": {"Camera": {"orthographicSize": 7}}}})");
        tweener = camera->GetComponent<CameraTweener>();
    }

    float Size() const { return camera->GetComponent<Camera>()->OrthographicSize(); }
    float ChildSize() const { return FindObject("Liquid")->GetComponent<Camera>()->OrthographicSize(); }
    Vector3 Position() const { return camera->GetTransform()->Position(); }
    Kestro::Services::LevelEvents& Events() {
        return Kestro::Services::ServicesHub::Instance()->GameEventService()->LevelEvents();
    }

    Ref<SceneObject> camera;
    Ref<CameraTweener> tweener;
};

TEST_F(CameraTweenerTest, SizeMovesEndWhereTheyShould) {
    // Setting the size writes it to the child camera too, replacing the 7 it was spawned with.
    tweener->SetOrthoSize(25);
    EXPECT_EQ(Size(), 25);
    EXPECT_EQ(ChildSize(), 25);

    // With a duration of 0 the size is set at once and the returned tween is empty, so callers
    // must test it before use.
    EXPECT_FALSE(tweener->TweenOrthoSize(18, 0)) << "no tween for no time";
    EXPECT_EQ(Size(), 18);

    const Tween tween = tweener->TweenOrthoSize(12, 0.5f);
    ASSERT_TRUE(tween);
    // Half of the 0.5 seconds must leave the size strictly between 18 and 12. The next 0.3 seconds
    // run past the end.
    RunFor(0.25f);
    EXPECT_GT(Size(), 12);
    EXPECT_LT(Size(), 18);
    RunFor(0.3f);
    EXPECT_FLOAT_EQ(Size(), 12);
    EXPECT_FLOAT_EQ(ChildSize(), 12);

    tweener->SetOrthoSize(30);
    tweener->SetBaseValues();
    // The base size is the 20 the camera started with, not one of the sizes set since.
    EXPECT_EQ(Size(), 20);
}

TEST_F(CameraTweenerTest, AHoseConnectionWobblesOnceAndComesBackToRest) {
    tweener->SetOrthoSize(15);
    Events().ConnectHose();
    RunFrames(3);
    // This second connection arrives while the first wobble is running and must not add to it: the
    // size has to stay within 0.35 of the resting 15, yet move more than 0.05 each way.
    Events().ConnectHose();
    float largest = 0, smallest = 100;
    for (int frame = 0; frame < 30; ++frame) {
        RunFrames();
        largest = std::max(largest, Size());
        smallest = std::min(smallest, Size());
    }
    EXPECT_GT(largest, 15.05f);
    EXPECT_LE(largest, 15.35f);
    EXPECT_LT(smallest, 14.95f);
    EXPECT_GE(smallest, 14.65f);
    EXPECT_FLOAT_EQ(Size(), 15);
    EXPECT_EQ(ChildSize(), 15) << "only the game camera wobbles";
}

TEST_F(CameraTweenerTest, TheCompletionGlideIsNotInterruptedAndResetBringsTheStartBack) {
    tweener->SetOrthoSize(15);
    Events().PlayCompleteSegmentAnimation({5, 6, 3}, 8);
    RunFrames(5);
    // A hose connection normally wobbles the size, but during the glide it must not disturb the
    // move to size 8.
    Events().ConnectHose();
    RunFor(0.7f);
    EXPECT_NEAR(Position().x, 5, 1e-3f);
    EXPECT_NEAR(Position().y, 6, 1e-3f);
    // Only x and y follow the target. Its z of 3 is dropped, or the camera would leave its own
    // depth of -100.
    EXPECT_EQ(Position().z, -100);
    EXPECT_FLOAT_EQ(Size(), 8);
    EXPECT_FLOAT_EQ(ChildSize(), 8);

    Events().ResetSegment();
    EXPECT_EQ(Position(), Vector3(1, 2, -100));
    // Reset goes back to the size last given to SetOrthoSize, 15, and not to the 20 of the start.
    EXPECT_EQ(Size(), 15) << "the resting size is still the segment's";
    EXPECT_EQ(ChildSize(), 15);
}

TEST_F(CameraTweenerTest, APreZoomShowsTheTargetAndComesBackBeforeItCallsBack) {
    tweener->SetOrthoSize(15);
    bool isDone = false;
    Events().PrezoomSegmentObject({-4, 3, 0}, 6, {this, [&isDone] { isDone = true; }});
    // The jump to the target is immediate, so it is checked before a frame has run.
    EXPECT_EQ(Position(), Vector3(-4, 3, -100));
    EXPECT_EQ(Size(), 6);
    EXPECT_EQ(ChildSize(), 6);
    RunFor(3);
    EXPECT_TRUE(isDone);
    EXPECT_NEAR(Position().x, 1, 1e-3f);
    EXPECT_FLOAT_EQ(Size(), 15);
    EXPECT_FLOAT_EQ(ChildSize(), 15);
}

}  // namespace
