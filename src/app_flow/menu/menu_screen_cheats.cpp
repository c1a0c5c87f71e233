/*
 * Holds the menu's cheats: a button that toggles a panel, and handlers that grant currency or an
 * unlock, switch the UI or jump to a level. SetCheatsState is called when the menu is initialized
 * and when it is deactivated, and it decides whether the handlers are attached at all. The
 * handlers change the real services and then refresh the widget where one shows the value.
 */
#include <charconv>

#include "app_flow/flow_services.h"
#include "app_flow/menu/menu_screen.h"
#include "builder/service/builder_service.h"
#include "ui/core/ui_manager.h"

namespace Kestro::Gui {

void MenuScreen::SetCheatsState(bool enable) {
    const bool hasCheats = GetUiManager() && GetUiManager()->Cheats();
    // Visibility depends on the UI manager alone, while the listeners below also need the enable
    // flag. The panel starts closed each time.
    cheatButton->GetObject()->SetActive(hasCheats);
    cheatsPanel->GetObject()->SetActive(false);
    // Cleared before the early return, so turning the cheats off detaches them and turning them on
    // twice does not double a click.
    cheatClicks.Clear();
    if (!hasCheats || !enable) return;

    const Ref<SceneObject> panel = cheatsPanel->GetObject();
    cheatClicks.Add(cheatButton, {this, [panel] { panel->SetActive(!panel->ActiveSelf()); }});
    cheatClicks.Add(cheatMoneyButton, {this, &MenuScreen::CheatMoney});
    cheatClicks.Add(cheatKeyButton, {this, &MenuScreen::CheatKeys});
    cheatClicks.Add(cheatCityButton, {this, &MenuScreen::CheatCity});
    cheatClicks.Add(cheatUIButton, {this, [] { Modules::UiKit::UiManager::Instance()->SwitchUI(); }});
    cheatClicks.Add(cheatLevelButton, {this, &MenuScreen::CheatLevel});
}

void MenuScreen::CheatMoney() {
    Log::Info(fmt::format("MONEY: {}", cheatMoney));
    const Ref<Services::ICurrencyService> currency = Flow::Hub()->CurrencyService();
    currency->EarnMoney(cheatMoney, "cheat", fmt::format("coins_{}", cheatMoney));
    if (moneyWidget) moneyWidget->SetValueWithBounce(currency->GetMoney());
}

void MenuScreen::CheatKeys() {
    Log::Info(fmt::format("KEYS: {}", cheatKeys));
    Flow::Hub()->CurrencyService()->EarnKeys(cheatKeys);
    // The key counter is initialized again with the new total, as that is how this screen sets its
    // value.
    mainMenuKeys->Initialize(screenSettings->KeysCount());
}

void MenuScreen::CheatCity() {
    Log::Info("CITY: add free building");
    Modules::UiKit::Builder::BuilderService::Service()->AddFreeUnlock();
}

// "12" gives 12. An empty text, "abc" and "+5" fail to parse, "12a" stops before its end, and a
// number too large for an int reports an error, so all of these give nothing.
std::optional<int> ParseCheatLevel(std::string_view text) {
    int levelIndex = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), levelIndex);
    // The level service walks its groups for a level index, and would never reach a negative one.
    if (error != std::errc() || end != text.data() + text.size() || levelIndex < 0) return std::nullopt;
    return levelIndex;
}

void MenuScreen::CheatLevel() {
    const std::optional<int> levelIndex = ParseCheatLevel(cheatLevelNumberField->GetText());
    if (!levelIndex) return;
    Flow::Hub()->LevelService()->UaJumpToLevel(*levelIndex, false);
    // Follows the same path as a press on play, so the pointer test for ad boards applies here
    // too.
    StartGameButton_OnClick();
}

}  // namespace Kestro::Gui
