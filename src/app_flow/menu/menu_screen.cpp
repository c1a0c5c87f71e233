/*
 * Runs the main menu: Initialize takes the settings, fills the widgets, creates the tabs once and
 * hooks the buttons, and clicks are passed on to callbacks in those settings. It may run again on
 * the same screen, so it first removes old listeners and stops the old fade. Deactivation switches
 * the tabs and cheats off, and destruction disposes of the tabs.
 */
#include "app_flow/menu/menu_screen.h"

#include "app_flow/flow_services.h"
#include "app_flow/menu/menu_tab_controllers.h"
#include "engine/physics/3d/collider.h"
#include "engine/physics/3d/physics.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas/canvas_group.h"
#include "engine/ui/input/input.h"
#include "platform/ads/in_game_ad_sdk.h"

namespace Kestro::Gui {

void MenuScreen::Initialize(const Modules::UiKit::ScreenSettings& settings,
                            const Modules::UiKit::StateEvents& stateEvents) {
    UiScreen::Initialize(settings, stateEvents);
    screenSettings = Modules::UiKit::SettingsAs<Modules::UiKit::IMainMenuSettings>(settings);
    if (!screenSettings) throw ArgumentError("The menu needs its settings");

    moneyWidget->Initialize(screenSettings->GetCurrencyAmount());
    mainMenuKeys->Initialize(screenSettings->KeysCount());
    // The tabs live until the screen is destroyed, so a second Initialize must not add them again.
    // They receive the settings, which is why those are checked first.
    if (_subElements.SubElements().empty()) CreateTabs();
    _mainCamera = Camera::Main();
    ShowLevelNumber();
    // HideMenu may have left the panel faded out or still fading. The tween is killed before the
    // alpha is restored so that it cannot pull the value down again.
    Tween::KillById(this);
    tapToPlayPanel->SetAlpha(1);

    clicks.Clear();
    clicks.Add(startGameButton, {this, &MenuScreen::StartGameButton_OnClick});
    clicks.Add(settingsButton, {this, &MenuScreen::SettingsButton_OnClick});
    SetCheatsState(true);
    _subElements.SetState(true);
}

void MenuScreen::OnDeactivated() {
    // The tabs ignore a state they already have, so without this step the next Initialize would
    // not refresh them.
    _subElements.SetState(false);
    clicks.Clear();
    SetCheatsState(false);
    UiScreen::OnDeactivated();
}

void MenuScreen::OnDestroyed() {
    Tween::KillById(this);
    _subElements.Dispose();
    UiScreen::OnDestroyed();
}

void MenuScreen::CreateTabs() {
    _subElements.AddElement(std::make_shared<ShopMenuTabButtonController>(openCollectionButton, screenSettings));
    _subElements.AddElement(
        std::make_shared<CityMenuTabButtonController>(openShelterButton, screenSettings, cityUnlockKey));
    _subElements.AddElement(
        std::make_shared<RouletteMenuTabButtonController>(openRouletteButton, screenSettings, rouletteUnlockKey));
}

void MenuScreen::ShowLevelNumber() {
    // The index counts from zero and the label from one: index 0 reads as level 1.
    _levelLocalizationVariable->SetValue(Flow::Hub()->LevelService()->CurrentGlobalLevelIndex() + 1);
    levelNameLabel->StringReference()->variables.Set("number", _levelLocalizationVariable);
    levelNameLabel->RefreshString();
}

void MenuScreen::StartGameButton_OnClick() {
    // A tap on an ad board in the 3D scene should not start the level as well.
    if (IsPointerOverAdBoard()) return;
    HideMenu(0.2f);
    screenSettings->OnPlayClicked();
}

bool MenuScreen::IsPointerOverAdBoard() const {
    // Without a camera no board can be hit, so play still works.
    if (!_mainCamera) return false;
    const auto hit = Physics::Raycast(_mainCamera->ScreenPointToRay(Input::PointerPosition()));
    return hit && hit->collider->GetComponent<Platform::InGameAdPlacement>();
}

void MenuScreen::HideMenu(float duration) {
    // The id is what lets KillById find this tween.
    Tween::Fade(this, tapToPlayPanel, 0, duration).SetId(this);
}

}  // namespace Kestro::Gui
