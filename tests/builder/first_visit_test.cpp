/*
 * Boots the game into its first level and checks a first visit to the builder: the delayed first
 * item, a service that ends before that item comes, and the switching of the game's camera and
 * light. The constructor waits for conditions and not for fixed times, first for the accept button
 * and then for an active segment. After that it initializes the builder, grants the free unlock
 * and counts the requests for an item panel.
 */
#include "app/register_types.h"
#include "builder/game/custom_builder_service.h"
#include "builder/game/custom_builder_settings.h"
#include "builder/game/custom_builder_states.h"
#include "builder/scene/builder_controller.h"
#include "engine/render/camera.h"
#include "engine/ui/controls/button.h"
#include "framework/persistence/custom_player_prefs.h"
#include "game_services/app/main_thread_dispatcher.h"
#include "game_services/boot/game_manager.h"
#include "game_services/levels/level.h"
#include "game_services/services_hub.h"
#include "puzzle/segments/level_segment_base.h"
#include "support/engine_test.h"

namespace Modules::UiKit::Builder {
namespace {

using General::CustomPlayerPrefs;

/// The whole game, booted into level 1, with a free unlock that arrived before the builder was ever shown.
class FirstVisitTest : public EngineTest {
protected:
    FirstVisitTest() {
        App::RegisterAllTypes(Types());
        Kestro::Services::MainThreadDispatcher::Initialize();
        Instantiate(Assets().LoadTemplate("Scenes/Boot"));
        RunUntil([] { return bool(FindButton("AcceptButton")); });
        FindButton("AcceptButton")->Clicked.Raise();
        RunUntil([] {
            const Ref<Kestro::Services::Level> level =
                Kestro::Services::ServicesHub::Instance()->LevelService()->ActiveLevel();
            // The level and its segment appear only after some frames, so each is checked before
            // the next call uses it.
            return level && level->ActiveSegment() && level->ActiveSegment()->IsSegmentActive();
        });
        Builder()->Initialize(std::make_shared<CustomBuilderSettings>());
        Builder()->AddFreeUnlock();
        Builder()->Events()->ItemUnlockPanelRequested.Add(this, [this](const std::string&) { ++panels; });
    }

    static Ref<IBuilderService> Builder() { return BuilderService::Service(); }
    static Ref<Engine::Button> FindButton(const std::string& name) {
        // Takes the first button of that name in the scene. The null for no match is what the
        // constructor's wait relies on while the game is still booting.
        for (const auto& button : FindObjectsOfType<Engine::Button>()) {
            if (button->GetObject()->Name() == name) return button;
        }
        return nullptr;
    }
    void RunUntil(const std::function<bool()>& condition) {
        // Gives up after 3600 frames, a minute at 60 frames a second. The condition is asked once
        // more for the assertion, so it must have no side effects and must stay true once met. A
        // failed ASSERT_TRUE leaves this function alone, and the caller goes on.
        for (int frame = 0; frame < 60 * 60 && !condition(); ++frame) RunFrames();
        ASSERT_TRUE(condition());
    }

    int panels = 0;
};

TEST_F(FirstVisitTest, TheFirstItemWaitsBehindTheAnnouncerAndThenAsksForItsVariant) {
    ASSERT_TRUE(Builder()->TryShowUnlock(true));
    // Beginning the visit does not yet count as having shown the builder; the flag is found set
    // after the panel has been asked for.
    EXPECT_FALSE(CustomPlayerPrefs::GetBool(CustomBuilderService::BuilderShowedPrefsKey));
    // After 2.5 seconds the panel must still be held back. How much longer it takes is left open
    // by the wait that follows.
    RunFor(2.5f);
    EXPECT_EQ(panels, 0);
    RunUntil([this] { return panels == 1; });
    EXPECT_TRUE(CustomPlayerPrefs::GetBool(CustomBuilderService::BuilderShowedPrefsKey));
}

// The delayed first item used to run on a service that had been disposed of, when the visit ended before it.
TEST_F(FirstVisitTest, AServiceDisposedOfBeforeItsFirstItemShowsNothingMore) {
    ASSERT_TRUE(Builder()->TryShowUnlock(true));
    RunFor(0.5f);
    // Half a second in, the first item is still to come, so the service is disposed of with that
    // delay running.
    BuilderService::Dispose();
    Builder()->Initialize(std::make_shared<CustomBuilderSettings>());
    RunFor(3);
    // The counter was subscribed before the disposal, so it would catch a late request from the
    // old service. The unlock must still be there too, as the visit that was cut short did not use
    // it up.
    EXPECT_EQ(panels, 0);
    EXPECT_FALSE(CustomPlayerPrefs::GetBool(CustomBuilderService::BuilderShowedPrefsKey));
    EXPECT_TRUE(Builder()->HasFreeUnlock());
}

// The game's camera used to stay off when the flow went from the builder straight into a level.
TEST_F(FirstVisitTest, LeavingAVisitTurnsTheGamesCameraAndLightOnAgain) {
    const Ref<Kestro::Services::GameManager> game = Kestro::Services::GameManager::Instance();
    BuilderVisit visit;
    bool isOpen = false;
    visit.Begin({this, [&] { isOpen = true; }});
    // The callback marks the visit as open, and only then are the camera and light expected to be
    // off.
    RunUntil([&] { return isOpen; });
    EXPECT_FALSE(game->GameCamera()->GetObject()->ActiveSelf());
    EXPECT_FALSE(game->GameLight()->ActiveSelf());
    // End has to turn both on again within the call, as no frame runs before the checks.
    visit.End();
    EXPECT_TRUE(game->GameCamera()->GetObject()->ActiveSelf());
    EXPECT_TRUE(game->GameLight()->ActiveSelf());
}

}  // namespace
}  // namespace Modules::UiKit::Builder
