#include "playtest/game_view.h"

#include "game_services/boot/game_manager.h"
#include "game_services/levels/level.h"
#include "game_services/levels/level_service.h"
#include "game_services/services_hub.h"
#include "puzzle/segments/level_segment_base.h"
#include "puzzle/segments/levels/reference_level.h"
#include "ui/core/ui_manager.h"
#include "ui/flow/flow_sequencer.h"

namespace Playtest {

namespace {

void ViewFlow(GameView& view) {
    const Ref<Kestro::Services::GameManager> game = Kestro::Services::GameManager::Instance();
    const auto sequencer = game ? game->Sequencer().As<Modules::UiKit::FlowSequencer>() : nullptr;
    if (!sequencer || !sequencer->CurrentState()) return;
    view.state = sequencer->CurrentState()->StateAlias;
}

void ViewUi(GameView& view) {
    const Ref<Modules::UiKit::UiManager> ui = Modules::UiKit::UiManager::Instance();
    if (!ui) return;
    if (const auto screen = ui->ScreenManager()->ActiveItem()) view.screen = screen->ItemType().name;
    for (const auto& popup : ui->PopupManager()->ActiveItems()) view.popups.push_back(popup->ItemType().name);
}

void ViewLevel(GameView& view) {
    if (!Kestro::Services::GameManager::Instance()) return;
    const Ref<Kestro::Services::LevelService> levels = Kestro::Services::ServicesHub::Instance()->LevelService();
    view.playerLevel = levels->CurrentGlobalLevelIndex() + 1;
    const Ref<Kestro::Services::Level> level = levels->ActiveLevel();
    if (!level) return;
    view.level = levels->CurrentGlobalLevelIndex() + 1;
    if (!level->ActiveSegment()) return;
    view.segment = level->CurrentSegmentIndex() + 1;
    view.segmentPath = level->Reference()->SegmentPaths().at(static_cast<std::size_t>(level->CurrentSegmentIndex()));
    view.isSegmentActive = level->ActiveSegment()->IsSegmentActive();
}

}  // namespace

GameView ViewGame() {
    GameView view;
    ViewFlow(view);
    ViewUi(view);
    ViewLevel(view);
    return view;
}

}  // namespace Playtest
