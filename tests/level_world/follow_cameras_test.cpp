/*
 * Checks a camera that follows a moving cart, and a container that shakes a camera. The follower
 * is first given its framings by Initialize and then its target by SetTarget, after which it flies
 * in, holds its offset and moves on to later framings as the cart covers distance. The shake tests
 * look at the camera's local position under a separate root, so the shake can be told apart from
 * where the camera stands.
 */
#include "app/register_types.h"
#include "engine/render/camera.h"
#include "level_world/input_camera/camera_follow.h"
#include "level_world/input_camera/camera_shakes_container.h"
#include "support/engine_test.h"

namespace {

using namespace Drennick::Cameras;

/// A camera that follows a cart from 10 units behind it, 2 above.
class FollowCamerasTest : public EngineTest {
protected:
    FollowCamerasTest() {
        App::RegisterAllTypes(Types());
        cart = Spawn(R"({"position": [0, 0, 0]})")->GetTransform();
        camera =
            Spawn(R"({"position": [30, 5, 0], "Camera": {}, "CameraCombinedFollowDistantly": {"flightDistance": 20}})");
        follow = camera->GetComponent<CameraCombinedFollowDistantly>();
    }

    static Matrix4 Behind() { return glm::translate(Matrix4(1), Vector3(0, 2, -10)); }
    Vector3 Position() const { return camera->GetTransform()->Position(); }
    void Drive(float step, int frames) {
        for (int frame = 0; frame < frames; ++frame) {
            // The cart moves before the frame runs, so the follower sees the new position in that
            // same frame and can be compared with it exactly.
            cart->SetPosition(cart->Position() + Vector3(step, 0, 0));
            RunFrames();
        }
    }

    Ref<Transform> cart;
    Ref<SceneObject> camera;
    Ref<CameraCombinedFollowDistantly> follow;
};

TEST_F(FollowCamerasTest, OneFramingFliesInThenHoldsBehindTheTarget) {
    follow->Initialize(Behind(), {{}});
    follow->SetTarget(cart);
    RunFor(0.1f);
    EXPECT_GT(Position().x, 0.5f) << "still on its way";
    RunFor(0.2f);
    EXPECT_NEAR(glm::distance(Position(), Vector3(0, 2, -10)), 0, 1e-3f);
    Drive(0.5f, 10);
    EXPECT_NEAR(glm::distance(Position(), cart->Position() + Vector3(0, 2, -10)), 0, 1e-3f) << "the fix step holds";
    // The target can be set once. A second call throws, even with the same cart.
    EXPECT_THROW(follow->SetTarget(cart), InvalidOperationError);
}

TEST_F(FollowCamerasTest, LaterFramingsAreReachedOverTheFlight) {
    follow->Initialize(Behind(), {{}, {Vector3(0, 6, 0)}});
    follow->SetTarget(cart);
    RunFor(0.3f);
    // 20 frames of 0.5 make 10 units, half of the flight distance of 20. The height is then the
    // base 2 plus half of the climb of 6, which is 5.
    Drive(0.5f, 20);
    EXPECT_NEAR(Position().y, 5, 0.3f) << "half of the last framing's climb after half of the flight";
    // Another 12.5 units bring the total to 22.5, past the flight distance, so the whole climb is
    // done: 2 + 6 = 8.
    Drive(0.5f, 25);
    EXPECT_NEAR(Position().y, 8, 1e-3f);
    EXPECT_NEAR(Position().x, cart->Position().x, 1e-3f);
}

TEST_F(FollowCamerasTest, FinishingGlidesToTheEndAndLeaves) {
    follow->Initialize(Behind(), {{{}, {}, Vector3(0, 1, -4)}});
    follow->SetTarget(cart);
    RunFor(0.5f);
    follow->Finish();
    RunFor(1.1f);
    EXPECT_NEAR(glm::distance(Position(), Vector3(0, 1, -4)), 0, 1e-3f);
    // The follower removes itself once the glide is over, while the object that carried it, with
    // its camera, stays.
    EXPECT_FALSE(follow);
    EXPECT_TRUE(camera);
}

class CameraShakesTest : public EngineTest {};

TEST_F(CameraShakesTest, AContainerPutsTheCameraUnderARootAndStopsClean) {
    const Ref<SceneObject> holder = Spawn(R"({"children": {"Cam": {"position": [3, 4, -50], "Camera": {}}}})");
    const Ref<Camera> cam = holder->GetTransform()->Find("Cam")->GetComponent<Camera>();
    const Ref<CameraShakesContainer> container = CameraExtension::GetOrAddShakesContainer(cam);
    EXPECT_EQ(CameraExtension::GetOrAddShakesContainer(cam), container);
    const Ref<Transform> root = container->ShakesRoot();
    EXPECT_EQ(root->GetObject()->Name(), "Shakes_root");
    EXPECT_FALSE(root->Parent());
    EXPECT_EQ(cam->GetTransform()->Parent(), root);
    // The root takes over the camera's world position, which leaves the camera at local zero. Any
    // other local position is therefore the shake alone.
    EXPECT_EQ(root->Position(), Vector3(3, 4, -50));

    container->BeginInfiniteShake(0.3f, Vector3(1), 10, 90);
    RunFor(0.5f);
    EXPECT_NE(cam->GetTransform()->LocalPosition(), Vector3(0));
    container->StopAll();
    // StopAll must restore the rest position at once, as no frame has run yet. The later check
    // shows that no shake goes on after it.
    EXPECT_EQ(cam->GetTransform()->LocalPosition(), Vector3(0));
    RunFor(0.5f);
    EXPECT_EQ(cam->GetTransform()->LocalPosition(), Vector3(0));
}

}  // namespace
