/*
 * Builds a complete UI root from inline JSON and checks how screens, popups, flow states and the
 * full-screen cover behave while their transitions overlap. The fixture works in a fixed order:
 * types, item templates, the root whose managers name those templates, then the UiManager as a
 * service. Tests show and hide items by key and run time forward, often stopping halfway through a
 * transition. Probe items count their notices, since the visible state alone does not tell whether
 * a notice came twice.
 */
#include "ui/core/ui_manager.h"
#include "app/register_types.h"
#include "engine/animation/animator.h"
#include "engine/ui/canvas/canvas.h"
#include "engine/ui/canvas/canvas_group.h"
#include "engine/ui/graphics/image.h"
#include "framework/events/event_dispatcher.h"
#include "framework/services.h"
#include "support/engine_test.h"
#include "ui/core/custom_fade.h"
#include "ui/flow/flow_sequencer.h"

namespace Modules::UiKit {
namespace {

/// Counts how often another popup has covered and uncovered it.
class ProbePopup : public UiPopup {
public:
    // Unlike CountingScreen, this probe does not call its base, so being covered or uncovered does
    // nothing to it beyond the count.
    void PushToBackground() override { ++pushes; }
    void PopFromBackground() override { ++pops; }

    int pushes = 0;
    int pops = 0;

    AUTHORED_FIELDS(ProbePopup, UiPopup);
};

/// Counts the moments at which it has shown and hidden.
class CountingScreen : public UiScreen {
public:
    int shown = 0;
    int hidden = 0;

protected:
    void OnShown() override {
        ++shown;
        UiScreen::OnShown();
    }
    void OnHidden() override {
        ++hidden;
        UiScreen::OnHidden();
    }

    AUTHORED_FIELDS(CountingScreen, UiScreen);
};

/// A UI root whose screens and popups fade in and out over half a second.
class UiManagerTest : public EngineTest {
protected:
    UiManagerTest() {
        // Types are registered before any JSON is spawned, since the templates name the probe
        // classes as components.
        App::RegisterAllTypes(Types());
        Types().Add<ProbePopup, CountingScreen>();
        // A key serves as asset name, itemType and manager key alike: "A" becomes Probe/A.json,
        // holding a ProbePopup whose itemType is "A".
        for (const char* key : {"First", "Second"}) AddItem(key, "UiScreen");
        for (const char* key : {"A", "B"}) AddItem(key, "ProbePopup");
        // Boxed takes its parts from the stock popup template but is shown by the screen manager,
        // which gives the tests a screen whose Panel child changes scale.
        Assets().AddText("Probe/Boxed.json", R"({"include": "Templates/Gui/Kit/Popup",
                                                 "UiScreen": {"itemType": "Boxed", "canvas": "/"}})");
        // This screen moves through its Animator instead of CrossFadeTransitions. "show" leads
        // into a clip of 0.3 seconds and "hide" into another, and the behaviours on those two
        // states tie the clips to the screen's OnShown() and OnHidden().
        Assets().AddText("Probe/Animated.json", R"({
          "layer": "UI", "rect": {"anchor": [0, 0, 1, 1]}, "Canvas": {}, "CanvasGroup": {},
          "CountingScreen": {"itemType": "Animated", "canvas": "/", "animator": "/"},
          "Animator": {"controller": {"$type": "AnimatorController", "states": {
            "Hidden": {},
            "Showing": {"on": "show", "next": "Shown", "behaviours": [{"$type": "UiItemShowStateMachineBehaviour"}],
                        "clip": {"length": 0.3, "tracks": {"scale": {"0": [0.5, 0.5, 1], "0.3": [1, 1, 1]}}}},
            "Shown": {},
            "Hiding": {"on": "hide", "next": "Hidden", "behaviours": [{"$type": "UiItemHideStateMachineBehaviour"}],
                       "clip": {"length": 0.3, "tracks": {"scale": {"0": [1, 1, 1], "0.3": [0.5, 0.5, 1]}}}}}}}
        })");
        // Screens start at sorting order 100 and popups at 1000, which puts popups in front. Both
        // managers name the same Canvas/Spare as the root for used items.
        ui = Spawn(R"({
          "layer": "UI",
          "UiManager": {"uiCamera": "Camera", "screenManager": "Canvas/Screens", "popupManager": "Canvas/Popups",
                        "fadeComponent": "Canvas/Fade"},
          "children": {
            "Camera": {"Camera": {"cullingMask": ["UI"]}},
            "Canvas": {"rect": {}, "Canvas": {"camera": "Camera"}, "children": {
              "Screens": {"rect": {"anchor": [0, 0, 1, 1]}, "UiScreenManager": {
                "sortingOrder": 100, "activeItemsRoot": ".", "usedItemsRoot": "Canvas/Spare",
                "ItemsTemplates": {"First": "@Probe/First", "Second": "@Probe/Second", "Boxed": "@Probe/Boxed",
                                  "Animated": "@Probe/Animated"}}},
              "Popups": {"rect": {"anchor": [0, 0, 1, 1]}, "UiPopupManager": {
                "sortingOrder": 1000, "activeItemsRoot": ".", "usedItemsRoot": "Canvas/Spare",
                "ItemsTemplates": {"A": "@Probe/A", "B": "@Probe/B"}}},
              "Spare": {"rect": {}},
              "Fade": {"include": "Templates/System/Fade"}
            }}
          }
        })")
                 ->GetComponent<UiManager>();
        General::Services::CreateServiceSingleton<IUiManager>(General::Ioc::ServiceRef<IUiManager>(ui));
        RunFrames();
    }

    // Describes an item that fills its parent and fades over 0.5 seconds. Doubled braces are
    // literal ones to fmt; the two single pairs take the type first and the key second, the
    // reverse of the parameter order.
    void AddItem(const std::string& key, const std::string& type) {
        Assets().AddText("Probe/" + key + ".json",
                         fmt::format(R"({{"layer": "UI", "rect": {{"anchor": [0, 0, 1, 1]}}, "Canvas": {{}},
                                         "CanvasGroup": {{}}, "CrossFadeTransitions": {{"fadeTime": 0.5}},
                                         "{}": {{"itemType": "{}", "canvas": "/"}}}})",
                                     type, key));
    }

    // The search starts at the popup manager itself, which is its own activeItemsRoot, so tests
    // call this while the popup is open and keep the Ref for later.
    Ref<ProbePopup> Popup(const std::string& key) {
        return ui->PopupManager()->GetTransform()->Find(key)->GetComponent<ProbePopup>();
    }

    Ref<UiManager> ui;
};

TEST_F(UiManagerTest, PopupsStackAndTheOneBelowIsUncoveredWhenTheTopHides) {
    ui->Show("A", "test");
    ui->Show("B", "test");
    const Ref<ProbePopup> a = Popup("A");
    const Ref<ProbePopup> b = Popup("B");
    // A popup lies 100 above the one it covers: 1000 for A, the manager's base, and 1100 for B.
    EXPECT_EQ(a->SortingOrder(), 1000);
    EXPECT_EQ(b->SortingOrder(), 1100);
    EXPECT_EQ(a->pushes, 1);
    EXPECT_EQ(ui->PopupManager()->ActiveItem(), Ref<UiPopup>(b));
    EXPECT_FALSE(ui->PopupManager()->Show("A", "again")) << "an open popup";

    ui->Hide("B", "close");
    // A is uncovered and active as soon as B begins to hide. Only switching B off waits for the
    // fade, so time is run before that check.
    EXPECT_EQ(a->pops, 1);
    EXPECT_EQ(ui->PopupManager()->ActiveItem(), Ref<UiPopup>(a));
    RunFor(1);
    EXPECT_FALSE(b->GetObject()->ActiveInHierarchy());

    // A popup below the top leaves without touching the top.
    ui->Show("B", "test");
    ui->Hide("A", "close");
    EXPECT_EQ(ui->PopupManager()->ActiveItem(), Ref<UiPopup>(b));
    // The 1 is the pop A received when B was first hidden. B has had no notice at all, and A got
    // no further pop when it was hidden from below.
    EXPECT_EQ(b->pushes + b->pops + a->pops, 1);
}

TEST_F(UiManagerTest, AnUnknownKeyLeavesTheTopPopupInFront) {
    ui->Show("A", "test");
    ui->Show("Nowhere", "test");
    // A must not be covered for a popup that never comes, or nothing would be left to uncover it.
    EXPECT_EQ(Popup("A")->pushes, 0);
    EXPECT_EQ(ui->PopupManager()->ActiveItem(), Ref<UiPopup>(Popup("A")));
}

TEST_F(UiManagerTest, AScreenShownAgainWhileItHidesStaysOnScreenAndTakesTouches) {
    const Ref<UiScreenManager> screens = ui->ScreenManager();
    const Ref<UiScreen> first = screens->Show("First", "test");
    RunFor(1);
    ASSERT_TRUE(first->IsInteractable());

    // The screen to hide and the screen to show are the same object. The hide under way must not
    // switch it off when its 0.5 seconds are up, so the checks wait a full second.
    screens->HideCurrentAndShow("First", "close", "again");
    RunFor(1);
    EXPECT_TRUE(first->GetObject()->ActiveInHierarchy());
    EXPECT_EQ(screens->ActiveItem(), first);
    EXPECT_TRUE(first->IsInteractable());
    EXPECT_FLOAT_EQ(first->GetComponent<CanvasGroup>()->Alpha(), 1);

    // The same for a screen whose parts pop in and out, and for a popup that is asked for again as it leaves.
    screens->HideCurrentAndShow("Boxed", "close", "test");
    RunFor(1);
    const Ref<UiScreen> boxed = screens->HideCurrentAndShow("Boxed", "close", "again");
    // Stops early in the transition, so the next call meets one that is half done. The scale check
    // below fails if the panel keeps a size from the middle of it.
    RunFor(0.05f);
    screens->HideCurrentAndShow("Boxed", "close", "once more");
    RunFor(1);
    EXPECT_TRUE(boxed->GetObject()->ActiveInHierarchy());
    EXPECT_TRUE(boxed->IsInteractable());
    EXPECT_FLOAT_EQ(boxed->GetTransform()->Find("Panel")->LocalScale().x, 1);

    ui->Show("A", "test");
    ui->Hide("A", "close");
    ui->Show("A", "again");
    RunFor(1);
    EXPECT_TRUE(Popup("A")->GetObject()->ActiveInHierarchy());
}

TEST_F(UiManagerTest, AnAnimatorTellsWhenAScreenHasShownAndHidden) {
    const Ref<UiScreenManager> screens = ui->ScreenManager();
    const Ref<CountingScreen> screen = screens->Show<CountingScreen>("Animated", "test");
    // Here 0.1 of the clip's 0.3 seconds have passed; the next step brings the total to 0.6, past
    // its end.
    RunFor(0.1f);
    EXPECT_EQ(screen->shown, 0);
    EXPECT_FALSE(screen->IsInteractable());
    RunFor(0.5f);
    EXPECT_EQ(screen->shown, 1);
    EXPECT_TRUE(screen->IsInteractable());

    // Shown again halfway out, it comes back once and stays.
    screens->HideCurrent("close");
    RunFor(0.1f);
    screens->Show("Animated", "again");
    RunFor(1);
    // The second showing counts again, while the hide that was broken off does not: hidden stays
    // at 0 until a hide runs to its end.
    EXPECT_EQ(screen->shown, 2);
    EXPECT_EQ(screen->hidden, 0);
    EXPECT_TRUE(screen->GetObject()->ActiveInHierarchy());
    EXPECT_TRUE(screen->IsInteractable());

    screens->HideCurrent("close");
    RunFor(1);
    EXPECT_EQ(screen->hidden, 1);
    EXPECT_FALSE(screen->GetObject()->ActiveInHierarchy());
}

TEST_F(UiManagerTest, ANewScreenTakesTouchesOnlyOnceTheOldOneHasHidden) {
    const Ref<UiScreenManager> screens = ui->ScreenManager();
    const Ref<UiScreen> first = screens->Show("First", "test");
    RunFor(1);
    const Ref<UiScreen> second = screens->HideCurrentAndShow("Second", "close", "test");
    // With fades of 0.5 seconds, 0.25 lies in the middle of the change, and the 0.75 reached by
    // the next step lies past it.
    RunFor(0.25f);
    EXPECT_FALSE(second->IsInteractable());
    RunFor(0.5f);
    EXPECT_TRUE(second->IsInteractable());
    EXPECT_FALSE(first->GetObject()->ActiveInHierarchy());

    screens->HideCurrent("close");
    std::vector<std::string> order;
    // The call before has already taken the current screen away, so there is nothing to hide. The
    // callbacks must run all the same, or a caller that chains work onto them would wait forever.
    screens->HideCurrent("close", {this, [&] { order.push_back("hide"); }}, {this, [&] { order.push_back("hidden"); }});
    EXPECT_EQ(order, (std::vector<std::string>{"hide", "hidden"})) << "no screen: both at once";
}

TEST_F(UiManagerTest, AStateShowsItsScreenOnceTheOldOneHasGoneAndClosesAsItsOwnStartsToLeave) {
    FlowSequencer flow;
    // The second argument is the key of the screen the state shows; elsewhere is made without one.
    const Ref<SequencerState> first = flow.CreateState("first", "First");
    const Ref<SequencerState> second = flow.CreateState("second", "Second");
    const Ref<SequencerState> elsewhere = flow.CreateState("elsewhere");
    first->GoesTo(second).GoesTo(elsewhere, "away");
    second->GoesTo(first);
    std::vector<std::string> results;
    const auto token = Arbel::Ioc::EventDispatcher::Subscribe<UiBaseItemHideStarted<ScreenDefinition>>(
        {this, [&](const auto& event) { results.push_back(event.Result); }});

    flow.SetState(first);
    RunFor(1);
    const Ref<UiScreen> firstScreen = ui->ScreenManager()->ActiveItem();
    flow.SetState(second);
    EXPECT_EQ(results, std::vector<std::string>{"close"});
    EXPECT_FALSE(ui->ScreenManager()->ActiveItem()) << "not before the first screen has gone";
    RunFor(1);
    EXPECT_EQ(ui->ScreenManager()->ActiveItem()->ItemType(), "Second");

    // The screen starts to leave: its state closes, and the next state's screen shows at once.
    ui->Hide("Second", "done");
    EXPECT_EQ(flow.CurrentState(), first);
    RunFor(1);
    // The very same screen object is back: it was kept after hiding and used again.
    EXPECT_EQ(ui->ScreenManager()->ActiveItem(), firstScreen);

    // Left by a named transition, a state is not closed again by its screen.
    flow.ExecuteTransition("away");
    ui->Hide("First", "late");
    EXPECT_EQ(flow.CurrentState(), elsewhere);
}

TEST_F(UiManagerTest, ACoverAskedForUnderAnotherRunsEveryCallbackAndLifts) {
    const Ref<CustomFade> fade = CustomFade::Instance();
    std::vector<std::string> calls;
    // name is copied as a pointer, which holds because callers pass string literals. calls, and
    // record in the nested request, are caught by reference and used while time runs, so the
    // callbacks must be done before the test body returns.
    const auto record = [&](const char* name) { return Callback<>{this, [&calls, name] { calls.push_back(name); }}; };
    fade->FadeInOut(CustomFade::FadeType::DefaultFade,
                    {this,
                     [&] {
                         calls.push_back("in");
                         // Asked for from inside the first cover's own callback. The wave must not
                         // cancel that cover, so "out" still arrives, between the wave's two
                         // notices.
                         fade->FadeInOut(CustomFade::FadeType::WaveFade, record("wave in"), record("wave out"));
                     }},
                    record("out"));
    ui->Show("A", "test");
    RunFor(0.1f);
    EXPECT_FALSE(ui->TransitionsManager().CanShowTransition());
    RunFor(3);
    EXPECT_EQ(calls, (std::vector<std::string>{"in", "wave in", "out", "wave out"}));
    EXPECT_TRUE(ui->TransitionsManager().CanShowTransition());

    // Two waves at once: both callbacks run, and the wave is parked again.
    calls.clear();
    // Both requests use the same Wave child, so the second must neither drop the callbacks of the
    // first nor leave the child active at the end.
    fade->FadeInOut(CustomFade::FadeType::WaveFade, record("in 1"), record("out 1"));
    fade->FadeInOut(CustomFade::FadeType::WaveFade, record("in 2"), record("out 2"));
    RunFor(3);
    EXPECT_EQ(calls, (std::vector<std::string>{"in 1", "in 2", "out 1", "out 2"}));
    EXPECT_FALSE(fade->GetTransform()->Find("Wave")->GetObject()->ActiveSelf());
    EXPECT_TRUE(ui->TransitionsManager().CanShowTransition());
}

TEST_F(UiManagerTest, TheCoverWaitsForItsLockersAndKeepsTapsOff) {
    const Ref<CustomFade> fade = CustomFade::Instance();
    const Ref<Image> cover = fade->GetComponent<Image>();
    bool lifted = false;
    // The lock is taken in the first callback, before the cover begins to lift. Its key is the
    // fixture, and RemoveFadeLocker() below is given the same one.
    fade->FadeInOut(CustomFade::FadeType::DefaultFade, {this, [&] { fade->AddFadeLocker(this); }},
                    {this, [&] { lifted = true; }});
    RunFor(2);
    EXPECT_FALSE(lifted);
    EXPECT_TRUE(cover->RaycastTarget());

    // Behind the cover, screens change at once.
    const Ref<UiScreen> first = ui->ScreenManager()->Show("First", "test");
    // No time is run between Show() and this check, nor after HideCurrent() below: with the cover
    // up, items skip their fades and the change is complete when the call returns.
    EXPECT_TRUE(first->IsInteractable());
    ui->ScreenManager()->HideCurrent("close");
    EXPECT_FALSE(first->GetObject()->ActiveInHierarchy());
    EXPECT_GT(cover->Alpha(), 0.99f);

    fade->RemoveFadeLocker(this);
    RunFor(1);
    EXPECT_TRUE(lifted);
    EXPECT_FALSE(cover->RaycastTarget());
    EXPECT_LT(cover->Alpha(), 0.01f);
}

}  // namespace
}  // namespace Modules::UiKit
