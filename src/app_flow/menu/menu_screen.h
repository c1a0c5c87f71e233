/*
 * Declares the main menu screen, whose code is split between the ordinary menu and its cheats.
 * Initialize must come before any click, because the handlers use the settings without a check.
 * The tabs share those settings with the screen, and the cheats reuse the play button's handler.
 */
#pragma once

#include "app_flow/collection/shop_tab_button_handler.h"
#include "engine/ui/controls/input_field.h"
#include "ui/screens/main_menu_screen.h"
#include "ui/screens/main_menu_settings.h"
#include "ui/widgets/buttons/click_listeners.h"
#include "ui/widgets/dynamic/dynamic_sub_elements.h"
#include "ui/widgets/money/money_widget.h"

namespace Kestro::Gui {

/// The zero-based level index that the level cheat's field holds: nothing unless it is all decimal digits.
std::optional<int> ParseCheatLevel(std::string_view text);

/// The screen between levels: play, the settings, and the tabs of the collection, the builder and the roulette.
class MenuScreen : public Modules::UiKit::UiScreen {
public:
    void Initialize(const Modules::UiKit::ScreenSettings& settings,
                    const Modules::UiKit::StateEvents& stateEvents) override;

    // Returns the reference held by the screen, so it is valid for as long as the screen is.
    const Ref<Modules::UiKit::MoneyWidget>& MoneyWidget() const { return moneyWidget; }

private:
    void OnDeactivated() override;
    void OnDestroyed() override;

    void CreateTabs();
    void ShowLevelNumber();
    void StartGameButton_OnClick();
    // Goes straight to the callback, without the ad board test or the fade that the play button
    // has.
    void SettingsButton_OnClick() { screenSettings->OnSettingsClicked(); }
    bool IsPointerOverAdBoard() const;
    void HideMenu(float duration);

    // See menu_screen_cheats.cpp.
    void SetCheatsState(bool enable);
    // These handlers are hooked up by SetCheatsState and are reachable while the UI manager allows
    // cheats.
    void CheatMoney();
    void CheatKeys();
    void CheatCity();
    void CheatLevel();

    Ref<LocalizeStringEvent> levelNameLabel;
    Ref<CanvasGroup> tapToPlayPanel;
    Ref<Button> startGameButton;
    Ref<Button> settingsButton;
    Ref<Modules::UiKit::MoneyWidget> moneyWidget;
    Ref<Modules::UiKit::MainMenuKeys> mainMenuKeys;
    Ref<ShopTabButtonHandler> openCollectionButton;
    Ref<ShopTabButtonHandler> openShelterButton;
    Ref<ShopTabButtonHandler> openRouletteButton;
    // The texts that the builder and roulette tabs show while locked, with the unlock level filled
    // in as a variable.
    LocalizedString cityUnlockKey;
    LocalizedString rouletteUnlockKey;

    Ref<Button> cheatButton;
    Ref<Transform> cheatsPanel;
    Ref<Button> cheatMoneyButton;
    Ref<Button> cheatKeyButton;
    Ref<Button> cheatCityButton;
    Ref<Button> cheatUIButton;
    Ref<Button> cheatLevelButton;
    Ref<InputField> cheatLevelNumberField;
    // The amount added by one press. It also forms the item id of the earning, so 5000 is recorded
    // as coins_5000.
    int cheatMoney = 5000;
    int cheatKeys = 1;

    // Null until Initialize has accepted settings of the right type.
    std::shared_ptr<Modules::UiKit::IMainMenuSettings> screenSettings;
    // Looked up once per Initialize and used to cast the ray that finds ad boards.
    Ref<Camera> _mainCamera;
    DynamicSubElementsComposite _subElements;
    // Created with the screen and reused, so refreshing the label changes its value rather than
    // making a new variable.
    std::shared_ptr<IntVariable> _levelLocalizationVariable = std::make_shared<IntVariable>();
    Modules::UiKit::ClickListeners clicks;
    // Kept apart from the menu's own listeners because SetCheatsState clears and rebuilds this set
    // by itself.
    Modules::UiKit::ClickListeners cheatClicks;

    AUTHORED_FIELDS(MenuScreen, UiScreen, levelNameLabel, tapToPlayPanel, startGameButton, settingsButton, moneyWidget,
                    mainMenuKeys, openCollectionButton, openShelterButton, openRouletteButton, cityUnlockKey,
                    rouletteUnlockKey, cheatButton, cheatsPanel, cheatMoneyButton, cheatKeyButton, cheatCityButton,
                    cheatUIButton, cheatLevelButton, cheatLevelNumberField, cheatMoney, cheatKeys);
};

}  // namespace Kestro::Gui
