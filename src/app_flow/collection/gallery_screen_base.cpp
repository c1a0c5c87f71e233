/*
 * Builds the collection screen from the rewards pool and runs its selection, unlocks and video
 * rewards. Initialize turns the pool's visible lists into sorted tabs, and OnTabChanged sorts the
 * current tab's items and lays them out on pooled cells. One index names both an item in itemsData
 * and its cell, so each re-sort has to be followed by a new layout. An unlock marks the item
 * received on the click, then opens its cell and charges the price in OnRewardShown, after the
 * popup if there is one.
 */
#include "app_flow/collection/gallery_screen_base.h"

#include "framework/persistence/custom_player_prefs.h"
#include "framework/services.h"
#include "rewards/pool/content_database.h"
#include "rewards/pool/rewards_pool.h"
#include "rewards/unlock/popup_unlock_settings.h"
#include "ui/core/ui_manager.h"
#include "ui/widgets/ads/ui_ads_controller.h"
#include "ui/widgets/buttons/button_scale_behaviour.h"

namespace Kestro::Gui {

namespace General = Modules::General;
using Modules::UiKit::AdActionResultType;
using Modules::UiKit::UiPopupType;

namespace {

constexpr const char* rewardPlacement = "GalleryReward";
constexpr const char* unlockShowReason = "unlock_random_in_galery";

Ref<IRewardsPool> Pool() {
    return General::Services::GetService<IRewardsPool>();
}

Ref<IContentDatabase> Catalogue() {
    return General::Services::GetService<IContentDatabase>();
}

// A negative index becomes a huge std::size_t, so at() throws for it as it does for one past the
// end. A tab index of -1 therefore never reads outside the list.
template <class T>
const T& At(const std::vector<T>& list, int index) {
    return list.at(static_cast<std::size_t>(index));
}

}  // namespace

// The order matters: tabs must be sorted before SetUpTabs ties toggles to their indexes, SetUpGrid
// must settle columns and direction before Fill counts a page, and the fillers must be in place
// before SetActiveTab lays out the cells. SelectedTab() is an index into the sorted tabs.
void GalleryScreenBase::Initialize(const Modules::UiKit::ScreenSettings& screenSettings,
                                   const Modules::UiKit::StateEvents& stateEvents) {
    UiScreen::Initialize(screenSettings, stateEvents);
    settings = Modules::UiKit::SettingsAs<IGallerySettings>(screenSettings);
    if (!settings) throw InvalidOperationError("Specified cast is not valid: the collection needs its settings");
    LoadReceivedItems();
    if (!settings->Title().empty()) titleText->SetText(settings->Title());
    PrepareData();
    // Called before the sort and before Fill, so the tabs it gets hold no fillers yet.
    if (const GalleryDataCallback prepared = settings->OnDataPrepared()) prepared(galleryData);
    // Stable, so tabs with equal order keep the sequence they had.
    std::ranges::stable_sort(galleryData, std::less(), &GalleryTabData::order);
    SetUpTabs();
    SetUpGrid();
    Fill();
    SetActiveTab(settings->SelectedTab());
    SetUpVideoButton();
}

void GalleryScreenBase::LoadReceivedItems() {
    receivedItems.clear();
    const std::string text = General::CustomPlayerPrefs::GetString(ReceivedItemsKey);
    if (text.empty()) return;
    try {
        receivedItems = General::StoredJson::Read<std::vector<std::string>>(text);
    } catch (const Error&) {
        receivedItems.clear();
    }
}

GalleryTabData GalleryScreenBase::MakeTab(const std::string& listId, const PoolSettings& pool) const {
    GalleryTabData tab;
    tab.id = listId;
    tab.order = pool.Order();
    tab.icon = pool.Icon();
    tab.unlockPrice = pool.UnlockPrice();
    tab.isButtonsVisible = pool.IsPurchasableInGallery();
    tab.isItemsSelectable = pool.IsItemsSelectable();
    return tab;
}

// Rebuilds the tabs from nothing, which also drops the fillers of an earlier run. A visible list
// gets its tab even when none of its entries pass the checks below.
void GalleryScreenBase::PrepareData() {
    galleryData.clear();
    const Ref<IRewardsPool> pool = Pool();
    const Ref<IContentDatabase> catalogue = Catalogue();
    for (const auto& [listId, poolSettings] : pool->PoolsList()) {
        const auto list = pool->Rewards().Find(listId);
        if (!poolSettings.IsVisibleInGallery() || !list) continue;
        // The reference holds through the inner loop because galleryData grows only here.
        GalleryTabData& tab = galleryData.emplace_back(MakeTab(listId, poolSettings));
        const std::string selectedId = pool->GetSelectedItem(listId);
        for (const RewardInfo& entry : *list) {
            const std::shared_ptr<IContentItem> item = catalogue->Get(entry.Id());
            if (!item || !entry.IsActive()) continue;
            // Premium items are listed only once the player has them.
            if (item->IsPremium() && !pool->IsReceived(entry.Id())) continue;
            auto data = std::make_shared<GalleryItemData>();
            data->id = item->Id();
            data->reward = Reward::CreateFromRewardInfo(entry);
            // Counted before the push and after the checks above, so the numbers have no gaps: if
            // the second of three entries is skipped, the others get 0 and 1.
            data->order = static_cast<int>(tab.itemsData.size());
            data->isOpened = pool->IsReceived(entry.Id());
            data->isPremium = item->IsPremium();
            data->isSelected = entry.Id() == selectedId;
            tab.itemsData.push_back(std::move(data));
        }
    }
}

// Ties tab i to slot i of the toggles, icons and marks, and hides the toggles left over. The count
// is checked first, so too many tabs throw before a toggle is touched.
void GalleryScreenBase::SetUpTabs() {
    const int tabCount = static_cast<int>(galleryData.size());
    if (tabCount > std::ssize(tabsToggles)) throw InvalidOperationError("The collection has more tabs than slots");
    for (int i = 0; i < tabCount; ++i) {
        const Ref<Toggle>& toggle = At(tabsToggles, i);
        toggle->GetObject()->SetActive(true);
        if (toggle->Group()) toggle->Group()->RegisterToggle(toggle);
        // Removing first keeps a single handler when Initialize runs again on the same screen.
        toggle->ValueChanged.RemoveAll(this);
        toggle->ValueChanged.Add(this, [this, i](bool isOn) {
            // The toggle being switched off is ignored; the one switched on does the whole change.
            if (isOn) OnTabChanged(i, false, true);
        });
        const GalleryTabData& tab = At(galleryData, i);
        if (tab.icon) {
            At(tabsInactiveIcons, i)->SetSprite(tab.icon);
            At(tabsActiveIcons, i)->SetSprite(tab.icon);
        }
        // Asks without saving, so the tab's mark doesn't use up the items' own marks. Those are
        // saved when the tab is laid out.
        const bool hasNew = std::ranges::any_of(tab.itemsData, [this](const GalleryItemDataPtr& item) {
            return item->isOpened && IsNewItem(item->id, false);
        });
        if (hasNew) At(tabsNewIndicators, i)->SetActive(true);
        // Looking up a missing key creates it, so each tab starts with an empty list of cells.
        itemsPool[i];
    }
    for (int i = tabCount; i < std::ssize(tabsToggles); ++i) At(tabsToggles, i)->GetObject()->SetActive(false);
}

// Settings override the authored grid only where they say something: a count of zero or less, or a
// Default direction, leaves the authored value. RowsCount() supplies the number of columns.
void GalleryScreenBase::SetUpGrid() {
    if (settings->RowsCount() > 0) gridColumnsCount = settings->RowsCount();
    if (settings->ScrollDirection() != GalleryScrollDirection::Default)
        gridScrollDirection = settings->ScrollDirection();
    ApplyColumns(gridLayoutGroup);
    if (verticalScroll) verticalScroll->GetObject()->SetActive(gridScrollDirection == GalleryScrollDirection::Vertical);
    if (horizontalScroll) {
        horizontalScroll->GetObject()->SetActive(gridScrollDirection == GalleryScrollDirection::Horizontal);
    }
}

// Serves the main grid and the grid on each horizontal page. Only 3 and 4 columns have a shape of
// their own; with another count the grid keeps its cell size and spacing.
void GalleryScreenBase::ApplyColumns(const Ref<GridLayoutGroup>& grid) const {
    if (!grid) return;
    grid->SetColumns(gridColumnsCount);
    const Rect* shape = gridColumnsCount == 4 ? &cellSize4Columns : gridColumnsCount == 3 ? &cellSize3Columns : nullptr;
    if (!shape) return;
    grid->SetCellSize(shape->Size());
    grid->SetSpacing({shape->x, shape->y});
}

void GalleryScreenBase::SetUpVideoButton() {
    // Removed before it is added, so a second Initialize doesn't make one video pay twice.
    rewardedVideoAdvertisingButton->OnRewardedVideoShown.Remove(this, &GalleryScreenBase::OnRewardedVideoButtonShow);
    rewardedVideoAdvertisingButton->OnRewardedVideoShown.Add(this, &GalleryScreenBase::OnRewardedVideoButtonShow);
    rewardedVideoAdvertisingButton->Initialize(rewardPlacement);
    rewardedVideoPrice->SetText(std::to_string(settings->GetReward()));
    // GetCurrency() returns a function; the second call asks it for the current balance.
    moneyWidget->Initialize(settings->GetCurrency()());
}

// Pads each tab with empty items. Fit completes the last row of a vertical grid or the last page
// of a horizontal one: with 3 columns and 3 rows, 10 items get 2 fillers vertically (10 % 3 = 1)
// and 8 horizontally (10 % 9 = 1). An empty tab gets none in this mode. It appends, so it has to
// run just once after PrepareData.
void GalleryScreenBase::Fill() {
    const bool isVertical = gridScrollDirection == GalleryScrollDirection::Vertical;
    const int perPage = isVertical ? gridColumnsCount : gridColumnsCount * gridRowsCount;
    for (GalleryTabData& tab : galleryData) {
        const int count = static_cast<int>(tab.itemsData.size());
        int fillers = 0;
        if (tab.fillMode == GalleryFillMode::AddCount) fillers = tab.fillCount;
        // Negative when the tab already has more than fillCount items; the loop below then adds
        // nothing.
        if (tab.fillMode == GalleryFillMode::MatchCount) fillers = tab.fillCount - count;
        if (tab.fillMode == GalleryFillMode::Fit && perPage > 0 && count % perPage > 0) {
            fillers = perPage - count % perPage;
        }
        for (int i = 0; i < fillers; ++i) tab.itemsData.push_back(std::make_shared<GalleryItemData>());
    }
}

// With `save`, the first call for an unlocked item returns true and the next one false, so its
// mark shows for one layout. Initially opened items never count as new.
bool GalleryScreenBase::IsNewItem(const std::string& id, bool save) {
    if (std::ranges::count(receivedItems, id) > 0) return false;
    // Saved before the initially opened ids are checked, so those items are recorded as seen too,
    // even though the answer for them is false.
    if (save) {
        receivedItems.push_back(id);
        General::CustomPlayerPrefs::SetObjectValue(ReceivedItemsKey, receivedItems);
    }
    return std::ranges::count(Pool()->InitiallyOpenedRewardsIds(), id) == 0;
}

void GalleryScreenBase::SetActiveTab(int index) {
    At(tabsToggles, index)->SetIsOn(true);
    // Forced, so the tab is laid out even when this index is already the current one.
    OnTabChanged(index, true, true);
}

// Shows a tab by hiding the cells of every tab and laying out its own again. The forced path
// repeats this for the same tab, which an unlock needs because it changes the item order.
void GalleryScreenBase::OnTabChanged(int index, bool forceRefresh, bool send) {
    if (index == currentTabIndex && !forceRefresh) return;
    // Set before anything below, since CurrentTab, CurrentCells and the layout methods all read
    // it.
    currentTabIndex = index;
    // The layout below marks this tab's opened items as seen, so the tab's own mark goes too.
    At(tabsNewIndicators, index)->SetActive(false);
    GalleryTabData& tab = CurrentTab();
    if (send) SendTabChange(tab.id);
    std::ranges::stable_sort(tab.itemsData, [this](const GalleryItemDataPtr& a, const GalleryItemDataPtr& b) {
        return CompareItemData(*a, *b);
    });
    for (int i = 0; i < std::ssize(tabsToggles); ++i) {
        if (const Ref<Graphic> check = At(tabsToggles, i)->CheckGraphic()) check->GetObject()->SetActive(i == index);
    }
    // All tabs' cells go, not just those of the tab being left: a tab can hold more cells than it
    // now has items. The layout reactivates the ones it uses.
    for (auto& [tabIndex, cells] : itemsPool) {
        for (const Ref<GalleryItem>& cell : cells) {
            cell->StopAnimations();
            cell->GetObject()->SetActive(false);
        }
    }
    buttonsContainer->SetActive(tab.isButtonsVisible);
    if (gridScrollDirection == GalleryScrollDirection::Horizontal) {
        LayOutPages();
    } else {
        LayOutGrid();
    }
    randomRewardPrice->SetText(std::to_string(tab.unlockPrice));
    CheckButtons();
    // Raised last, so listeners find the cells and buttons already set for the new tab.
    TabChanged.Raise();
}

void GalleryScreenBase::LayOutPages() {
    const std::vector<GalleryItemDataPtr>& items = CurrentTab().itemsData;
    // At least 1, because the page count below divides by it.
    const int perPage = std::max(1, gridColumnsCount * gridRowsCount);
    const int count = static_cast<int>(items.size());
    // Rounds up: 10 items at 9 a page give (10 + 8) / 9 = 2 pages, the first with items 0 to 8 and
    // the second with item 9.
    horizontalScroll->Initialize((count + perPage - 1) / perPage);
    const std::vector<Ref<Transform>>& pages = horizontalScroll->Childs();
    for (int page = 0; page < std::ssize(pages); ++page) {
        const Ref<Transform>& pageRoot = At(pages, page);
        ApplyColumns(pageRoot->GetComponentInChildren<GridLayoutGroup>(true));
        // Capped by count, so the last page may be partly filled and a page beyond the items gets
        // no cells.
        for (int i = page * perPage; i < std::min(count, (page + 1) * perPage); ++i) {
            const Ref<GalleryItem> cell = GetOrCreateItem(i, pageRoot, At(items, i));
            // Comes after GetOrCreateItem, whose Initialize hides the mark. Closed cells stop at
            // the first test and so are not saved as seen; their mark is still due when they open.
            if (cell->IsAvailable() && IsNewItem(At(items, i)->id, true)) cell->ShowNewIndicator();
        }
    }
}

void GalleryScreenBase::LayOutGrid() {
    if (verticalScroll) verticalScroll->SetVerticalNormalizedPosition(1);
    const std::vector<GalleryItemDataPtr>& items = CurrentTab().itemsData;
    for (int i = 0; i < std::ssize(items); ++i) {
        const Ref<GalleryItem> cell = GetOrCreateItem(i, gridLayoutGroup->GetTransform(), At(items, i));
        // Same rule as in LayOutPages: the mark goes on after the cell is bound, and only
        // available items are saved as seen.
        if (cell->IsAvailable() && IsNewItem(At(items, i)->id, true)) cell->ShowNewIndicator();
    }
}

// Binds the item to the tab's cell at this index, making the cell if needed. A call adds one cell
// at most, so indexes must come in order from 0: with 3 cells, index 5 would add a fourth and then
// throw in At.
Ref<GalleryItem> GalleryScreenBase::GetOrCreateItem(int index, const Ref<Transform>& parent,
                                                    const GalleryItemDataPtr& data) {
    std::vector<Ref<GalleryItem>>& cells = CurrentCells();
    if (index >= std::ssize(cells)) {
        // Templates are matched to tabs only when there is one for every toggle slot, used or not.
        // Otherwise the last one serves all tabs, so the list must not be empty.
        const Ref<GalleryItem>& original =
            galleryItems.size() == tabsToggles.size() ? At(galleryItems, currentTabIndex) : galleryItems.back();
        cells.push_back(Instantiate(original, parent));
    }
    // Only ever switched off here; an item that isn't selectable stays so in a selectable tab.
    if (!CurrentTab().isItemsSelectable) data->isSelectable = false;
    const Ref<GalleryItem> cell = At(cells, index);
    // A reused cell may still be running the appear tween of the last layout.
    cell->StopAnimations();
    cell->GetTransform()->SetParent(parent, false);
    cell->GetTransform()->SetSiblingIndex(index);
    // The callback keeps the index, not the item, and OnItemSelected looks it up in the sorted
    // list. It stays right because each sort is followed by binding the cells again. For an item
    // already selected it runs inside this call.
    cell->Initialize(data, {this, [this, index](const Ref<GalleryItem>&) { OnItemSelected(index); }},
                     data->isTemporal ? temporalItemSprite : nullptr);
    cell->GetObject()->SetActive(true);
    // Cells appear one after another: with the default 0.2 s, index 4 starts after 0.8 s.
    cell->PlayAppear(itemScaleAnimationTime, delayBetweenItems * static_cast<float>(index));
    return cell;
}

// An opened item with order 5 comes before a closed one with order 2; order decides only between
// items in the same state.
bool GalleryScreenBase::CompareItemData(const GalleryItemData& a, const GalleryItemData& b) const {
    if (a.isOpened != b.isOpened) return a.isOpened;
    return a.order < b.order;
}

// Keeps one selection in the tab and stores it in the pool. A cell's SetIsSelected leads here, on
// a click, on an unlock, or while a layout binds the selected item. Flags are cleared in the cells
// for the current view and in the data for the next layout.
void GalleryScreenBase::OnItemSelected(int index) {
    std::vector<Ref<GalleryItem>>& cells = CurrentCells();
    for (int i = 0; i < std::ssize(cells); ++i) {
        if (i == index) continue;
        At(cells, i)->Deselect();
        if (At(cells, i)->Data()) At(cells, i)->Data()->isSelected = false;
    }
    const GalleryTabData& tab = CurrentTab();
    const GalleryItemDataPtr& data = At(tab.itemsData, index);
    // Has to follow the loop. When an unlocked item moves from cell 6 to cell 3, cell 6 still
    // holds the same data during the new layout, so the loop clears the flag that this line sets
    // again.
    data->isSelected = true;
    Pool()->SetSelectedItem(tab.id, data->reward->Id);
    if (const GalleryItemCallback selected = settings->OnItemSelected()) selected(tab.id, data->reward);
    ItemSelected.Raise(tab.id, data->reward);
}

bool GalleryScreenBase::HasClosedItem() const {
    return std::ranges::any_of(CurrentTab().itemsData,
                               [](const GalleryItemDataPtr& item) { return !item->isOpened && !item->isTemporal; });
}

bool GalleryScreenBase::CanBuyRandomReward() const {
    // A balance equal to the price is enough.
    return settings->GetCurrency()() >= CurrentTab().unlockPrice;
}

// The pick is the first closed item in the sorted tab, that is, the one with the lowest order,
// leaving out temporal items and those without a reward.
void GalleryScreenBase::OnRandomRewardButtonClick() {
    if (!CanBuyRandomReward()) return;
    const std::vector<GalleryItemDataPtr>& items = CurrentTab().itemsData;
    const auto found = std::ranges::find_if(
        items, [](const GalleryItemDataPtr& item) { return !item->isOpened && !item->isTemporal && item->reward; });
    if (found == items.end()) return CheckButtons();
    const GalleryItemDataPtr& data = *found;
    // Set before the popup, so neither HasClosedItem nor another search takes this item for a
    // closed one.
    data->isOpened = true;
    Pool()->MarkAsReceived(data->reward->Id);

    auto unlock = std::make_shared<PopupUnlockSettings>();
    unlock->RewardAmount = data->reward->Amount;
    unlock->RewardObject = data->reward->PreviewObject();
    if (!unlock->RewardObject) unlock->RewardSprite = data->reward->Icon();
    // Kept as a number, since the callback may run long after this method and its iterator are
    // gone.
    const int index = static_cast<int>(found - items.begin());
    unlock->OnScreenHide = {this, [this, index] { OnRewardShown(index); }};
    // Don't use `found` or `data` after this call: without a popup OnRewardShown runs inside it
    // and re-sorts the items, so both would refer to whatever item has moved into that place.
    CreatePopupUnlock(unlock);
    CheckButtons();
}

void GalleryScreenBase::CreatePopupUnlock(const std::shared_ptr<PopupUnlockSettings>& unlockSettings) {
    const Ref<Modules::UiKit::IUiManager> uiManager = GetUiManager();
    // With no popup to celebrate with, the unlock goes on at once.
    if (!uiManager || !uiManager->PopupManager()->ContainsItem(UiPopupType::Unlock)) {
        return unlockSettings->OnScreenHide();
    }
    uiManager->Show(UiPopupType::Unlock, unlockShowReason, unlockSettings);
}

// Finishes an unlock. Open selects the cell, which stores the selection through OnItemSelected,
// and the price is charged after that. The index is good only until the re-sort at the end.
void GalleryScreenBase::OnRewardShown(int itemIndex) {
    const Ref<GalleryItem> cell = At(CurrentCells(), itemIndex);
    cell->Open();
    cell->PlayAppear(itemScaleAnimationTime, 0, Ease::OutBounce);
    const GalleryTabData& tab = CurrentTab();
    const GalleryItemDataPtr& data = At(tab.itemsData, itemIndex);
    settings->SpendMoney()(tab.unlockPrice, data->id);
    ShowBalanceWithBounce();
    if (gridScrollDirection == GalleryScrollDirection::Horizontal) {
        // Goes to the page that holds the item: with 3 rows and 3 columns, item 10 is on page 10 /
        // 9 = 1.
        horizontalScroll->SetActiveIndex(itemIndex / std::max(1, gridRowsCount * gridColumnsCount));
    }
    if (const GalleryItemCallback opened = settings->OnItemOpened()) opened(tab.id, data->reward);
    // Must come after the uses of `data`, a reference into the list this sorts. It is forced
    // because the index hasn't changed, and sends nothing because the tab hasn't either.
    OnTabChanged(currentTabIndex, true, false);
    CheckButtons();
}

void GalleryScreenBase::OnRewardedVideoButtonShow(AdActionResultType result) {
    // Any other result pays nothing and leaves the balance and buttons as they are.
    if (result != AdActionResultType::Success) return;
    settings->AddCurrency()(settings->GetReward(), "ad_watch", "rewarded");
    // Comes after AddCurrency, because it asks the settings for the balance again.
    ShowBalanceWithBounce();
    moneyWidget->CreateVisualMoney(rewardedVideoAdvertisingButton->GetTransform());
    CheckButtons();
    if (const auto rewarded = settings->AdvertisingRewardCallback()) rewarded(rewardPlacement, settings->GetReward());
}

void GalleryScreenBase::CheckButtons() {
    // A video watched from the screen can pay out after it has hidden, and a hidden screen shows no tab.
    if (currentTabIndex < 0) return;
    const bool isAvailable = HasClosedItem() && CanBuyRandomReward();
    randomRewardButton->SetInteractable(isAvailable);
    randomRewardButtonInactiveIndicator->SetActive(!isAvailable);
    Tween::DelayedCall(this, 0, [this] { PlayRewardedButtonDisabled(); });
}

void GalleryScreenBase::PlayRewardedButtonDisabled() {
    // The video is played up only while the player cannot pay for the next unlock.
    const auto pulse = rewardedVideoAdvertisingButton->GetComponentInChildren<ButtonScaleBehaviour>(true);
    if (pulse) pulse->SetIsIdleBlocked(randomRewardButton->Interactable());
}

void GalleryScreenBase::OnShow() {
    UiScreen::OnShow();
    // Paired with the removal in OnHide, so showing the screen again doesn't add a second handler.
    closeButton->Clicked.Add(this, &GalleryScreenBase::OnCloseButtonClick);
    if (const auto ads = General::Services::GetService<Modules::UiKit::IUiAdsController>()) {
        ads->TryShowGalleryScreenShowInterstitial({this, &GalleryScreenBase::GalleryOpenAd_OnShow});
    }
}

void GalleryScreenBase::OnHide() {
    UiScreen::OnHide();
    closeButton->Clicked.Remove(this, &GalleryScreenBase::OnCloseButtonClick);
    if (const auto ads = General::Services::GetService<Modules::UiKit::IUiAdsController>()) {
        ads->TryShowGalleryScreenHideInterstitial({this, &GalleryScreenBase::GalleryHideAd_OnShow});
    }
    // Makes CheckButtons return early while hidden, and lets the next OnTabChanged through
    // whatever its index.
    currentTabIndex = -1;
    if (const Ref<IContentDatabase> catalogue = Catalogue()) catalogue->Unload();
}

void GalleryScreenBase::OnCloseButtonClick() {
    GetUiManager()->Hide(ItemType(), "close");
}

void GalleryScreenBase::OnDestroyed() {
    // Appear tweens belong to the cells, not to the screen, so they are stopped cell by cell.
    for (auto& [tabIndex, cells] : itemsPool) {
        for (const Ref<GalleryItem>& cell : cells) {
            if (cell) cell->StopAnimations();
        }
    }
    UiScreen::OnDestroyed();
}

}  // namespace Kestro::Gui
