/*
 * Keeps one tab open and refills the shared strip with that tab's items. Clicks, the first opening
 * and requests to show an item go through ChangeTab when the tab differs; it swaps the two
 * buttons, tells listeners and loads the items. The current tab and the click handlers are
 * pointers into tabsSettings, so that list must not grow, shrink or be reordered after Init.
 */
#include "app_flow/collection/shop_tabs_handler.h"

#include "game_services/services_hub.h"
#include "rewards/shop/shop_service.h"

namespace Kestro::Gui {

void ShopTabsHandler::OnCreated() {
    shop = Services::ServicesHub::Instance()->ShopService();
}

void ShopTabsHandler::Init(const Services::ShopItemPtr& itemToHighlight, Services::InventoryItemType tabToOpen) {
    for (const ShopTabSettings& tab : tabsSettings) {
        // While IsInitialized is still false, ChangeState draws the inactive look even if that
        // state is already set, so the flag is raised afterwards.
        tab.buttonHandler->ChangeState(ShopTabButtonState::Inactive);
        tab.buttonHandler->IsInitialized = true;
        tab.buttonHandler->GetButton()->Clicked.Add(this, [this, tab = &tab] { TabButton_OnClick(tab); });
    }
    if (!currentTab) {
        if (itemToHighlight) {
            ShowItem(itemToHighlight, nullptr);
        } else {
            const bool isDefault = tabToOpen == Services::InventoryItemType::None;
            ChangeTab(FindTab(isDefault ? initialTabType : tabToOpen));
        }
    }
    UpdateTabsButtons();
}

void ShopTabsHandler::TabButton_OnClick(const ShopTabSettings* tab) {
    if (tab && tab != currentTab) ChangeTab(tab);
}

void ShopTabsHandler::ChangeTab(const ShopTabSettings* tab) {
    // A kind without a tab keeps the one that is shown.
    if (!tab) return;
    const ShopTabSettings* previous = std::exchange(currentTab, tab);
    if (previous) previous->buttonHandler->ChangeState(ShopTabButtonState::Inactive);
    tab->buttonHandler->ChangeState(ShopTabButtonState::Active);
    // Listeners already see the new CurrentTab, but the strip holds the previous tab's items until
    // the next step.
    OnTabChanged.Raise(previous, tab);
    itemsScroll->Init(shop->GetItems(tab->itemType));
    UpdateTabsButtons();
}

const ShopTabSettings* ShopTabsHandler::FindTab(Services::InventoryItemType itemType) const {
    const auto found = std::ranges::find(tabsSettings, itemType, &ShopTabSettings::itemType);
    return found == tabsSettings.end() ? nullptr : &*found;
}

void ShopTabsHandler::UpdateTabsButtons() {
    for (const ShopTabSettings& tab : tabsSettings) tab.buttonHandler->UpdateContent(shop->HasNewItems(tab.itemType));
}

Ref<ShopItemView> ShopTabsHandler::ShowItem(const Services::ShopItemPtr& item, Callback<> onComplete) {
    const ShopTabSettings* tab = FindTab(item->InventoryItem.ItemType());
    if (!tab) {
        onComplete();
        return nullptr;
    }
    // Kept because ChangeTab overwrites currentTab; the comparison below makes the strip jump in a
    // new tab and scroll within the same one.
    const ShopTabSettings* previous = currentTab;
    if (tab == currentTab) {
        UpdateTabsButtons();
    } else {
        ChangeTab(tab);
    }
    return itemsScroll->ShowItem(item, tab != previous, std::move(onComplete));
}

}  // namespace Kestro::Gui
