/*
 * Boots the whole game without a player and drives it by raising button clicks and running frames.
 * The fixture's constructor accepts the consent popup and waits for an active segment, so a test
 * starts in the middle of play. From there the tests follow the start-up order, the end of a
 * segment, the camera's view, and what remains in memory after a level is left. FailedStartTest
 * reuses the fixture with settings that keep the game from starting.
 */
#include "app/register_types.h"
#include "app_flow/level_screens/in_game_screen.h"
#include "engine/core/task.h"
#include "engine/render/camera.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/tween/tween.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/localization/localization.h"
#include "engine/ui/text/text.h"
#include "framework/persistence/custom_player_prefs.h"
#include "framework/startup/initialization_queue.h"
#include "game_services/app/main_thread_dispatcher.h"
#include "game_services/boot/game_manager.h"
#include "game_services/levels/level.h"
#include "game_services/levels/level_camera_handler.h"
#include "game_services/services_hub.h"
#include "level_world/input_camera/camera_tweener.h"
#include "puzzle/pipes/liquid_type.h"
#include "puzzle/segments/level_segment_base.h"
#include "puzzle/segments/levels/finish_info.h"
#include "support/engine_test.h"
#include "ui/core/ui_manager.h"

namespace Kestro::Services {
namespace {

using General::CustomPlayerPrefs;

/// The whole game from its boot scene, up to the first segment of level 1, or with other `mediationSettings` up to
/// the answer to the consent popup.
class LevelRuntimeTest : public EngineTest {
protected:
    explicit LevelRuntimeTest(const char* mediationSettings = nullptr) {
        App::RegisterAllTypes(Types());
        // This comes before the boot scene is made, so that start-up finds these settings.
        if (mediationSettings) Assets().AddText("ZoMaxSettings.json", mediationSettings);
        MainThreadDispatcher::Initialize();
        Instantiate(Assets().LoadTemplate("Scenes/Boot"));
        General::InitializationQueue::Instance().OnServicePreInit.Add(this, [this](const Ref<Object>& service) {
            const std::string name = TypeName(typeid(*service.Get()));
            // Cuts the namespaces off: "Kestro::Services::GameManager" becomes "GameManager". For
            // a name without a colon rfind gives npos, and npos + 1 wraps to 0, which keeps the
            // whole name.
            started.push_back(name.substr(name.rfind(':') + 1));
        });
        RunUntil([] { return bool(Button("AcceptButton")); });
        Button("AcceptButton")->Clicked.Raise();
        // With other settings no segment need ever appear, and waiting for one would fail the test
        // here.
        if (mediationSettings) return;
        RunUntil([this] { return Segment() && Segment()->IsSegmentActive(); });
        Hub().GameEventService()->LevelEvents().SegmentFinished.Add(
            this, [this](const Drennick::Pipes::SegmentFinishInfo& info) { finished.push_back(info.Result); });
    }

    static ServicesHub& Hub() { return *ServicesHub::Instance(); }
    static Ref<Level> ActiveLevel() { return Hub().LevelService()->ActiveLevel(); }
    // Null between levels and before the first one. The conditions given to RunUntil test for that
    // before they use the segment.
    static Ref<Drennick::Pipes::LevelSegmentBase> Segment() {
        return ActiveLevel() ? ActiveLevel()->ActiveSegment() : nullptr;
    }
    static Ref<Engine::Button> Button(const std::string& name) {
        for (const auto& button : FindObjectsOfType<Engine::Button>()) {
            if (button->GetObject()->Name() == name) return button;
        }
        return nullptr;
    }
    static bool IsResultShown() {
        const auto screen =
            Modules::UiKit::UiManager::Instance()->ScreenManager()->GetActiveScreen<Gui::InGameScreen>();
        // ActiveInHierarchy also takes the parents into account, so a result panel under a hidden
        // parent counts as not shown. Without an active InGameScreen the answer is false as well.
        return screen && screen->GetTransform()->Find("SegmentResult")->GetObject()->ActiveInHierarchy();
    }

    void RunUntil(const std::function<bool()>& condition) {
        // Gives up after 60 * 60 = 3600 frames. The condition is asked before each frame, so one
        // that holds already costs no frame, and it is asked once more below, so it must have no
        // side effects.
        for (int frame = 0; frame < 60 * 60 && !condition(); ++frame) RunFrames();
        ASSERT_TRUE(condition());
    }

    static bool IsShown(const std::string& key) {
        return std::ranges::any_of(FindObjectsOfType<Text>(), [&](const Ref<Text>& text) {
            // A key without a translation is looked for as the key itself.
            return text->GetText() == Texts().Find(key).value_or(key);
        });
    }

    std::vector<std::string> started;  ///< The start-up services, by class, in the order in which they started.
    std::vector<Modules::Analytics::SegmentResult> finished;
};

TEST_F(LevelRuntimeTest, TheServicesStartInTheirDeclaredOrderAndTheFirstLevelPlaysItsMusic) {
    RunFor(0.5f);  // Until the level's screen shows.
    EXPECT_EQ(Hub().MusicManager()->CurrentState(), MusicState::InGame);
    // This has to be an ASSERT, as the iterator arithmetic below needs at least nine entries.
    ASSERT_EQ(started.size(), 17u);
    // These two share their place, and may come in either order.
    EXPECT_THAT(std::vector(started.begin() + 7, started.begin() + 9),
                testing::UnorderedElementsAre("MaxDebuggerService", "LocalizationManager"));
    // Removes places 7 and 8, the end being exclusive, which leaves 15 names in a fixed order to
    // compare.
    started.erase(started.begin() + 7, started.begin() + 9);
    EXPECT_EQ(started, (std::vector<std::string>{
                           "AdvertisingIdentifierService", "AnalyticsManager", "MaxPrivacyManager", "DataStateService",
                           "SystemPopupService", "Scheduler", "StatisticsManager", "AnalyticsProcessor",
                           "RemoteAvailabilityService", "AdvertisingManagerVarnok", "UiAdsController", "SoundManager",
                           "UiManager", "CustomContentDatabase", "CustomRewardsPool"}));
}

TEST_F(LevelRuntimeTest, ASegmentReportsItsEndOnceAndItsResultAfterTheDelay) {
    Segment()->Complete(false, Drennick::Pipes::LiquidType::Water);
    // The second call stands for a segment that is told twice that it failed; the listeners must
    // hear of one end only.
    Segment()->Complete(false, Drennick::Pipes::LiquidType::Water);
    EXPECT_EQ(finished, std::vector{Modules::Analytics::SegmentResult::Fail});
    RunFor(1);
    EXPECT_FALSE(IsResultShown());
    // Three seconds have now passed in all, so the delay must lie between one and three seconds.
    RunFor(2);
    EXPECT_TRUE(IsResultShown());
}

TEST_F(LevelRuntimeTest, ARestartDropsTheResultThatWasOnItsWay) {
    // The old segment stays referenced, so that the wait below can tell the new one from it.
    const Ref<Drennick::Pipes::LevelSegmentBase> failed = Segment();
    failed->Complete(false, Drennick::Pipes::LiquidType::Water);
    Hub().LevelService()->RestartLevel();
    RunUntil([&] { return Segment() && Segment() != failed && Segment()->IsSegmentActive(); });

    // Longer than the three seconds after which the test above sees a result, so one that was
    // still pending would have appeared by now.
    RunFor(4);
    EXPECT_FALSE(IsResultShown());
    EXPECT_EQ(ActiveLevel()->CurrentSegmentIndex(), 0);
}

// The first segment of level 1 zooms onto an object when it is first seen on a device. Meanwhile the liquid sources
// judge whether they are on screen by the view of play, here off centre.
TEST_F(LevelRuntimeTest, APrezoomKeepsTheViewOfPlayForTheLiquidSources) {
    ASSERT_TRUE(ActiveLevel()->GetLevelCameraHandler()->MvpSegmentMatrix);
    RunFor(5);
    const Ref<Camera> camera = Camera::Main();
    camera->GetTransform()->SetPosition({2, 5, -100});
    // Position and size together make up the view of play that the handler has to remember.
    GameManager::Instance()->CameraTweener()->SetOrthoSize(Segment()->CameraOrthosize());
    const std::vector<Vector3> points{{0, 0, 0}, {3, -7, 0}, {2, 5, 0}};
    std::vector<Vector3> expected;
    // Taken before the handler is activated, because from then on the camera may show the prezoom
    // instead.
    for (const Vector3& point : points) expected.push_back(camera->WorldToViewportPoint(point));

    CustomPlayerPrefs::DeleteAll();  // As on another device, which has not seen the segment.
    LevelCameraHandler handler(Segment());
    handler.ActivateLevelCamera(nullptr, true);
    ASSERT_TRUE(handler.MvpSegmentMatrix);
    for (std::size_t i = 0; i < points.size(); ++i) {
        // The w of 1 marks a point, so that the matrix's translation applies to it.
        const Vector4 clip = *handler.MvpSegmentMatrix * Vector4(points[i], 1);
        // Dividing by w gives -1 to 1 across the screen, and this maps it to the 0 to 1 of
        // WorldToViewportPoint: -1 becomes 0, the centre 0 becomes 0.5, and 1 becomes 1.
        const Vector2 onScreen = (Vector2(clip) / clip.w + Vector2(1)) / 2.0f;
        EXPECT_NEAR(onScreen.x, expected[i].x, 1e-4f) << i;
        EXPECT_NEAR(onScreen.y, expected[i].y, 1e-4f) << i;
    }
}

TEST_F(LevelRuntimeTest, ALevelLeftForTheMenuLetsGoOfTheModelsThatOnlyItsSegmentsHeld) {
    // Weak, so that the test does not itself keep the mesh alive. The loop's strong references end
    // with the loop.
    std::weak_ptr<Mesh> bathtub;
    for (const Ref<MeshRenderer>& renderer : Segment()->GetComponentsInChildren<MeshRenderer>(true)) {
        if (renderer->GetMesh() && renderer->GetMesh()->AssetPath().ends_with("/Bathtub"))
            bathtub = renderer->GetMesh();
    }
    ASSERT_FALSE(bathtub.expired()) << "level 1 takes place in a bathroom";
    const Ref<Drennick::Pipes::LevelSegmentBase> first = Segment();

    RunFor(1);
    Button("HomeButton")->Clicked.Raise();
    RunUntil([] { return !ActiveLevel() && Button("PlayButton"); });
    // The release need not happen in the very frame in which the menu appears.
    RunFrames(3);
    EXPECT_TRUE(bathtub.expired());

    Button("PlayButton")->Clicked.Raise();
    RunUntil([] { return Segment() && Segment()->IsSegmentActive(); });
    EXPECT_NE(Segment(), first);
    EXPECT_EQ(Segment()->GetObject()->Name(), "Segment01") << "built again from its file";
}

TEST_F(LevelRuntimeTest, TheMenuKeepsTheSameObjectsTweensAndTasksEachTimeALevelIsLeftForIt) {
    const auto leaveForTheMenu = [this] {
        RunFor(1);
        Button("HomeButton")->Clicked.Raise();
        RunUntil([] { return !ActiveLevel() && Button("PlayButton"); });
        RunFor(10);  // Till the tweens of the menu's entrance have ended.
        // The three counts are compared as one value, so a leak in any of them fails the test. A
        // count taken while the entrance still plays would include its tweens and vary from visit
        // to visit.
        return std::array{Slot<Scene>().ObjectCount(), Tween::ActiveCount(), RunningTaskCount()};
    };
    const auto playAgain = [this] {
        Button("PlayButton")->Clicked.Raise();
        RunUntil([] { return Segment() && Segment()->IsSegmentActive(); });
    };

    // The baseline is taken after the first return, not before the first level, so whatever is
    // created once and then kept is already in it. The loop then returns a second and a third
    // time, and growth on either shows up.
    const auto first = leaveForTheMenu();
    for (int time = 0; time < 2; ++time) {
        playAgain();
        EXPECT_EQ(leaveForTheMenu(), first) << "objects, tweens and tasks after leaving " << time + 2 << " times";
    }
}

/// A mediation network that cannot start, for it has no key.
class FailedStartTest : public LevelRuntimeTest {
protected:
    FailedStartTest() : LevelRuntimeTest(R"({"$type": "ZoMaxSettings", "SdkKey": ""})") {}
};

TEST_F(FailedStartTest, AServiceThatCannotStartStopsTheGameWithAWord) {
    RunFor(5);
    EXPECT_TRUE(IsShown("start_failed_message"));
    EXPECT_FALSE(Hub().LevelService()->ActiveLevel());
    // The names are recorded before a service initialises, so the one that fails is counted too.
    // It is the third in the order checked above, and nothing after it may start.
    EXPECT_EQ(started.size(), 3u) << "the queue stops at the privacy manager";
}

}  // namespace
}  // namespace Kestro::Services
