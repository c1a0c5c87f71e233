/*
 * Declares a base screen with a play button and a main menu built on it, whose click handlers
 * forward to callbacks in a settings object. The parts are authored fields, while the settings
 * come at run time through Initialize.
 */
#pragma once

#include "ui/core/ui_base_item.h"
#include "ui/screens/main_menu_settings.h"
#include "ui/widgets/buttons/click_listeners.h"
#include "ui/widgets/money/money_widget.h"
#include "ui/widgets/progress/progress_map.h"

namespace Modules::UiKit {

/// A row of key icons, of which the first few show.
class MainMenuKeys : public Component {
public:
    // Sets every icon on or off, so it can be called again with a larger or a smaller count.
    void Initialize(int keysCount);

private:
    // The order matters: icons are shown from index 0 upwards.
    std::vector<Ref<SceneObject>> keys;

    AUTHORED_FIELDS(MainMenuKeys, Component, keys);
};

/// A screen with a play button.
class MainScreenBase : public UiScreen {
protected:
    void OnActivated() override;
    void OnDeactivated() override;
    // The base connects this method on activation. As it is virtual, a click reaches the
    // subclass's override.
    virtual void PlayButton_OnClick() {}

    Ref<Button> playButton;
    // Protected so that subclasses can add their own buttons, which are then cleared together with
    // the play button.
    ClickListeners clicks;  ///< Cleared on deactivation.

    AUTHORED_FIELDS(MainScreenBase, UiScreen, playButton);
};

/// A main menu whose parts, but for the play button, are all optional.
class MainMenuScreen : public MainScreenBase {
public:
    // Replaces the settings. The handlers below read them at the time of the click, so buttons
    // connected earlier follow the new ones.
    void Initialize(const ScreenSettings& screenSettings, const StateEvents& stateEvents) override;

protected:
    void OnActivated() override;
    void PlayButton_OnClick() override { settings->OnPlayClicked(); }
    virtual void SettingsButton_OnClick() { settings->OnSettingsClicked(); }
    virtual void RouletteButton_OnClick() { settings->OnRouletteClicked(); }
    // The fair button runs the callback that the settings call OnBuilderClicked.
    virtual void FairButton_OnClick() { settings->OnBuilderClicked(); }
    virtual void ShopButton_OnClick() { settings->OnShopClicked(); }

    Ref<MoneyWidget> moneyWidget;
    Ref<ProgressMap> progressMap;
    Ref<SceneObject> bonusPanel;
    Ref<MainMenuKeys> keys;
    Ref<Button> settingsButton;
    Ref<Button> rouletteButton;
    Ref<Button> fairButton;
    Ref<Button> shopButton;
    // Filled from the start, so that a click before Initialize does not go through a null pointer.
    std::shared_ptr<IMainMenuSettings> settings = std::make_shared<MainMenuSettings>();

    AUTHORED_FIELDS(MainMenuScreen, MainScreenBase, moneyWidget, progressMap, bonusPanel, keys, settingsButton,
                    rouletteButton, fairButton, shopButton);
};

}  // namespace Modules::UiKit
