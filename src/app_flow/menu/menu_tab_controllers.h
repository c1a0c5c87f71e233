/*
 * Controllers that sit between a tab's button and the menu's settings object. The base class holds
 * both and leaves the reactions to a tap, an activation and a deactivation to its subclasses. The
 * city and roulette tabs pass a tap straight to the settings and carry a text about the unlock
 * level, while the shop tab also keeps the state that its badge depends on.
 */
#pragma once

#include "app_flow/collection/shop_tab_button_handler.h"
#include "app_flow/meta_actions/meta_actions_data.h"
#include "ui/screens/main_menu_settings.h"
#include "ui/widgets/dynamic/dynamic_sub_elements.h"

namespace Modules::General {
// Forward declarations are enough in this header, which only holds Refs to these types; code that
// calls them needs their full definitions.
class IScheduler;
}
namespace Kestro::Services {
class ITimeService;
}

namespace Kestro::Gui {

class IRewardsPool;

/// Drives one tab of the menu: whether it is locked, its badge, and its tap.
class MenuTabButtonController : public Object, public IDynamicSubElement {
public:
    using MenuSettings = std::shared_ptr<Modules::UiKit::IMainMenuSettings>;

    MenuTabButtonController(Ref<ShopTabButtonHandler> button, MenuSettings menuScreenSettings);

    bool IsActive() const override { return _isActive; }
    void SetState(bool isActive) override;
    void Dispose() override;

protected:
    // These hooks must not be called from the base constructor, since the derived part does not
    // exist yet at that point.
    virtual void OnClick() = 0;
    virtual void OnActivate() = 0;
    virtual void OnDeactivate() = 0;

    /// Locks the tab, with a text that names the level at which `feature` opens.
    void Lock(LocalizedString text, MetaActionType feature) const;

    Ref<ShopTabButtonHandler> Button;
    // Shared ownership keeps the settings alive for as long as the controller.
    MenuSettings MenuScreenSettings;

private:
    void OnButtonClick();

    bool _isActive = false;
};

/// Its badge says that a skin is affordable, but rests for a while after a visit without a purchase.
class ShopMenuTabButtonController : public MenuTabButtonController {
public:
    static constexpr float NoBuyNotificationCooldownSeconds = 600;

    ShopMenuTabButtonController(Ref<ShopTabButtonHandler> button, MenuSettings menuScreenSettings);

    void Dispose() override;
    bool IsInCooldown() const;

private:
    void OnClick() override;
    void OnActivate() override;
    void OnDeactivate() override;
    // The item's id is ignored: whichever item is reported counts as a purchase.
    void OnItemReceived(const std::string&) { _playerBoughtItemInShop = true; }
    // Goes through the general update instead of showing the badge outright, as what the player
    // can afford may have changed during the wait.
    void OnCooldownEnded() { UpdateCollectionNotification(); }
    void UpdateCollectionNotification();
    bool CanBuyAnyItem() const;

    float NextNotificationCheckTime = 0;
    bool _playerBoughtItemInShop = false;
    bool _needsToCheckItems = false;
    Ref<Services::ITimeService> _timeService;
    Ref<Modules::General::IScheduler> _scheduler;
    Ref<IRewardsPool> _rewardsPool;
};

class CityMenuTabButtonController : public MenuTabButtonController {
public:
    CityMenuTabButtonController(Ref<ShopTabButtonHandler> button, MenuSettings settings,
                                LocalizedString unlockLevelText)
        : MenuTabButtonController(std::move(button), std::move(settings)),
          _unlockLevelText(std::move(unlockLevelText)) {}

private:
    // There is no null check, so the constructor must be given real settings.
    void OnClick() override { MenuScreenSettings->OnBuilderClicked(); }
    void OnActivate() override;
    void OnDeactivate() override {}

    LocalizedString _unlockLevelText;
};

class RouletteMenuTabButtonController : public MenuTabButtonController {
public:
    RouletteMenuTabButtonController(Ref<ShopTabButtonHandler> button, MenuSettings settings,
                                    LocalizedString unlockLevelText);

private:
    void OnClick() override { MenuScreenSettings->OnRouletteClicked(); }
    void OnActivate() override;
    void OnDeactivate() override {}

    TimeSpan _rouletteUpdateInterval;
    LocalizedString _unlockLevelText;
};

}  // namespace Kestro::Gui
