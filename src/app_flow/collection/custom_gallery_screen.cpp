/*
 * Adds to the base gallery screen the fades, the tab reports and a cheat that opens a whole tab,
 * and supplies settings that bind such a screen to the game's services. Showing and hiding the
 * screen add and remove the button handlers in pairs, while popups and closing pass the base
 * method on as an action to run behind a fade. The cheat and the settings both record opened items
 * in the same rewards pool.
 */
#include "app_flow/collection/custom_gallery_screen.h"

#include "app_flow/flow_services.h"
#include "framework/services.h"
#include "game_services/data/data_hub.h"
#include "rewards/pool/rewards_pool.h"
#include "rewards/shop/shop_data.h"
#include "rewards/shop/shop_service.h"
#include "rewards/unlock/popup_unlock_settings.h"
#include "ui/core/ui_manager.h"

namespace Kestro::Gui {

namespace {

Ref<IRewardsPool> Pool() {
    return Modules::General::Services::GetService<IRewardsPool>();
}

/// Runs `action` behind the fade, or at once where there is none.
void BehindFade(Modules::UiKit::CustomFade::FadeType type, Callback<> action) {
    const Ref<Modules::UiKit::CustomFade> fade = Modules::UiKit::CustomFade::Instance();
    if (!fade) return action();
    fade->FadeInOut(type, std::move(action));
}

}  // namespace

void CustomGalleryScreenBase::OnShow() {
    // Needs its match in `OnHide`, or a screen shown twice would answer one click twice.
    randomRewardButton->Clicked.Add(this, &CustomGalleryScreenBase::OnRandomRewardButtonClick);
    GalleryScreenBase::OnShow();
    CheatButtonsSubscribe(true);
}

void CustomGalleryScreenBase::OnHide() {
    randomRewardButton->Clicked.Remove(this, &CustomGalleryScreenBase::OnRandomRewardButtonClick);
    GalleryScreenBase::OnHide();
    CheatButtonsSubscribe(false);
}

void CustomGalleryScreenBase::CheatButtonsSubscribe(bool subscribe) {
    const Ref<Modules::UiKit::IUiManager> uiManager = GetUiManager();
    // With no UI manager the cheats count as off, so the button is hidden.
    const bool cheats = uiManager && uiManager->Cheats();
    if (!cheatButton) return;
    cheatButton->GetObject()->SetActive(cheats);
    if (!cheats) return;
    // Removing first keeps a repeated subscribe from adding a second handler; when unsubscribing,
    // this is the whole job.
    cheatButton->Clicked.Remove(this, &CustomGalleryScreenBase::OpenAllItems);
    if (subscribe) cheatButton->Clicked.Add(this, &CustomGalleryScreenBase::OpenAllItems);
}

void CustomGalleryScreenBase::OpenAllItems() {
    const std::vector<GalleryItemDataPtr>& items = CurrentTab().itemsData;
    const std::vector<Ref<GalleryItem>>& cells = Cells(CurrentTabIndex());
    for (std::size_t i = 0; i < items.size(); ++i) {
        const GalleryItemDataPtr& data = items[i];
        // Passes over items already open, temporal ones, and fillers, which have no reward whose
        // id could be marked.
        if (data->isOpened || data->isTemporal || !data->reward) continue;
        data->isOpened = true;
        Pool()->MarkAsReceived(data->reward->Id);
        // Items and cells are matched by index, and there may be fewer cells than items. An item
        // without a cell is still opened in the data and the pool.
        if (i < cells.size()) cells[i]->SetAvailable();
    }
    // Done once after the loop, when the data of the whole tab has changed.
    OnTabChanged(CurrentTabIndex(), true, false);
    CheckButtons();
}

void CustomGalleryScreenBase::CreatePopupUnlock(const std::shared_ptr<PopupUnlockSettings>& unlockSettings) {
    BehindFade(Modules::UiKit::CustomFade::FadeType::DefaultFade,
               {this, [this, unlockSettings] { GalleryScreenBase::CreatePopupUnlock(unlockSettings); }});
}

void CustomGalleryScreenBase::OnCloseButtonClick() {
    BehindFade(Modules::UiKit::CustomFade::FadeType::WaveFade,
               {this, [this] { GalleryScreenBase::OnCloseButtonClick(); }});
}

void CustomGalleryScreenBase::SendTabChange(const std::string& tabId) {
    GalleryScreenBase::SendTabChange(tabId);
    Flow::Hub()->GameEventService()->GalleryEvents().TabChange(tabId);
}

CustomGallerySettings::CustomGallerySettings(const Ref<Modules::UiKit::ISequencer>&)
    : shopService(Flow::Hub()->ShopService()),
      reward(Services::DataHub::Instance()->Shop()->AdReward()),
      addCurrency(Flow::Hub()->CurrencyService(), &Services::ICurrencyService::EarnMoney),
      spendMoney(Flow::Hub()->CurrencyService(), &Services::ICurrencyService::SpendMoney),
      getCurrency(Flow::Hub()->CurrencyService(), &Services::ICurrencyService::GetMoney) {
    const Ref<IRewardsPool> pool = Pool();
    if (!pool) return;
    // The settings are made anew at each visit, so the same ids are marked again each time.
    for (const std::string& id : pool->InitiallyOpenedRewardsIds()) pool->MarkAsReceived(id);
}

void CustomGallerySettings::OpenItem(const std::string&, const RewardPtr& item) const {
    // The tab plays no part: the reward's id alone is recorded.
    Pool()->MarkAsReceived(item->Id);
}

void CustomGallerySettings::SelectItem(const std::string&, const RewardPtr& item) const {
    shopService->TrySelectItem(*item);
}

}  // namespace Kestro::Gui
