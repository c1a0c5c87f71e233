/*
 * Connects the main menu's buttons and widgets to a settings object. Initialize chooses the
 * settings and fills the parts from them, activation adds the click handlers, and deactivation
 * clears them in the base class.
 */
#include "ui/screens/main_menu_screen.h"

namespace Modules::UiKit {

// With five icons and a count of 3, icons 0 to 2 show. A count of 0 or less hides them all, and
// one beyond the row shows them all.
void MainMenuKeys::Initialize(int keysCount) {
    for (int i = 0; i < std::ssize(keys); ++i) keys[i]->SetActive(i < keysCount);
}

void MainScreenBase::OnActivated() {
    UiScreen::OnActivated();
    clicks.Add(playButton, {this, &MainScreenBase::PlayButton_OnClick});
}

void MainScreenBase::OnDeactivated() {
    clicks.Clear();
    UiScreen::OnDeactivated();
}

void MainMenuScreen::OnActivated() {
    MainScreenBase::OnActivated();
    // These go into the base class's click list, so its OnDeactivated removes them too and the
    // menu needs none of its own.
    clicks.Add(settingsButton, {this, &MainMenuScreen::SettingsButton_OnClick});
    clicks.Add(rouletteButton, {this, &MainMenuScreen::RouletteButton_OnClick});
    clicks.Add(fairButton, {this, &MainMenuScreen::FairButton_OnClick});
    clicks.Add(shopButton, {this, &MainMenuScreen::ShopButton_OnClick});
    // Read again at each activation, so a menu that comes back shows the present amount.
    if (moneyWidget && settings->GetCurrencyAmount) moneyWidget->Initialize(settings->GetCurrencyAmount());
}

void MainMenuScreen::Initialize(const ScreenSettings& screenSettings, const StateEvents& stateEvents) {
    MainScreenBase::Initialize(screenSettings, stateEvents);
    // Without screen settings the menu gets a new default object, not the settings of an earlier
    // call.
    settings = screenSettings ? SettingsAs<IMainMenuSettings>(screenSettings) : std::make_shared<MainMenuSettings>();
    if (bonusPanel) bonusPanel->SetActive(settings->IsBonusLevel());
    if (keys) keys->Initialize(settings->KeysCount());
    if (moneyWidget) moneyWidget->Initialize(settings->GetCurrencyAmount());
    if (rouletteButton) rouletteButton->GetObject()->SetActive(settings->IsRouletteAvailable());
    if (settings->ProgressMapDelegate) {
        progressMap->Init(settings->ProgressMapDelegate);
        progressMap->Play();
    }
}

}  // namespace Modules::UiKit
