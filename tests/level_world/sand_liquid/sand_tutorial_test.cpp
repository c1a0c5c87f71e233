#include "level_world/sand_liquid/sand_tutorial.h"

#include "engine/ui/graphics/image.h"
#include "game_services/services_hub.h"
#include "level_world/input_camera/input_service.h"
#include "sand_test.h"

namespace Drennick {
namespace {

/// The digging tutorial on a segment, with a finger of its own.
class SandTutorialTest : public SandTest {
protected:
    SandTutorialTest() {
        Assets().AddText("Templates/Gui/Tutorial/TutorFinger.json", R"({"rect": {}, "Image": {}})");
        tutorial = SceneObject::Create("Segment")->AddComponent<SandTutorial>();
    }

    static void Touch(bool down) {
        const auto input = Kestro::Services::ServicesHub::Instance()->Input();
        (down ? input->OnPointerDown : input->OnPointerUp).Raise(PointerEvent{});
    }

    Ref<Transform> Finger() const { return tutorial->Finger()->GetTransform(); }
    bool IsFingerShown() const { return tutorial->Finger()->GetObject()->ActiveSelf(); }

    Ref<SandTutorial> tutorial;
    const Vector3 start{10, 20, 0};
    const Vector3 end{10, -130, 0};
};

TEST_F(SandTutorialTest, TheFingerSwipesDownInALoopOfTwoAndAHalfSeconds) {
    Touch(true);
    Touch(false);
    EXPECT_FALSE(tutorial->IsStarted()) << "a press before it starts changes nothing";

    tutorial->PlayOnOverlay(start, end);
    const Vector3 from = start;
    const Vector3 to = end;
    EXPECT_EQ(Finger()->LocalPosition(), from);
    EXPECT_FLOAT_EQ(Finger()->LocalScale().x, 1.5f);
    EXPECT_FLOAT_EQ(tutorial->Finger()->Alpha(), 0);

    RunFor(0.45f);
    EXPECT_FLOAT_EQ(Finger()->LocalScale().x, 1);
    EXPECT_FLOAT_EQ(tutorial->Finger()->Alpha(), 1);
    RunFor(1.25f);
    EXPECT_TRUE(Approximately(Finger()->LocalPosition(), to));
    RunFor(0.3f);
    EXPECT_FLOAT_EQ(tutorial->Finger()->Alpha(), 0);
    RunFor(0.5f);
    EXPECT_GT(Finger()->LocalScale().x, 1) << "the loop has begun again";
}

TEST_F(SandTutorialTest, ATouchHidesTheFingerUntilFourSecondsWithoutOne) {
    tutorial->PlayOnOverlay(start, end);
    RunFor(1);
    Touch(true);
    EXPECT_FALSE(IsFingerShown());
    RunFor(5);
    EXPECT_FALSE(IsFingerShown()) << "the finger waits while the screen is held";
    Touch(false);
    RunFor(3.9f);
    EXPECT_FALSE(IsFingerShown());
    RunFor(0.2f);
    EXPECT_TRUE(IsFingerShown());
    EXPECT_EQ(Finger()->LocalPosition(), start) << "from the start again";
}

TEST_F(SandTutorialTest, DestroyingItTakesTheFingerAway) {
    tutorial->PlayOnOverlay(start, end);
    const Ref<SceneObject> finger = tutorial->Finger()->GetObject();
    Destroy(tutorial);
    RunFrames(2);
    EXPECT_FALSE(finger);
}

}  // namespace
}  // namespace Drennick
