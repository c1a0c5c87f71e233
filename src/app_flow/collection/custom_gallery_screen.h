#pragma once

#include "app_flow/collection/gallery_screen_base.h"

namespace Modules::UiKit {
class ISequencer;
}
namespace Kestro::Services {
class IShopService;
}

namespace Kestro::Gui {

/// The game's collection: its changes run behind the fades, its tab changes are reported, and a debug button opens
/// every item of a tab.
class CustomGalleryScreenBase : public GalleryScreenBase {
public:
    /// Opens every closed item of the shown tab, for nothing.
    void OpenAllItems();
    void OnCloseButtonClick() override;

protected:
    void OnShow() override;
    void OnHide() override;
    void CreatePopupUnlock(const std::shared_ptr<PopupUnlockSettings>& unlockSettings) override;
    void SendTabChange(const std::string& tabId) override;

private:
    void CheatButtonsSubscribe(bool subscribe);

    Ref<Button> cheatButton;  ///< Shown only with the cheats on.

    AUTHORED_FIELDS(CustomGalleryScreenBase, GalleryScreenBase, cheatButton);
};

/// Binds the collection to the player's coins, skins and rewards pool. Made anew at each visit.
class CustomGallerySettings : public Object, public IGallerySettings {
public:
    /// Marks the items that every player starts with as received.
    explicit CustomGallerySettings(const Ref<Modules::UiKit::ISequencer>& sequencer);

    void OpenItem(const std::string& tabId, const RewardPtr& reward) const;
    /// Equips the item's skin.
    void SelectItem(const std::string& tabId, const RewardPtr& reward) const;

    GalleryItemCallback OnItemOpened() const override { return {this, &CustomGallerySettings::OpenItem}; }
    GalleryItemCallback OnItemSelected() const override { return {this, &CustomGallerySettings::SelectItem}; }
    /// Leaves the tabs as they are.
    GalleryDataCallback OnDataPrepared() const override {
        return {this, [](std::vector<GalleryTabData>&) {}};
    }
    int GetReward() const override { return reward; }
    int RowsCount() const override { return 0; }
    GalleryScrollDirection ScrollDirection() const override { return GalleryScrollDirection::Default; }
    std::string Title() const override { return {}; }
    int SelectedTab() const override { return 0; }
    Callback<const std::string&, int> AdvertisingRewardCallback() const override { return nullptr; }
    GalleryEarnCallback AddCurrency() const override { return addCurrency; }
    GallerySpendCallback SpendMoney() const override { return spendMoney; }
    Delegate<int()> GetCurrency() const override { return getCurrency; }

private:
    Ref<Services::IShopService> shopService;
    int reward = 0;
    GalleryEarnCallback addCurrency;
    GallerySpendCallback spendMoney;
    Delegate<int()> getCurrency;
};

}  // namespace Kestro::Gui
