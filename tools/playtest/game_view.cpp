#include "playtest/game_view.h"

#include "ui/core/ui_manager.h"

namespace Playtest {

GameView ViewGame() {
    GameView view;
    const Ref<Modules::UiKit::UiManager> ui = Modules::UiKit::UiManager::Instance();
    if (!ui) return view;
    if (const auto screen = ui->ScreenManager()->ActiveItem()) view.screen = screen->ItemType().name;
    for (const auto& popup : ui->PopupManager()->ActiveItems()) view.popups.push_back(popup->ItemType().name);
    return view;
}

}  // namespace Playtest
