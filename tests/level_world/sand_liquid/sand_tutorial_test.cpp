/*
 * Plays the digging tutorial and checks its finger: the timing of the looped swipe, hiding on a
 * touch, and removal with the tutorial. The fixture sets up a camera, registers the UI manager as
 * a service and then adds the tutorial to a segment. Play starts the swipe from a world marker,
 * Touch raises pointer events on the shared input service, and the tests read the finger's place,
 * scale and alpha as time passes.
 */
#include "level_world/sand_liquid/sand_tutorial.h"

#include "app_flow/menu/tutorial_announcer.h"
#include "engine/render/camera.h"
#include "engine/ui/graphics/image.h"
#include "framework/services.h"
#include "game_services/services_hub.h"
#include "level_world/input_camera/input_service.h"
#include "sand_test.h"
#include "ui/core/ui_manager.h"

namespace Drennick {
namespace {

/// The digging tutorial on a segment before the game camera, over the screens, with a finger of its own.
class SandTutorialTest : public SandTest {
protected:
    SandTutorialTest() {
        Assets().AddText("Templates/Gui/Tutorial/TutorFinger.json", R"({"rect": {}, "Image": {}})");
        camera = Spawn(R"({"tag": "MainCamera", "position": [0, 0, -100], "Camera": {}})")->GetComponent<Camera>();
        const auto ui =
            Instantiate(Assets().LoadTemplate("Templates/System/UiManager"))->GetComponent<Modules::UiKit::UiManager>();
        Modules::General::Services::CreateServiceSingleton<Modules::UiKit::IUiManager>(
            Modules::General::Ioc::ServiceRef<Modules::UiKit::IUiManager>(ui));
        tutorial = SceneObject::Create("Segment")->AddComponent<SandTutorial>();
    }

    /// From the segment's marker to 1.5 units below it, as the segment asks.
    void Play() { EXPECT_TRUE(tutorial->TryPlayTutorial(marker, marker - Vector3(0, 1.5f, 0))); }

    /// The overlay units that 1.5 world units span: the overlay is 1920 high, the camera sees twice its size.
    float Swipe() const { return 1.5f / (2 * camera->OrthographicSize()) * 1920; }

    // The event carries no position, so what counts for the tutorial is that the screen is pressed
    // or released, not where.
    static void Touch(bool down) {
        const auto input = Kestro::Services::ServicesHub::Instance()->Input();
        (down ? input->OnPointerDown : input->OnPointerUp).Raise(PointerEvent{});
    }

    Ref<Transform> Finger() const { return tutorial->Finger()->GetTransform(); }
    bool IsFingerShown() const { return tutorial->Finger()->GetObject()->ActiveSelf(); }

    Ref<Camera> camera;
    Ref<SandTutorial> tutorial;
    // Off the middle in x, so that a caption placed above or below the swipe would fail the check
    // that it stands at x = 0.
    const Vector3 marker{2, 3, 0};
};

TEST_F(SandTutorialTest, TheFingerSwipesDownInALoopOfTwoAndAHalfSeconds) {
    Touch(true);
    Touch(false);
    EXPECT_FALSE(tutorial->IsStarted()) << "a press before it starts changes nothing";

    Play();
    const Vector3 from = Finger()->LocalPosition();
    EXPECT_FLOAT_EQ(Finger()->LocalScale().x, 1.5f);
    EXPECT_FLOAT_EQ(tutorial->Finger()->Alpha(), 0);

    // The steps add up to one loop: swelled in by 0.45 s, swiped by 1.7 s, faded by 2 s. At 2.5 s
    // the scale is above 1 again, which happens only at a loop's start.
    RunFor(0.45f);
    EXPECT_FLOAT_EQ(Finger()->LocalScale().x, 1);
    EXPECT_FLOAT_EQ(tutorial->Finger()->Alpha(), 1);
    RunFor(1.25f);
    const Vector3 to = Finger()->LocalPosition();
    EXPECT_NEAR(to.x, from.x, 1e-3f);
    EXPECT_NEAR(from.y - to.y, Swipe(), 1e-2f) << "the finger covers the screen length of the swipe";
    const Vector3 caption = tutorial->Announcer()->GetTransform()->LocalPosition();
    // The swipe goes down, so the difference is negative: if the finger travels 100 units, the
    // caption stands 930 below its start.
    EXPECT_NEAR(caption.y, from.y + 9.3f * (to.y - from.y), 1e-2f) << "the caption stands far down the swipe";
    EXPECT_FLOAT_EQ(caption.x, 0) << "across the middle of the screen, wherever the swipe is";
    RunFor(0.3f);
    EXPECT_FLOAT_EQ(tutorial->Finger()->Alpha(), 0);
    RunFor(0.5f);
    EXPECT_GT(Finger()->LocalScale().x, 1) << "the loop has begun again";
}

TEST_F(SandTutorialTest, ATouchHidesTheFingerUntilFourSecondsWithoutOne) {
    Play();
    const Vector3 from = Finger()->LocalPosition();
    RunFor(1);
    Touch(true);
    EXPECT_FALSE(IsFingerShown());
    RunFor(5);
    EXPECT_FALSE(IsFingerShown()) << "the finger waits while the screen is held";
    Touch(false);
    // The four seconds count from the release, not from the press: after 3.9 s the finger is still
    // hidden, after 4.1 s it is back. It has then been visible for about 0.1 s, too short for the
    // swipe to have moved it.
    RunFor(3.9f);
    EXPECT_FALSE(IsFingerShown());
    RunFor(0.2f);
    EXPECT_TRUE(IsFingerShown());
    EXPECT_EQ(Finger()->LocalPosition(), from) << "from the start again";
}

TEST_F(SandTutorialTest, DestroyingItTakesTheFingerAway) {
    Play();
    // Taken before the tutorial is destroyed, because the finger can't be reached through it
    // afterwards. The reference turns false once its object is gone.
    const Ref<SceneObject> finger = tutorial->Finger()->GetObject();
    Destroy(tutorial);
    RunFrames(2);
    EXPECT_FALSE(finger);
}

}  // namespace
}  // namespace Drennick
