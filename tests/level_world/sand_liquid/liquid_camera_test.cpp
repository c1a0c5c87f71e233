/*
 * Checks the height of the main camera through a sand segment's life: the opening pan, following
 * the drops, a full funnel and the segment's completion. The fixture spawns the camera, a segment
 * and its content, then collects the drops that the tests move by hand. Tests of following first
 * call ActivateAndPan, place drops with gravity off, let simulated time pass and read the height.
 * The last test is apart from this and checks the texture that the liquid is drawn to.
 */
#include "level_world/sand_liquid/liquid_camera_controller.h"

#include "engine/physics/2d/rigidbody_2d.h"
#include "engine/render/camera.h"
#include "engine/render/texture.h"
#include "level_world/sand_liquid/camera_liquid_render.h"
#include "level_world/sand_liquid/level_sand_handler.h"
#include "level_world/sand_liquid/liquid_container.h"
#include "puzzle/segments/level_segment.h"
#include "sand_test.h"

namespace Drennick {
namespace {

/// A sand segment with a pool of 110 drops, seen between the heights -20 and 10, and a funnel off to the side.
class LiquidCameraTest : public SandTest {
protected:
    LiquidCameraTest() {
        camera = Spawn(R"({"tag": "MainCamera", "position": [0, 0, -100], "Camera": {}})")->GetTransform();
        const Ref<SceneObject> root = SceneObject::Create("Segment");
        segment = root->AddComponent<Pipes::LevelSegment>();
        const Ref<SceneObject> content = Spawn(R"({"children": {
            "Camera": {"LiquidCameraController": {"cameraMin": -20, "cameraMax": 10},
                       "children": {"Sand": {"include": "Templates/Puzzle/Sand/Sand", "position": [100, 0, 0]}}},
            "Pool": {"include": "Templates/Puzzle/Sand/Pool", "position": [0, 30, 0]},
            "Funnel": {"include": "Templates/Puzzle/Sand/Funnel", "position": [60, -30, 0]}}})",
                                               root->GetTransform());
        controller = content->GetComponentInChildren<LiquidCameraController>();
        sand = content->GetComponentInChildren<LevelSandHandler>();
        // Frames must run before the drops are collected, so that the list holds what the
        // container has by then; the first test expects 110 of them.
        RunFrames();
        drops = segment->LiquidContainer()->GetComponent<LiquidContainer>()->ParticlesTransforms();
    }

    float CameraY() const { return camera->Position().y; }

    /// Holds the drops still: `low` of them at the height `lowY`, the rest at `highY`, side by side.
    void PlaceDrops(int low, float lowY, float highY) {
        for (std::size_t i = 0; i < drops.size(); ++i) {
            const auto body = drops[i]->GetComponent<Rigidbody2D>();
            // With gravity or a leftover velocity the drops would leave the given height before
            // the camera is read.
            body->SetGravityScale(0);
            body->SetVelocity({});
            // 110 drops span x from -27 to 27.5, well clear of the funnel at 60. A `low` of 0 puts
            // them all at `highY`, and one of 110 puts them all at `lowY`.
            drops[i]->SetPosition({float(i) * 0.5f - 27, int(i) < low ? lowY : highY, 0});
        }
    }

    /// Holds the first `count` drops still in the funnel's mouth.
    void PourIntoFunnel(int count) {
        for (int i = 0; i < count; ++i) {
            const auto body = drops[std::size_t(i)]->GetComponent<Rigidbody2D>();
            body->SetGravityScale(0);
            body->SetVelocity({});
            // Rows of five, by whole-number division: drop 7 is in column 2 of row 1, at (60,
            // -28.2). Thirty drops fill six rows, from -28.5 up to -27.
            drops[std::size_t(i)]->SetPosition({59 + float(i % 5) * 0.5f, -28.5f + float(i / 5) * 0.3f, 0});
        }
    }

    // Brings the camera to the upper bound, where following takes over. The 2.1 seconds in all
    // cover a second's wait and a second for the 30 units of the pan.
    void ActivateAndPan() {
        controller->ShowStartingPoint();
        segment->Activate();
        RunFor(0.5f);
        controller->SetCameraStartMovementSettings(true, {this, [this] { ++finished; }});
        RunFor(1.6f);
    }

    Ref<Transform> camera;
    Ref<Pipes::LevelSegment> segment;
    Ref<LiquidCameraController> controller;
    Ref<LevelSandHandler> sand;
    std::vector<Ref<Transform>> drops;
    // Counts the calls of the pan's callback, so that a second call would show as well as a
    // missing one.
    int finished = 0;
};

TEST_F(LiquidCameraTest, ThePanShowsTheRoomThenRisesToThePoolWhileDiggingWaits) {
    ASSERT_EQ(drops.size(), 110u);
    PlaceDrops(110, 30, 30);  // Above the pool's view, so that following keeps the camera there.
    controller->ShowStartingPoint();
    EXPECT_FLOAT_EQ(CameraY(), -20);
    segment->Activate();
    EXPECT_FALSE(sand->CanDig());
    EXPECT_TRUE(controller->IsInRoom());

    RunFor(0.5f);
    controller->SetCameraStartMovementSettings(true, {this, [this] { ++finished; }});
    // The wait is measured from the activation, not from this call: at 0.5 + 0.45 = 0.95 s the
    // camera has yet to move, at 1.5 s it is on its way, and at 2.1 s it has arrived.
    RunFor(0.45f);
    EXPECT_FLOAT_EQ(CameraY(), -20) << "a second's wait";
    RunFor(0.55f);
    EXPECT_GT(CameraY(), -20);
    EXPECT_LT(CameraY(), 10);
    EXPECT_EQ(finished, 0);
    EXPECT_FALSE(sand->CanDig());

    RunFor(0.6f);  // 30 units at 30 a second.
    EXPECT_FLOAT_EQ(CameraY(), 10);
    EXPECT_EQ(finished, 1);
    EXPECT_TRUE(sand->CanDig());
    EXPECT_FALSE(controller->IsInRoom());
    EXPECT_TRUE(WasLogged("Tween complete"));
}

TEST_F(LiquidCameraTest, ItFollowsTheLowestLiveDropsWithinItsBoundsUntilTheSegmentEnds) {
    ActivateAndPan();
    ASSERT_EQ(finished, 1);

    PlaceDrops(10, 0, 8);
    RunFor(1);
    EXPECT_NEAR(CameraY(), -5, 0.01f) << "5 below the ten lowest";

    // With the ten at height 0 switched off, the lowest live drops are at 8, which puts the camera
    // at 8 - 5 = 3.
    for (int i = 0; i < 10; ++i) drops[std::size_t(i)]->GetObject()->SetActive(false);
    RunFor(1);
    EXPECT_NEAR(CameraY(), 3, 0.01f) << "drops that are switched off are passed over";

    // Both bounds are tried: -40 - 5 = -45 is held at -20, and 30 - 5 = 25 is held at 10.
    PlaceDrops(110, -40, -40);
    RunFor(1);
    EXPECT_NEAR(CameraY(), -20, 0.01f);
    PlaceDrops(110, 30, 30);
    RunFor(1);
    EXPECT_NEAR(CameraY(), 10, 0.01f);

    segment->Complete(true, Pipes::LiquidType::Water);
    // Following would bring the camera to -5 here, so a height that stays at 10 shows that
    // completion ended it.
    PlaceDrops(110, 0, 0);
    RunFor(1);
    EXPECT_NEAR(CameraY(), 10, 0.01f);
}

TEST_F(LiquidCameraTest, AFullFinalFunnelTakesTheCameraDownToTheRoomWhereTheLiquidArrives) {
    ActivateAndPan();
    PlaceDrops(0, 30, 30);
    RunFor(0.5f);
    ASSERT_NEAR(CameraY(), 10, 0.01f);

    PourIntoFunnel(30);  // The rest stay over the pool, where following would keep the camera.
    RunFor(0.5f);
    EXPECT_GT(CameraY(), -20);
    EXPECT_LT(CameraY(), 10) << "it pans down at the room pan's speed";
    RunFor(0.6f);
    EXPECT_FLOAT_EQ(CameraY(), -20);
    segment->Complete(true, Pipes::LiquidType::Water);
    RunFor(1);
    EXPECT_FLOAT_EQ(CameraY(), -20);
}

TEST_F(LiquidCameraTest, ForgottenDropsAreDroppedFromTheFollowedList) {
    ActivateAndPan();
    PlaceDrops(110, 4, 4);
    // The last ten drops stay at 4, giving 4 - 5 = -1. PlaceDrops walks the whole list, so it must
    // not be called once these are destroyed.
    for (std::size_t i = 0; i < 100; ++i) Destroy(drops[i]->GetObject());
    RunFor(1);
    EXPECT_NEAR(CameraY(), -1, 0.01f);
}

TEST_F(LiquidCameraTest, TheLiquidIsDrawnAtHalfTheScreensResolutionOntoTheSurfaceQuad) {
    const Ref<SceneObject> render = Spawn(R"({"include": "Templates/Puzzle/Sand/LiquidCamera"})");
    const auto effectCamera = render->GetComponent<Camera>();
    const auto quad = render->GetComponentInChildren<MeshRenderer>();
    ASSERT_TRUE(quad) << "the surface is switched on";
    const std::shared_ptr<RenderTexture>& texture = effectCamera->TargetTexture();
    ASSERT_TRUE(texture);
    EXPECT_EQ(texture->Width(), Screen::Width() / 2);
    EXPECT_EQ(texture->Height(), Screen::Height() / 2);
    // This compares the texture objects themselves, so a second texture of the same size would not
    // pass.
    EXPECT_EQ(quad->GetMaterial()->MainTexture(), texture);
}

}  // namespace
}  // namespace Drennick
