#pragma once

#include "framework/contracts/advertising_models.h"
#include "game_services/player/prefs_keys.h"
#include "game_services/player/prefs_service.h"
#include "rewards/shop/reward_items.h"

namespace Kestro::Services {

/// Decides which skin a reward gives next: it goes round each kind's list and passes over what the player owns.
/// Without `takeReward` an operation only peeks. Also keeps the bar that fills towards a gift.
class RewardItemsController : public Object {
public:
    RewardItemsController(std::shared_ptr<Drennick::Data::Shop::ShopData> shopData, Ref<IPrefsService> prefsService,
                          const IShopService& shopService)
        : shopData(std::move(shopData)), prefsService(std::move(prefsService)), shopService(shopService) {}

    /// Null when the player owns them all.
    RewardItemPtr GetNextRewardItem(InventoryItemType itemType, bool takeReward);
    /// The same; `indexNow` gets the position at which the walk stopped.
    RewardItemPtr GetNextRewardItem(InventoryItemType itemType, bool takeReward, int& indexNow);
    /// The skin that is kept back for the gift.
    RewardItemPtr GetSpecialRewardItem(InventoryItemType itemType, bool takeReward);
    int GetLockedCount(InventoryItemType itemType) const;

    int PrevGiftProgress() const { return prefsService->GetInt(PrefsKeys::Result::GetSpecialRewardProgress()); }
    int CurrentGiftProgress() const { return PrevGiftProgress() + progressPerLevel; }
    int GetCalculatedMaxGiftProgress() const;
    bool IsAllGiftProgressReceived() const { return CurrentGiftProgress() == GetCalculatedMaxGiftProgress(); }
    void ClaimGiftProgress(Drennick::Data::Shop::RewardItem::IRewardItem& gift,
                           General::RewardedVideoShowingAdsState adsState, bool isAutoSelect);
    void SkipGiftProgress();
    void ClaimProgress();

private:
    static constexpr int progressPerLevel = 10;

    bool IsInCatalogue(const RewardItemPtr& reward, bool asUnlocked) const;
    int SpecialIndex(InventoryItemType itemType) const;
    void SetSpecialIndex(InventoryItemType itemType, int index);
    /// Null when there is none, or the player owns it by now.
    RewardItemPtr LockedSpecialItem(InventoryItemType itemType) const;
    void StartNextGift();

    std::shared_ptr<Drennick::Data::Shop::ShopData> shopData;
    Ref<IPrefsService> prefsService;
    const IShopService& shopService;  ///< Owns this.
};

}  // namespace Kestro::Services
