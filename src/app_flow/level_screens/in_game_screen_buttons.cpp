/*
 * Carries out the HUD's restart, exit and settings presses. Restart and exit first lock further
 * presses and report how the segment ended, then change the level behind a cover that hides the
 * swap. A restart unlocks the buttons again through ShowLevelScreen, which calls Initialize.
 */
#include "app_flow/level_screens/in_game_screen_buttons.h"

#include "advertising/game/advertising_data.h"
#include "app_flow/flow_services.h"
#include "app_flow/level_screens/in_game_screen.h"
#include "app_flow/navigation/flow_aliases.h"
#include "puzzle/segments/level_segment_base.h"
#include "puzzle/segments/levels/finish_info.h"
#include "ui/flow/flow_sequencer.h"
#include "ui/widgets/ads/ui_ads_controller.h"

namespace Kestro::Gui {

using Drennick::Pipes::LevelFinishInfo;
using Drennick::Pipes::SegmentFinishInfo;
using Modules::Analytics::LevelResult;
using Modules::Analytics::SegmentResult;

void InGameScreenButtons::Initialize(const Ref<InGameScreen>& screen, std::shared_ptr<IngameScreenSettings> settings) {
    _screen = screen;
    _screenSettings = std::move(settings);
    // ShowLevelScreen comes here on each restart; without the clearing, one press would run
    // several handlers.
    clicks.Clear();
    if (canRestartSegment) clicks.Add(restartSegmentButton, {screen, [this] { Restart(); }});
    if (canGoToMenu) clicks.Add(moveToMenuButton, {screen, [this] { MoveToMenu(); }});
    if (canOpenSettings) {
        clicks.Add(settingsButton, {screen, [] { Flow::Sequencer()->ExecuteTransition(FlowTransition::ToSettings); }});
    }
    CanInteract = true;
}

void InGameScreenButtons::CheatNextLevel() {
    Log::Info("NEXT LEVEL");
    if (!Flow::ActiveSegment()) return;
    // Goes straight to the screen, so this method raises no FinishSegment event.
    _screen->OnSegmentEnded(SegmentFinishInfo(SegmentResult::Complete), Flow::ActiveSegment());
}

void InGameScreenButtons::Restart() {
    // The exchange reads and clears the flag in one step, so a second press during the fade does
    // nothing.
    if (!std::exchange(CanInteract, false)) return;
    Flow::LevelEvents().FinishSegment(SegmentFinishInfo(SegmentResult::Restart));

    // The ad's result is ignored: the level restarts whatever it was. RestartLevel comes first
    // because ShowLevelScreen reads the active level.
    const auto restart = [this](Modules::General::AdActionResultType) {
        Flow::Hub()->LevelService()->RestartLevel();
        _screen->ShowLevelScreen();
    };
    Flow::BehindFade({_screen, [this, restart] {
                          Flow::UiAds()->TryShowInGameRestartInterstitial({_screen, restart});
                      }});
}

void InGameScreenButtons::MoveToMenu() {
    if (!std::exchange(CanInteract, false)) return;
    Flow::LevelEvents().FinishSegment(SegmentFinishInfo(SegmentResult::Exit));
    // The segment is closed before the level, and both are reported before leave disposes of the
    // level.
    Flow::LevelEvents().ExitLevel(LevelFinishInfo(LevelResult::Exit));

    const auto leave = [this] {
        Flow::Hub()->LevelService()->DisposeActiveLevel();
        Flow::ShowInterstitial(Modules::Advertising::CustomAdPlacementType::ToMenu,
                               _screenSettings->OnHomeButtonPressed);
    };
    Flow::BehindWave({_screen, leave});
}

}  // namespace Kestro::Gui
