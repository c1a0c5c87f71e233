/*
 * Covers the simulated ad network: its timer, the hot key that closes an ad, the data its
 * full-screen modules carry, and the delayed fade-in of a reward button. The timer is stepped by
 * hand, while the key and the button need engine frames to run.
 */
#include "advertising/buttons/custom_reward_video_buttons.h"
#include "advertising/simulated/advertising_editor_canvas.h"
#include "advertising/simulated/editor_advertising_service_implementor.h"
#include "advertising/simulated/simple_timer.h"
#include "app/register_types.h"
#include "engine/ui/input/input.h"
#include "support/engine_test.h"

namespace Modules::Advertising {
namespace {

class SimulatedNetworkTest : public EngineTest {
protected:
    SimulatedNetworkTest() { App::RegisterAllTypes(Types()); }

    // The key is held for two frames and released for one, so that a second call counts as a new
    // press.
    void PressKey(KeyCode key) {
        Input::FeedKey(key, true);
        RunFrames(2);
        Input::FeedKey(key, false);
        RunFrames();
    }
};

TEST_F(SimulatedNetworkTest, ATimerFiresOnceWhenItRunsOut) {
    struct Case {
        float duration;
        std::vector<float> steps;
        int fired;
    };
    // In the second case 0.4 s are left after one step and the next one passes zero; the third
    // step must not fire again. A duration of 0 fires in the constructor, before a step is taken.
    const Case cases[] = {
        {1, {0.5f, 0.5f}, 1},        // lands on 0 exactly
        {1, {0.6f, 0.6f, 0.6f}, 1},  // overshoots
        {1, {0.5f}, 0},
        {0, {}, 1},  // at once
        {0, {1}, 1},
    };
    for (const auto& [duration, steps, fired] : cases) {
        int count = 0;
        SimpleTimer timer(duration, {this, [&count] { ++count; }});
        for (const float step : steps) timer.CustomUpdate(step);
        EXPECT_EQ(count, fired) << duration << " s in " << steps.size() << " steps";
    }
}

// Once an ad has closed, its key must not close it again, which would report a second reward.
TEST_F(SimulatedNetworkTest, AHotKeyClosesOnlyAnAdThatShows) {
    std::vector<AdActionResultType> hidden;
    AdvertisingEditorCanvas::OnEditorAdHide().Add(
        this, [&hidden](AdModule, AdActionResultType result) { hidden.push_back(result); });
    const auto settings = AdvertisingEditorSettings::Instance();
    const Ref<AdvertisingEditorCanvas> canvas = AdvertisingEditorCanvas::Instance();

    // Pressed before an ad is up, this must report nothing. Of the two presses after the show, the
    // first closes the ad and the second finds none, which leaves a single result.
    PressKey(KeyCode::Escape);
    canvas->ShowRewardedVideo("Test", settings->EditorVideoSettings(), settings->EditorRewardedVideoModuleSettings(),
                              nullptr);
    RunFrames();
    PressKey(KeyCode::Escape);
    PressKey(KeyCode::Escape);

    EXPECT_EQ(hidden, std::vector({AdActionResultType::Success}));
}

TEST_F(SimulatedNetworkTest, FullScreenModulesCarryTheDataThatTheControllersRead) {
    EditorAdvertisingServiceImplementor service(AdvertisingEditorSettings::Instance());
    int fullScreenModules = 0;
    for (const Ref<General::IEventAds>& module : service.SupportedAdsModules()) {
        const auto* fullScreen = dynamic_cast<const FullScreenModuleImplementor*>(module.Get());
        // Modules of other kinds are passed over, as the three keys are asked of full-screen ones.
        if (!fullScreen) continue;
        ++fullScreenModules;
        for (const char* key : {"network", "creo_id", "revenue"}) {
            EXPECT_TRUE(fullScreen->AdDataDictionary.Contains(key)) << key;
        }
    }
    // Without this count the test would also pass if the cast matched no module at all.
    EXPECT_EQ(fullScreenModules, 2);
}

// The late fade-in of a no-thanks button is a delayed call; it must end with the button.
TEST_F(SimulatedNetworkTest, ALateFadeInEndsWithItsButton) {
    const Ref<SceneObject> screen = Instantiate(Assets().LoadTemplate("Templates/Gui/Screens/ResultWin"));
    const auto button = screen->GetTransform()->Find("Offer")->GetComponent<CustomCompositeRewardVideoButton>();
    ASSERT_TRUE(button);
    button->ShowNoThanks();
    // The button goes while its fade-in is still pending. Time then runs on, and a call that
    // outlived the button would act on a destroyed object.
    Destroy(screen);
    RunFor(3);
}

}  // namespace
}  // namespace Modules::Advertising
