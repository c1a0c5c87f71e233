#pragma once

#include "app_flow/collection/shop_items_scroll.h"
#include "app_flow/collection/shop_tab_button_handler.h"
#include "game_services/skins/inventory_item.h"

namespace Kestro::Gui {

struct ShopTabSettings {
    Services::InventoryItemType itemType = Services::InventoryItemType::None;
    Ref<ShopTabButtonHandler> buttonHandler;

    AUTHORED_RECORD(ShopTabSettings, itemType, buttonHandler);
};

/// The skin browser's tabs, one a kind of skin, over one paged strip.
class ShopTabsHandler : public Behaviour {
public:
    /// Opens the item's tab at the item, or else `tabToOpen`; None asks for the initial tab.
    void Init(const Services::ShopItemPtr& itemToHighlight, Services::InventoryItemType tabToOpen);
    /// Returns the cell that will be highlighted.
    Ref<ShopItemView> ShowItem(const Services::ShopItemPtr& item, Callback<> onComplete);
    void ChangeTab(const ShopTabSettings* tab);
    /// The first tab of that kind, or none.
    const ShopTabSettings* FindTab(Services::InventoryItemType itemType) const;
    void UpdateTabsButtons();
    void TabButton_OnClick(const ShopTabSettings* tab);
    const ShopTabSettings* CurrentTab() const { return currentTab; }

    /// The previous tab, which may be none, then the new one.
    Event<const ShopTabSettings*, const ShopTabSettings*> OnTabChanged;

private:
    void OnCreated() override;

    Ref<ShopItemsScroll> itemsScroll;
    Services::InventoryItemType initialTabType = Services::InventoryItemType::Plumber;
    std::vector<ShopTabSettings> tabsSettings;

    const ShopTabSettings* currentTab = nullptr;
    Ref<Services::IShopService> shop;

    AUTHORED_FIELDS(ShopTabsHandler, Behaviour, itemsScroll, initialTabType, tabsSettings);
};

}  // namespace Kestro::Gui
