#pragma once

#include "app_flow/collection/gallery_item.h"
#include "engine/ui/controls/scroll_rect.h"
#include "engine/ui/controls/toggle.h"
#include "engine/ui/layout/layout_group.h"
#include "engine/ui/text/text.h"
#include "ui/core/ui_base_item.h"
#include "ui/widgets/ads/rewarded_video_buttons.h"
#include "ui/widgets/money/money_widget.h"
#include "ui/widgets/paging/horizontal_scroll.h"

namespace Kestro::Gui {

class PopupUnlockSettings;
struct PoolSettings;

/// The collection: a tab for each list of the rewards pool that the gallery shows, a grid of closed and opened
/// items in each, the selection of one opened item a tab, the unlock of the next closed item for coins, and coins for
/// a video. New arrivals carry a mark until they have been seen.
class GalleryScreenBase : public Modules::UiKit::UiScreen {
public:
    static constexpr const char* ReceivedItemsKey = "gallery_received_items";

    void Initialize(const Modules::UiKit::ScreenSettings& screenSettings,
                    const Modules::UiKit::StateEvents& stateEvents) override;

    virtual void SetActiveTab(int index);
    /// Rebuilds the tab unless it is shown already; `send` reports the change.
    virtual void OnTabChanged(int index, bool forceRefresh, bool send);
    virtual void OnItemSelected(int index);
    /// Opens the next closed item of the tab, if the player can pay for it.
    virtual void OnRandomRewardButtonClick();
    /// After the unlock popup: shows the item opened and selected, and charges its price.
    virtual void OnRewardShown(int itemIndex);
    virtual void OnRewardedVideoButtonShow(Modules::UiKit::AdActionResultType result);
    virtual void CheckButtons();
    virtual void OnCloseButtonClick();

    /// -1 while no tab is shown.
    int CurrentTabIndex() const { return currentTabIndex; }
    const std::vector<GalleryTabData>& GalleryData() const { return galleryData; }
    /// The cells made so far for a tab, in the order of its items.
    const std::vector<Ref<GalleryItem>>& Cells(int tabIndex) { return itemsPool[tabIndex]; }

    Event<const std::string&, const RewardPtr&> ItemSelected;
    Event<> TabChanged;

protected:
    void OnDestroyed() override;
    void OnShow() override;
    void OnHide() override;

    virtual void Fill();
    virtual Ref<GalleryItem> GetOrCreateItem(int index, const Ref<Transform>& parent, const GalleryItemDataPtr& data);
    virtual bool HasClosedItem() const;
    virtual void PlayRewardedButtonDisabled();
    virtual void CreatePopupUnlock(const std::shared_ptr<PopupUnlockSettings>& unlockSettings);
    virtual void SendTabChange(const std::string& /*tabId*/) {}
    virtual void GalleryOpenAd_OnShow(Modules::UiKit::AdActionResultType /*result*/) {}
    virtual void GalleryHideAd_OnShow(Modules::UiKit::AdActionResultType /*result*/) {}
    /// Opened items first, then by their place in the list.
    virtual bool CompareItemData(const GalleryItemData& a, const GalleryItemData& b) const;

    GalleryTabData& CurrentTab() { return galleryData.at(static_cast<std::size_t>(currentTabIndex)); }
    const GalleryTabData& CurrentTab() const { return galleryData.at(static_cast<std::size_t>(currentTabIndex)); }
    std::vector<Ref<GalleryItem>>& CurrentCells() { return itemsPool[currentTabIndex]; }
    /// Whether the item counts as new; with `save`, it is seen from now on.
    bool IsNewItem(const std::string& id, bool save);

    Ref<Button> randomRewardButton;
    std::shared_ptr<IGallerySettings> settings;

private:
    void LoadReceivedItems();
    void PrepareData();
    GalleryTabData MakeTab(const std::string& listId, const PoolSettings& pool) const;
    void SetUpTabs();
    void SetUpGrid();
    void ApplyColumns(const Ref<GridLayoutGroup>& grid) const;
    void LayOutPages();
    void LayOutGrid();
    void SetUpVideoButton();
    void ShowBalanceWithBounce() { moneyWidget->SetValueWithBounce(settings->GetCurrency()()); }
    bool CanBuyRandomReward() const;

    Ref<Button> closeButton;
    Ref<Modules::UiKit::MoneyWidget> moneyWidget;
    Ref<Text> titleText;
    float delayBetweenItems = 0.2f;
    float itemScaleAnimationTime = 0.3f;
    std::shared_ptr<Sprite> temporalItemSprite;
    std::vector<Ref<Toggle>> tabsToggles;
    std::vector<Ref<Image>> tabsInactiveIcons;
    std::vector<Ref<Image>> tabsActiveIcons;
    std::vector<Ref<SceneObject>> tabsNewIndicators;
    std::vector<Ref<GalleryItem>> galleryItems;  ///< Cell templates: one a tab, or the last for all.
    Ref<SceneObject> buttonsContainer;
    Ref<Modules::UiKit::RewardedVideoAdvertisingButton> rewardedVideoAdvertisingButton;
    Ref<Text> rewardedVideoPrice;
    Ref<Text> randomRewardPrice;
    Ref<SceneObject> randomRewardButtonInactiveIndicator;
    int gridColumnsCount = 3;
    int gridRowsCount = 3;
    GalleryScrollDirection gridScrollDirection = GalleryScrollDirection::Vertical;
    Ref<ScrollRect> verticalScroll;
    Ref<Modules::UiKit::HorizontalScroll> horizontalScroll;
    Ref<GridLayoutGroup> gridLayoutGroup;
    Rect cellSize3Columns;  ///< Cell width and height; x and y are the spacing.
    Rect cellSize4Columns;

    int currentTabIndex = -1;
    std::map<int, std::vector<Ref<GalleryItem>>> itemsPool;
    std::vector<std::string> receivedItems;
    std::vector<GalleryTabData> galleryData;

    AUTHORED_FIELDS(GalleryScreenBase, UiScreen, closeButton, moneyWidget, titleText, delayBetweenItems,
                    itemScaleAnimationTime, temporalItemSprite, tabsToggles, tabsInactiveIcons, tabsActiveIcons,
                    tabsNewIndicators, galleryItems, buttonsContainer, rewardedVideoAdvertisingButton,
                    rewardedVideoPrice, randomRewardButton, randomRewardPrice, randomRewardButtonInactiveIndicator,
                    gridColumnsCount, gridRowsCount, gridScrollDirection, verticalScroll, horizontalScroll,
                    gridLayoutGroup, cellSize3Columns, cellSize4Columns);
};

}  // namespace Kestro::Gui
