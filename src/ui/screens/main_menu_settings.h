#pragma once

#include "ui/core/screen_settings.h"

namespace Modules::UiKit {

class IProgressMapDelegate;

/// What the main menu shows and does. An empty callback makes its button do nothing.
class IMainMenuSettings : public virtual IScreenSettings {
public:
    Callback<> OnPlayClicked;
    Delegate<int()> GetCurrencyAmount;
    Delegate<int()> KeysCount;
    Delegate<bool()> IsBonusLevel;
    Delegate<bool()> IsRouletteAvailable;
    std::shared_ptr<IProgressMapDelegate> ProgressMapDelegate;
    Callback<> OnRouletteClicked;
    Callback<> OnBuilderClicked;
    Callback<> OnSettingsClicked;
    Callback<> OnShopClicked;
};

/// Starts with no bonus level, and with the roulette available.
class MainMenuSettings : public IMainMenuSettings {
public:
    MainMenuSettings() {
        IsBonusLevel = {AppLifetime(), [] { return false; }};
        IsRouletteAvailable = {AppLifetime(), [] { return true; }};
    }
};

}  // namespace Modules::UiKit
