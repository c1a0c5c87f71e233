/*
 * Drives the menu's shop, city and roulette tabs. The base class turns changes of the menu's state
 * into OnActivate and OnDeactivate, and lets clicks through while the tab is usable. On activation
 * each tab works out afresh whether it is locked and whether its notification shows. The shop tab
 * also keeps a cooldown, so that a player who left the shop without buying is not prompted again
 * at once.
 */
#include "app_flow/menu/menu_tab_controllers.h"

#include "app_flow/flow_services.h"
#include "app_flow/meta_actions/meta_actions_manager.h"
#include "builder/service/builder_service.h"
#include "framework/persistence/custom_player_prefs.h"
#include "framework/scheduler/scheduler.h"
#include "game_services/boot/game_manager.h"
#include "rewards/pool/content_database.h"
#include "rewards/pool/rewards_pool.h"
#include "rewards/roulette/custom_roulette_settings.h"
#include "rewards/roulette/roulette_service.h"

namespace Kestro::Gui {

namespace General = Modules::General;

MenuTabButtonController::MenuTabButtonController(Ref<ShopTabButtonHandler> button, MenuSettings menuScreenSettings)
    : Button(std::move(button)), MenuScreenSettings(std::move(menuScreenSettings)) {
    Button->GetButton()->Clicked.Add(this, &MenuTabButtonController::OnButtonClick);
}

void MenuTabButtonController::Dispose() {
    // The button may already be gone when the menu is torn down, hence the checks.
    if (Button && Button->GetButton()) Button->GetButton()->Clicked.RemoveAll(this);
}

void MenuTabButtonController::SetState(bool isActive) {
    // Just a real change reaches the handlers, so activating twice does not schedule or count
    // anything twice.
    if (std::exchange(_isActive, isActive) == isActive) return;
    if (isActive) return OnActivate();
    OnDeactivate();
}

void MenuTabButtonController::OnButtonClick() {
    // A locked tab is Inactive, so its clicks end here even while the menu is open.
    if (_isActive && Button->State() == ShopTabButtonState::Active) OnClick();
}

// Puts the level at which the feature unlocks into the text's "number" variable and disables the
// tab.
void MenuTabButtonController::Lock(LocalizedString text, MetaActionType feature) const {
    const int level = Flow::Hub()->MetaActionsManager()->GetUnlockLevelNumber(feature);
    text.variables.Set("number", std::make_shared<IntVariable>(level));
    Button->SetText(text);
    Button->SetState(ShopTabButtonState::Inactive);
}

ShopMenuTabButtonController::ShopMenuTabButtonController(Ref<ShopTabButtonHandler> button,
                                                         MenuSettings menuScreenSettings)
    : MenuTabButtonController(std::move(button), std::move(menuScreenSettings)),
      _timeService(Flow::Hub()->TimeService()),
      _scheduler(General::Services::GetService<General::IScheduler>()),
      _rewardsPool(General::Services::GetService<IRewardsPool>()) {}

void ShopMenuTabButtonController::Dispose() {
    MenuTabButtonController::Dispose();
    // The menu can be disposed of while the shop is open, when the subscription made by OnClick is
    // still in place.
    if (_rewardsPool) _rewardsPool->Received.RemoveAll(this);
}

bool ShopMenuTabButtonController::IsInCooldown() const {
    // The comparison is strict: at the exact end time the cooldown is over.
    return _timeService->GameTime() < NextNotificationCheckTime;
}

void ShopMenuTabButtonController::OnClick() {
    // Marks that a visit has begun. OnActivate evaluates it when the menu comes back, and
    // purchases are listened for just in between.
    _needsToCheckItems = true;
    _rewardsPool->Received.Add(this, &ShopMenuTabButtonController::OnItemReceived);
    MenuScreenSettings->OnShopClicked();
}

void ShopMenuTabButtonController::OnActivate() {
    _rewardsPool->Received.RemoveAll(this);
    const float now = _timeService->GameTime();
    // The exchange makes one visit count once. A cooldown that is still running is not extended:
    // with its end at 160, a visit that ends at 100 without a purchase leaves it at 160.
    if (std::exchange(_needsToCheckItems, false) && !_playerBoughtItemInShop && now > NextNotificationCheckTime) {
        NextNotificationCheckTime = now + NoBuyNotificationCooldownSeconds;
    }
    // Comes after the cooldown may have started, because the notification depends on it.
    UpdateCollectionNotification();
    if (IsInCooldown()) {
        // A frame later, so that rounding cannot end the wait just short of the cooldown's end.
        const float wait = NextNotificationCheckTime - now + Time::maxDelta;
        _scheduler->ScheduleMethod(this, {this, &ShopMenuTabButtonController::OnCooldownEnded}, wait);
    }
    Button->SetState(ShopTabButtonState::Active);
}

void ShopMenuTabButtonController::OnDeactivate() {
    // The wait is dropped with the menu closed, and OnActivate schedules whatever remains of it on
    // return.
    if (_scheduler) _scheduler->UnscheduleMethod(this, {this, &ShopMenuTabButtonController::OnCooldownEnded});
}

void ShopMenuTabButtonController::UpdateCollectionNotification() {
    Button->UpdateContent(!IsInCooldown() && !_playerBoughtItemInShop && CanBuyAnyItem());
}

bool ShopMenuTabButtonController::CanBuyAnyItem() const {
    // An item counts when the content database knows its id and the player has not received it
    // yet.
    const auto isForSale = [this](const RewardInfo& reward) {
        return IContentDatabase::Service()->Get(reward.Id()) && !_rewardsPool->IsReceived(reward.Id());
    };
    int price = 0;
    bool isAnyForSale = false;
    for (const auto& [list, settings] : _rewardsPool->PoolsList()) {
        price = settings.UnlockPrice();
        isAnyForSale = isAnyForSale || std::ranges::any_of(_rewardsPool->Rewards().GetOr(list), isForSale);
    }
    return isAnyForSale && Flow::Hub()->CurrencyService()->GetMoney() >= price;
}

void CityMenuTabButtonController::OnActivate() {
    // With the builder turned off the whole button is hidden and the lock and notification are not
    // touched.
    if (!Services::GameManager::Instance()->IsBuilderTurnedOn()) return Button->GetObject()->SetActive(false);
    // The stored flag, not the level number, decides whether the tab is open. The level is used
    // just for the text on the lock.
    if (General::CustomPlayerPrefs::GetBool(BuilderMetaAction::wasBuilderShownKey)) {
        Button->SetState(ShopTabButtonState::Active);
    } else {
        Lock(_unlockLevelText, MetaActionType::Building);
    }
    Button->UpdateContent(Modules::UiKit::Builder::BuilderService::Service()->HasFreeUnlock());
}

RouletteMenuTabButtonController::RouletteMenuTabButtonController(Ref<ShopTabButtonHandler> button,
                                                                 MenuSettings settings, LocalizedString unlockLevelText)
    : MenuTabButtonController(std::move(button), std::move(settings)),
      _rouletteUpdateInterval(CustomRouletteSettings(false).RouletteUpdateInterval()),
      _unlockLevelText(std::move(unlockLevelText)) {}

void RouletteMenuTabButtonController::OnActivate() {
    if (!General::CustomPlayerPrefs::GetBool(Services::PrefsKeys::Roulette::WasRouletteShown)) {
        Lock(_unlockLevelText, MetaActionType::Roulette);
        // A locked roulette shows no notification, even if a spin would be available.
        return Button->UpdateContent(false);
    }
    Button->SetState(ShopTabButtonState::Active);
    // Either a spin that is due by the interval or a free spin is enough to light the
    // notification.
    Button->UpdateContent(RouletteService::IsRouletteAvailable(_rouletteUpdateInterval) ||
                          RouletteService::IsFreeSpinAvailable());
}

}  // namespace Kestro::Gui
