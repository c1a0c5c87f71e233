#pragma once

#include "engine/render/sprite.h"
#include "rewards/pool/reward.h"
#include "ui/core/screen_settings.h"

namespace Kestro::Gui {

enum class GalleryScrollDirection { Default = 0, Horizontal = 1, Vertical = 2 };
ENUM_NAMES(GalleryScrollDirection, Default, Horizontal, Vertical);

/// How a tab is padded with empty cells.
enum class GalleryFillMode { None = 0, AddCount = 1, MatchCount = 2, Fit = 3 };
ENUM_NAMES(GalleryFillMode, None, AddCount, MatchCount, Fit);

/// One collectible in one tab; a filler has no id and no reward.
struct GalleryItemData {
    std::string id;
    RewardPtr reward;
    int order = 0;  ///< Among the listed items of its list.
    bool isOpened = false;
    bool isPremium = false;
    bool isSelected = false;
    bool isTemporal = false;  ///< The closed cell shows the screen's temporal background.
    bool isSelectable = true;
};

using GalleryItemDataPtr = std::shared_ptr<GalleryItemData>;

/// One tab: a list of the rewards pool.
struct GalleryTabData {
    std::string id;
    int order = 0;
    std::shared_ptr<Sprite> icon;
    std::vector<GalleryItemDataPtr> itemsData;
    int unlockPrice = 0;  ///< Coins for the next closed item.
    GalleryFillMode fillMode = GalleryFillMode::None;
    int fillCount = 0;
    bool isButtonsVisible = true;
    bool isItemsSelectable = true;
};

using GalleryItemCallback = Callback<const std::string&, const RewardPtr&>;
using GalleryDataCallback = Callback<std::vector<GalleryTabData>&>;
/// The amount, then the analytics category and item id.
using GalleryEarnCallback = Callback<int, const std::string&, const std::string&>;
/// The amount, then the item id.
using GallerySpendCallback = Callback<int, const std::string&>;

/// What the collection screen is bound to. The three currency members must be given; the other callbacks may be
/// empty.
class IGallerySettings : public virtual Modules::UiKit::IScreenSettings {
public:
    virtual GalleryItemCallback OnItemOpened() const = 0;
    virtual GalleryItemCallback OnItemSelected() const = 0;
    virtual GalleryDataCallback OnDataPrepared() const = 0;
    /// Coins that a rewarded video gives.
    virtual int GetReward() const = 0;
    /// Above 0, the grid's column count.
    virtual int RowsCount() const = 0;
    virtual GalleryScrollDirection ScrollDirection() const = 0;
    /// Empty keeps the template's title.
    virtual std::string Title() const = 0;
    virtual int SelectedTab() const = 0;
    /// The placement, then the coins.
    virtual Callback<const std::string&, int> AdvertisingRewardCallback() const = 0;
    virtual GalleryEarnCallback AddCurrency() const = 0;
    virtual GallerySpendCallback SpendMoney() const = 0;
    virtual Delegate<int()> GetCurrency() const = 0;
};

/// Settings made of plain values. It can spend nothing.
class GallerySettings : public IGallerySettings {
public:
    GalleryItemCallback OnItemOpened() const override { return onItemOpened; }
    GalleryItemCallback OnItemSelected() const override { return onItemSelected; }
    GalleryDataCallback OnDataPrepared() const override { return onDataPrepared; }
    int GetReward() const override { return reward; }
    int RowsCount() const override { return rowsCount; }
    GalleryScrollDirection ScrollDirection() const override { return scrollDirection; }
    std::string Title() const override { return title; }
    int SelectedTab() const override { return selectedTab; }
    Callback<const std::string&, int> AdvertisingRewardCallback() const override { return advertisingRewardCallback; }
    GalleryEarnCallback AddCurrency() const override { return addCurrency; }
    GallerySpendCallback SpendMoney() const override { return nullptr; }
    Delegate<int()> GetCurrency() const override { return getCurrency; }

    GalleryItemCallback onItemOpened;
    GalleryItemCallback onItemSelected;
    GalleryDataCallback onDataPrepared;
    int reward = 0;
    int rowsCount = 0;
    GalleryScrollDirection scrollDirection = GalleryScrollDirection::Default;
    std::string title;
    int selectedTab = 0;
    Callback<const std::string&, int> advertisingRewardCallback;
    GalleryEarnCallback addCurrency;
    Delegate<int()> getCurrency;
};

}  // namespace Kestro::Gui
