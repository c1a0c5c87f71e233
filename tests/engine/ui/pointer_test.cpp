/*
 * Drives UI controls through fed input and checks what they do and who hears of it. The fixture
 * spawns a canvas with its camera, Touch plays a press, moves and a release with a frame after
 * each, and two spy components write the events they receive into the fixture's list, whose order
 * the tests compare. Touches are given in pixels but the JSON in canvas units, so a test has to
 * convert between them.
 */
#include "engine/ui/canvas/canvas.h"
#include "engine/ui/canvas/canvas_group.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/input_field.h"
#include "engine/ui/controls/scroll_rect.h"
#include "engine/ui/controls/slider.h"
#include "engine/ui/controls/toggle.h"
#include "engine/ui/input/input.h"
#include "engine/ui/input/pointer_router.h"
#include "support/engine_test.h"

using testing::ElementsAre;

namespace {

using Heard = std::vector<std::string>;

/// Notes the presses and clicks that it hears.
class TapSpy : public Component, public IPointerDownHandler, public IPointerUpHandler, public IPointerClickHandler {
public:
    explicit TapSpy(Heard& heard) : heard(heard) {}
    void OnPointerDown(const PointerEvent&) override { heard.push_back(Name() + " down"); }
    void OnPointerUp(const PointerEvent&) override { heard.push_back(Name() + " up"); }
    void OnPointerClick(const PointerEvent&) override { heard.push_back(Name() + " click"); }

private:
    // The list belongs to the fixture, so spies on different objects write into one common order.
    Heard& heard;
};

/// Notes the drags that it hears.
class DragSpy : public Component, public IBeginDragHandler, public IDragHandler, public IEndDragHandler {
public:
    explicit DragSpy(Heard& heard) : heard(heard) {}
    void OnBeginDrag(const PointerEvent&) override { heard.push_back(Name() + " begin"); }
    void OnDrag(const PointerEvent&) override { heard.push_back(Name() + " drag"); }
    void OnEndDrag(const PointerEvent&) override { heard.push_back(Name() + " end"); }

private:
    Heard& heard;
};

/// The screen is 540x960, so a pixel is two canvas units.
class PointerTest : public EngineTest {
protected:
    static constexpr Vector2 middle{270, 480};

    // The text becomes the inside of Gui's children object, so it must be name and value pairs
    // without outer braces. The frame lets the layout settle before a test points at anything.
    void SpawnCanvas(const std::string& children) {
        Spawn(R"({"Camera": {"cullingMask": ["UI"]}, "children": {"Gui": {"layer": "UI", "rect": {},
                  "Canvas": {"camera": "/"}, "children": {)" +
              children + "}}}}");
        RunFrames();
    }

    template <class T>
    Ref<T> Get(std::string_view path) {
        return FindObject(path)->GetComponent<T>();
    }

    // Splits the way into equal moves, one per frame: 110 pixels in 11 moves is 10 pixels a frame.
    void Touch(Vector2 from, Vector2 to, int moves = 1) {
        Input::FeedPress(from);
        RunFrames();
        for (int i = 1; i <= moves; ++i) {
            Input::FeedMove(Lerp(from, to, float(i) / float(moves)));
            RunFrames();
        }
        Input::FeedRelease(to);
        RunFrames();
    }

    void Tap(Vector2 at) { Touch(at, at); }

    Heard heard;
};

// The icon handles nothing, so its events go up to Cell. It reaches 50 pixels to each side of the
// middle: a release 30 pixels off still clicks, while one at (10, 10) gives Cell its up but no
// click.
TEST_F(PointerTest, PressIsCapturedAndEventsBubble) {
    SpawnCanvas(R"("List": {"rect": {"anchor": [0, 0, 1, 1]}, "children": {"Cell": {"rect": {}, "children": {
                       "Icon": {"rect": {"size": [200, 200]}, "Image": {}}}}}})");
    FindObject("Cell")->AddComponent<TapSpy>(heard);

    Touch(middle, middle + Vector2(30, 0));
    EXPECT_THAT(std::exchange(heard, {}), ElementsAre("Cell down", "Cell up", "Cell click"));
    Touch(middle, {10, 10});
    EXPECT_THAT(std::exchange(heard, {}), ElementsAre("Cell down", "Cell up"));

    // List can now be dragged. Three pixels are too few to start a drag and still click; 30 pixels
    // start one, and Cell then gets its up before the drag begins, and no click.
    FindObject("List")->AddComponent<DragSpy>(heard);
    Touch(middle, middle + Vector2(3, 0));
    EXPECT_THAT(std::exchange(heard, {}), ElementsAre("Cell down", "Cell up", "Cell click"));
    Touch(middle, middle + Vector2(30, 0));
    EXPECT_THAT(heard, ElementsAre("Cell down", "Cell up", "List begin", "List drag", "List end"));
}

TEST_F(PointerTest, TopmostFollowsSortingGroupsAndOverlays) {
    // Popup is the earlier sibling, yet its sorting order puts it above Play, and alpha 0 does not
    // stop it from receiving.
    SpawnCanvas(R"("Popup": {"rect": {"size": [200, 200]}, "Canvas": {"overrideSorting": true, "sortingOrder": 5},
                             "CanvasGroup": {"alpha": 0}, "Image": {}, "Button": {}},
                   "Play": {"rect": {"anchor": [0, 0, 1, 1]}, "Image": {}, "EventTrigger": {}})");
    EXPECT_EQ(ReceiverAt(middle)->Name(), "Popup");
    Get<CanvasGroup>("Popup")->SetBlocksRaycasts(false);
    EXPECT_EQ(ReceiverAt(middle)->Name(), "Play");
    // The overlay covers the camera's canvas despite its lower sorting order. Its image handles
    // nothing but still blocks, so the answer is empty and not Play.
    Spawn(R"({"rect": {}, "Canvas": {"mode": "Overlay", "sortingOrder": -9}, "Image": {}})");
    EXPECT_FALSE(ReceiverAt(middle));
}

TEST_F(PointerTest, ButtonHonoursGroupsAndMayDestroyItself) {
    SpawnCanvas(R"("Panel": {"rect": {}, "CanvasGroup": {"interactable": false}, "children": {
                       "Ok": {"rect": {"size": [200, 200]}, "Image": {}, "Button": {}}}})");
    Get<Button>("Ok")->Clicked.Add(this, [] { DestroyImmediate(FindObject("Panel")); });
    // The spy is added after the button, whose click destroys them both, so the last thing the spy
    // hears must be the up.
    FindObject("Ok")->AddComponent<TapSpy>(heard);
    Tap(middle);
    ASSERT_TRUE(FindObject("Panel"));
    Get<CanvasGroup>("Panel")->SetInteractable(true);
    Tap(middle);
    EXPECT_FALSE(FindObject("Panel"));
    EXPECT_EQ(heard.back(), "Ok up");
}

TEST_F(PointerTest, TargetsLeaveOutWhatIsCoveredMaskedOrLocked) {
    SpawnCanvas(R"("Half": {"rect": {"position": [100, 0], "size": [400, 100]}, "Image": {}, "Button": {}},
                   "Covered": {"rect": {"size": [100, 100]}, "Image": {}, "Button": {}},
                   "Cover": {"rect": {"size": [300, 300]}, "Image": {}},
                   "Locked": {"rect": {"position": [0, 400], "size": [99, 99]}, "Image": {}, "Button": {"interactable": false}},
                   "View": {"rect": {"size": [10, 10]}, "Mask": {}, "children": {
                       "Masked": {"rect": {"position": [0, -400], "size": [99, 99]}, "Image": {}, "Button": {}}}})");
    // Half runs from -100 to 300 units and Cover from -150 to 150, so 150 to 300 sticks out: 75 to
    // 150 pixels right of the middle. The target must lie there, not at Half's covered centre.
    const std::vector<PointerTarget> targets = ReachableTargets();
    ASSERT_EQ(targets.size(), 1u);
    EXPECT_EQ(targets[0].object->Name(), "Half");
    EXPECT_GT(targets[0].position.x, middle.x + 75);
}

TEST_F(PointerTest, ToggleGroupKeepsExactlyOneOn) {
    SpawnCanvas(R"("Tabs": {"rect": {}, "ToggleGroup": {}, "children": {
                       "A": {"rect": {}, "Toggle": {"group": "..", "isOn": true}},
                       "B": {"rect": {"size": [99, 99]}, "Image": {}, "Toggle": {"group": ".."}}}})");
    for (const std::string name : {"A", "B"}) {
        // The name is captured by value because the callback outlives the loop's variable.
        Get<Toggle>(name)->ValueChanged.Add(this, [=, this](bool isOn) { heard.push_back(name + (isOn ? "+" : "-")); });
    }
    Tap(middle);
    Tap(middle);
    Get<Toggle>("A")->SetIsOn(true);
    // The other toggle goes off before the new one reports on. The second tap finds B already on
    // and adds nothing.
    EXPECT_THAT(heard, ElementsAre("A-", "B+", "B-", "A+"));
}

TEST_F(PointerTest, ScrollViewCoastsOverscrollsAndSpringsBack) {
    SpawnCanvas(
        R"("View": {"rect": {"size": [600, 600]}, "Image": {}, "ScrollRect": {"content": "./Content", "vertical": true},
                       "children": {"Content": {"rect": {"anchor": [0, 1, 1, 1], "pivot": [0.5, 1], "size": [0, 3000]}}}})");
    const Ref<ScrollRect> scroll = Get<ScrollRect>("View");
    const auto offset = [&] { return scroll->Content()->AnchoredPosition().y; };
    EXPECT_FLOAT_EQ(scroll->VerticalNormalizedPosition(), 1);

    Touch(middle, middle - Vector2(0, 110), 11);
    // The finger moved 220 units, but past the top the content follows by less than 150.
    EXPECT_THAT(offset(), testing::AllOf(testing::Lt(-20), testing::Gt(-150)));
    RunFor(1);
    EXPECT_NEAR(offset(), 0, 0.01);

    Touch(middle, middle + Vector2(0, 110), 11);
    RunFor(5);
    // Dragging accounts for 220 units at most; the rest is coasting, which must have come to a
    // full stop by now.
    EXPECT_GT(offset(), 400);
    EXPECT_EQ(scroll->Velocity(), Vector2(0));
    scroll->SetVerticalNormalizedPosition(0);
    // Content of 3000 units in a view of 600 leaves 2400 to scroll.
    EXPECT_FLOAT_EQ(offset(), 2400);
}

TEST_F(PointerTest, SliderAndFieldTakeInput) {
    SpawnCanvas(
        R"("Bar": {"rect": {"position": [0, 400], "size": [400, 99]}, "Image": {}, "Slider": {"fillRect": "./Fill"},
                           "children": {"Fill": {"rect": {"anchor": [0, 0, 1, 1]}}}},
                   "Field": {"rect": {"size": [400, 99]}, "Image": {}, "InputField": {"digitsOnly": true, "characterLimit": 3}})");
    Tap(middle);
    // The field drops the x and stops at three digits, 123, and Backspace leaves 12. The 9 comes
    // after the tap on the slider has taken the focus away, so it must not arrive.
    Input::FeedText("1x234");
    RunFrames();
    Input::FeedKey(KeyCode::Backspace, true);
    Tap(middle + Vector2(50, 200));
    Input::FeedText("9");
    RunFrames();
    EXPECT_EQ(Get<InputField>("Field")->GetText(), "12");
    // The tap is 100 units right of the bar's centre: (200 + 100) / 400 = 0.75 of a width of 400.
    EXPECT_NEAR(Get<RectTransform>("Fill")->GetRect().width, 300, 0.1);
}

}  // namespace
