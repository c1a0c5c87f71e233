/*
 * Chooses the tutorial for a segment: the drag tutorial until the player's data records a
 * completed first segment, afterwards the sand swipe until a first cut is recorded. RunTutorials
 * waits for the in-game screen before it decides, because the drag tutorial's finger and caption
 * hang on the active screen. The sand branch depends on WatchSand having filled `_sandHandlers` by
 * then. OnSandCut closes that path by recording the cut and dropping the tutorial and the
 * subscriptions.
 */
#include "app_flow/level_screens/in_game_screen.h"
#include "game_services/services_hub.h"
#include "level_world/sand_liquid/level_sand_handler.h"
#include "level_world/sand_liquid/sand_tutorial.h"
#include "puzzle/pipes/pipes_controller.h"
#include "puzzle/segments/level_segment.h"
#include "puzzle/segments/tutorials/tutorial_controller.h"
#include "ui/core/ui_manager.h"
#include "ui/core/ui_screen_manager.h"

namespace Drennick::Pipes {

namespace {

/// The sand tutorial's finger goes this far down.
constexpr float sandSwipeLength = 1.5f;

Ref<Kestro::Services::IPlayerDataService> PlayerData() {
    return Kestro::Services::ServicesHub::Instance()->PlayerDataService();
}

bool IsInGameScreenActive() {
    return bool(Modules::UiKit::UiManager::Instance()->ScreenManager()->GetActiveScreen<Kestro::Gui::InGameScreen>());
}

}  // namespace

void LevelSegment::UpdateTutorials() {
    Run(RunTutorials());
}

Task LevelSegment::RunTutorials() {
    while (!IsInGameScreenActive()) co_await NextFrame();
    LevelSegmentBase::UpdateTutorials();
    if (!PlayerData()->WasFirstSegmentCompleted()) {
        StartDragTutorial();
        co_return;
    }
    if (PlayerData()->WasSandTutorialCompleted() || !tutorialStartPoint || _sandHandlers.empty()) co_return;

    sandTutorial = GetObject()->AddComponent<SandTutorial>();
    const auto canDig = [this] {
        return std::ranges::any_of(_sandHandlers, [](const auto& sand) { return sand && sand->CanDig(); });
    };
    while (!canDig()) co_await NextFrame();
    // The swipe runs straight down from the marker: a start at (0, 4, 0) ends at (0, 2.5, 0).
    const Vector3 start = tutorialStartPoint->Position();
    if (sandTutorial) sandTutorial->TryPlayTutorial(start, start - Vector3(0, sandSwipeLength, 0));
}

void LevelSegment::StartDragTutorial() {
    generalTutorialController = GetObject()->AddComponent<TutorialController>();
    // TryPlayTutorial creates its finger before it looks for a hose, so a false result still needs
    // StopDragTutorial to remove that finger.
    if (!generalTutorialController->TryPlayTutorial(pipesController->ConnectedPipes(), firstConnector)) {
        StopDragTutorial();
    }
}

void LevelSegment::StopDragTutorial() {
    // The field is emptied first, so a repeated call, such as HideTutorials after a failed start,
    // returns at the null check.
    const auto tutorial = std::exchange(generalTutorialController, nullptr);
    if (!tutorial) return;
    tutorial->StopTutorial();
    Destroy(tutorial);
}

void LevelSegment::HideTutorials() {
    LevelSegmentBase::HideTutorials();
    StopDragTutorial();
}

void LevelSegment::WatchSand() {
    if (PlayerData()->WasSandTutorialCompleted()) return;
    _sandHandlers = GetComponentsInChildren<LevelSandHandler>(true);
    for (const auto& sand : _sandHandlers) sand->OnCutOccured.Add(this, &LevelSegment::OnSandCut);
}

void LevelSegment::OnSandCut() {
    PlayerData()->SetWasSandTutorialCompleted(true);
    if (const auto tutorial = std::exchange(sandTutorial, nullptr)) Destroy(tutorial);
    // Unsubscribes from all the handlers, not just the one that was cut, so a cut in another does
    // not run this again. A handler may have been destroyed since WatchSand, hence the check.
    for (const auto& sand : _sandHandlers) {
        if (sand) sand->OnCutOccured.Remove(this, &LevelSegment::OnSandCut);
    }
    _sandHandlers.clear();
}

}  // namespace Drennick::Pipes
