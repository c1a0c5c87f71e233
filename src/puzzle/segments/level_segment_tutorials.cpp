#include "app_flow/level_screens/in_game_screen.h"
#include "game_services/services_hub.h"
#include "puzzle/pipes/pipes_controller.h"
#include "puzzle/segments/level_segment.h"
#include "puzzle/segments/tutorials/tutorial_controller.h"
#include "ui/core/ui_manager.h"
#include "ui/core/ui_screen_manager.h"

namespace Drennick::Pipes {

namespace {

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
    if (!PlayerData()->WasFirstSegmentCompleted()) StartDragTutorial();
}

void LevelSegment::StartDragTutorial() {
    generalTutorialController = GetObject()->AddComponent<TutorialController>();
    if (!generalTutorialController->TryPlayTutorial(pipesController->ConnectedPipes(), firstConnector)) {
        StopDragTutorial();
    }
}

void LevelSegment::StopDragTutorial() {
    const auto tutorial = std::exchange(generalTutorialController, nullptr);
    if (!tutorial) return;
    tutorial->StopTutorial();
    Destroy(tutorial);
}

}  // namespace Drennick::Pipes
