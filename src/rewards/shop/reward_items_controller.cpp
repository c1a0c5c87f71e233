/*
 * Walks each kind's reward list to find the next skin the player lacks, and runs the progress
 * towards the gift. The position of each walk, the kept-back skin, the gift's progress and the
 * number of the current target all live in the preference store, while ownership is read from the
 * shop's catalogue. The ordinary walk steps over the kept-back skin, so the two must be updated in
 * the right order when a gift ends.
 */
#include "rewards/shop/reward_items_controller.h"

#include "rewards/shop/shop_data.h"
#include "rewards/shop/shop_service.h"

namespace Kestro::Services {

namespace {

constexpr int none = -1;

}  // namespace

RewardItemPtr RewardItemsController::GetNextRewardItem(InventoryItemType itemType, bool takeReward) {
    int indexNow = 0;
    return GetNextRewardItem(itemType, takeReward, indexNow);
}

RewardItemPtr RewardItemsController::GetNextRewardItem(InventoryItemType itemType, bool takeReward, int& indexNow) {
    const std::vector<RewardItemPtr> items = shopData->GetRewardItems(itemType);
    const int count = static_cast<int>(items.size());
    if (count == 0) return nullptr;

    const std::string key = PrefsKeys::Shop::GetRewardItemIndexKey(itemType);
    // Brings a stored position back into the list, even a negative one or one left from a longer
    // list: with 5 items, 7 becomes 2 and -1 becomes 4. The walk then starts at the item after it.
    indexNow = (prefsService->GetInt(key) % count + count) % count;
    RewardItemPtr found;
    // At most one full round, so the stored position itself is tried last. If nothing is found,
    // the walk ends where it began.
    for (int step = 0; step < count && !found; ++step) {
        indexNow = (indexNow + 1) % count;
        const RewardItemPtr& item = items[static_cast<std::size_t>(indexNow)];
        if (indexNow != SpecialIndex(itemType) && !IsInCatalogue(item, true)) found = item;
    }
    if (takeReward) prefsService->SetInt(key, indexNow);
    // When all the others are owned, the kept-back skin is given after all.
    return found ? found : LockedSpecialItem(itemType);
}

RewardItemPtr RewardItemsController::GetSpecialRewardItem(InventoryItemType itemType, bool takeReward) {
    // A skin already kept back stays the choice until it is owned or its index is cleared, so
    // repeated calls agree.
    if (RewardItemPtr special = LockedSpecialItem(itemType)) return special;
    int position = none;
    const RewardItemPtr picked = GetNextRewardItem(itemType, takeReward, position);
    if (takeReward) SetSpecialIndex(itemType, picked ? position : none);
    return picked;
}

int RewardItemsController::GetLockedCount(InventoryItemType itemType) const {
    const auto isLocked = [this](const RewardItemPtr& item) { return IsInCatalogue(item, false); };
    return static_cast<int>(std::ranges::count_if(shopData->GetRewardItems(itemType), isLocked));
}

// A skin absent from the catalogue gives false for both values of `asUnlocked`, so it counts
// neither as locked nor as owned.
bool RewardItemsController::IsInCatalogue(const RewardItemPtr& reward, bool asUnlocked) const {
    const std::optional<InventoryItem> skin = reward->CreateInventoryItem();
    return std::ranges::any_of(shopService.AllItems(), [&](const ShopItemPtr& item) {
        return item->IsUnlocked == asUnlocked && item->InventoryItem == skin;
    });
}

int RewardItemsController::SpecialIndex(InventoryItemType itemType) const {
    return prefsService->GetInt(PrefsKeys::Result::GetSpecialRewardItemIndexKey(itemType), none);
}

void RewardItemsController::SetSpecialIndex(InventoryItemType itemType, int index) {
    prefsService->SetInt(PrefsKeys::Result::GetSpecialRewardItemIndexKey(itemType), index);
}

RewardItemPtr RewardItemsController::LockedSpecialItem(InventoryItemType itemType) const {
    const std::vector<RewardItemPtr> items = shopData->GetRewardItems(itemType);
    const int index = SpecialIndex(itemType);
    if (index < 0 || items.empty()) return nullptr;
    const RewardItemPtr& special = items[static_cast<std::size_t>(index) % items.size()];
    return IsInCatalogue(special, true) ? nullptr : special;
}

int RewardItemsController::GetCalculatedMaxGiftProgress() const {
    const std::vector<int>& targets = shopData->GiftProgressSequnce();
    // Without this check the clamp below would get an upper bound of -1, under its lower bound.
    if (targets.empty()) throw ContentError(shopData->Describe() + ": giftProgressSequence is empty");
    const int index = prefsService->GetInt(PrefsKeys::Result::GetSpecialRewardProgressIndex());
    // The stored index keeps growing with each gift, so the last target repeats: with targets 30
    // and 50, index 5 still gives 50.
    return targets[static_cast<std::size_t>(std::clamp(index, 0, static_cast<int>(targets.size()) - 1))];
}

void RewardItemsController::ClaimGiftProgress(Drennick::Data::Shop::RewardItem::IRewardItem& gift,
                                              General::RewardedVideoShowingAdsState, bool) {
    gift.TryGive();
    // Clearing comes before the new pick; otherwise a skin that is still locked would simply be
    // returned again.
    SetSpecialIndex(InventoryItemType::Plumber, none);
    GetSpecialRewardItem(InventoryItemType::Plumber, true);
    StartNextGift();
}

// The skin goes back into the ordinary walk, and no successor is picked here.
void RewardItemsController::SkipGiftProgress() {
    SetSpecialIndex(InventoryItemType::Plumber, none);
    StartNextGift();
}

void RewardItemsController::ClaimProgress() {
    // The step that fills the bar is not stored: with target 30 and 20 stored, 20 stays until the
    // gift is claimed or skipped.
    if (!IsAllGiftProgressReceived())
        prefsService->SetInt(PrefsKeys::Result::GetSpecialRewardProgress(), CurrentGiftProgress());
}

void RewardItemsController::StartNextGift() {
    const std::string indexKey = PrefsKeys::Result::GetSpecialRewardProgressIndex();
    prefsService->SetInt(PrefsKeys::Result::GetSpecialRewardProgress(), 0);
    prefsService->SetInt(indexKey, prefsService->GetInt(indexKey) + 1);
}

}  // namespace Kestro::Services
