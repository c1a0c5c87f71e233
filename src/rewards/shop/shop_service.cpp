/*
 * Builds the catalogue of skins at start-up and then answers questions about it and changes it. An
 * unlock goes first to the inventory, which can refuse it, and then to the catalogue entry, the
 * order of the list, the equipped skin and the event. Entries are shared pointers, so a filtered
 * list handed to a caller still refers to the catalogue's own entries. Two separate marks describe
 * novelty: `IsNew` on the entry, and whether the skin has been taken.
 */
#include "rewards/shop/shop_service.h"

#include "game_services/data/data_hub.h"
#include "game_services/skins/enum_text.h"
#include "rewards/pool/reward.h"
#include "rewards/shop/shop_data.h"

namespace Kestro::Services {


ShopService::ShopService(Ref<IInventoryService> inventory, Ref<IPlayerDataService> playerDataService, Ref<ICurrencyService> currencyService, Ref<IGameEventService> gameEventService, Ref<ITimeService> timeService, Ref<IPrefsService> prefsService)
    : inventory(std::move(inventory)), playerDataService(std::move(playerDataService)), currencyService(std::move(currencyService)), gameEventService(std::move(gameEventService)), timeService(std::move(timeService)), shopData(DataHub::Instance()->Shop()), rewardItemsController(shopData, std::move(prefsService), *this) {
    for (const InventoryItem& item : Skins::StartingInventoryItems()) AddToCatalogue(item);
    for (const InventoryItemType kind : {InventoryItemType::Plumber, InventoryItemType::Connector, InventoryItemType::Pet}) {
        // Each reward listed under these three kinds must be a skin, since `value()` throws for
        // one that creates no inventory item.
        for (const RewardItemPtr& reward : shopData->GetRewardItems(kind)) AddToCatalogue(reward->CreateInventoryItem().value());
    }
    Sort();
    // Runs after the catalogue is filled, because `TryUnlockItem` finds nothing for a skin that
    // has no entry. Skins the inventory refuses are left as they are.
    for (const InventoryItem& item : Skins::StartingInventoryItems()) ShopService::TryUnlockItem(item, false);
}

void ShopService::AddToCatalogue(InventoryItem item) {
    if (item.SkinName() == "None" || ContainsAnyWord(item.SkinName(), Exclusions)) return;
    // The reference is to the entry itself, not to the vector's pointer, so it stays valid as the
    // list grows.
    ShopItem& entry = *allItems.emplace_back(std::make_shared<ShopItem>(item));
    entry.IsUnlocked = inventory->HasItem(item);
    if (!entry.IsUnlocked) return;
    entry.InventoryItem.SetIsTaken(IsTakenInInventory(item));
    // An owned skin that was not taken in an earlier run shows as new again.
    entry.IsNew = !entry.InventoryItem.IsTaken();
}

void ShopService::Sort() {
    // Order within each group is kept. Because locked skins already stand behind the unlocked
    // ones, a newly unlocked skin lands last among the unlocked: A, B, C with A owned becomes A,
    // C, B when C is unlocked.
    std::ranges::stable_partition(allItems, &ShopItem::IsUnlocked);
}

ShopItems ShopService::GetItems(InventoryItemType itemType) const {
    ShopItems items = allItems;
    // Filters a copy of the list, so the catalogue keeps its entries.
    std::erase_if(items, [&](const ShopItemPtr& item) { return item->InventoryItem.ItemType() != itemType; });
    return items;
}

// Never returns false: a kind other than the three skin kinds throws.
bool ShopService::IsItemSelectable(const ShopItem& item) const {
    if (!CanUnlockWithMoney(item.InventoryItem.ItemType())) throw InvalidOperationError("The item is not a skin");
    return true;
}

bool ShopService::IsItemSelected(const ShopItem& item) const {
    const InventoryItem& skin = item.InventoryItem;
    const Ref<Skins> skins = playerDataService->Skins();
    if (skin.ItemType() == InventoryItemType::Plumber) return skin.AsPlumberSkin() == skins->PlumberSkin();
    if (skin.ItemType() == InventoryItemType::Connector) return skin.AsConnectorSkin() == skins->Connector();
    if (skin.ItemType() == InventoryItemType::Pet) return skin.AsPetSkin() == skins->Pet();
    throw InvalidOperationError("The item is not a skin");
}

// Other kinds are ignored here, whereas `IsItemSelected` throws for them.
void ShopService::Equip(const InventoryItem& item) {
    const Ref<Skins> skins = playerDataService->Skins();
    if (item.ItemType() == InventoryItemType::Plumber) skins->SetPlumberSkin(item.AsPlumberSkin());
    if (item.ItemType() == InventoryItemType::Connector) skins->SetConnector(item.AsConnectorSkin());
    if (item.ItemType() == InventoryItemType::Pet) skins->SetPet(item.AsPetSkin());
}

bool ShopService::TrySelectItem(const Gui::Reward& item) {
    playerDataService->Skins()->SetSkinByRewardId(item.Id);
    return true;
}

ShopItemPtr ShopService::TryUnlockItem(const InventoryItem& item, bool select) {
    const auto position = std::ranges::find(allItems, item, &ShopItem::InventoryItem);
    // The inventory is asked last, so a skin outside the catalogue is never added to it.
    if (position == allItems.end() || !inventory->TryAddItem((*position)->InventoryItem)) return nullptr;

    // Copies the pointer because `Sort` moves the entries about, after which `position` may refer
    // to a different skin.
    const ShopItemPtr found = *position;
    found->IsUnlocked = true;
    found->IsNew = true;
    found->UnlockedAt = timeService->GameTime();
    Sort();
    if (select) Equip(item);
    // Sent last, so that listeners see the sorted list and, with `select`, the skin already
    // equipped.
    gameEventService->ShopEvents().UnlockItem(found);
    return found;
}

// Nothing is drawn by chance: it takes the next skin in the list's order and moves the stored
// position on.
ShopItemPtr ShopService::TryUnlockRandomItem(InventoryItemType itemType, bool select) {
    const RewardItemPtr reward = rewardItemsController.GetNextRewardItem(itemType, true);
    return reward ? TryUnlockItem(reward->CreateInventoryItem().value(), select) : nullptr;
}

bool ShopService::IsTakenInInventory(const InventoryItem& item) const {
    const std::vector<InventoryItem>& owned = inventory->GetAllItems();
    const auto found = std::ranges::find(owned, item);
    // A skin the inventory lacks counts as not taken.
    return found != owned.end() && found->IsTaken();
}

// The inventory holds a copy of each item, and a caller may have marked either.
bool ShopService::AnyUntaken(const ShopItems& items) const {
    return std::ranges::any_of(items, [&](const ShopItemPtr& item) { return item->IsUnlocked && !item->InventoryItem.IsTaken() && !IsTakenInInventory(item->InventoryItem); });
}

ShopItems ShopService::GetItemsToHighlight() const {
    ShopItems items = allItems;
    std::erase_if(items, [](const ShopItemPtr& item) { return !item->IsNew; });
    // Skins owned before this run have time 0 and come after later unlocks; equal times keep the
    // catalogue's order. Times 0, 12.5 and 3 come out as 12.5, 3, 0.
    std::ranges::stable_sort(items, std::greater(), &ShopItem::UnlockedAt);
    return items;
}

void ShopService::ResetNewItems() {
    for (const ShopItemPtr& item : allItems) item->IsNew = false;
}

void ShopService::ResetNewItems(InventoryItemType itemType) {
    // The list is a copy but its entries are shared, so the flags change in the catalogue.
    for (const ShopItemPtr& item : GetItems(itemType)) item->IsNew = false;
}

void ShopService::OpenAllItems() {
    // The inventory is not told, so nothing here is kept as owned. No sorting is needed, as a
    // single group remains.
    for (const ShopItemPtr& item : allItems) item->IsUnlocked = true;
}

bool ShopService::IsUnlockWithMoneyAvailable(InventoryItemType itemType) const {
    // A balance equal to the amount is enough, but with no locked skin left the answer is false
    // whatever the balance.
    return CanUnlockWithMoney(itemType) && rewardItemsController.GetLockedCount(itemType) > 0 && currencyService->GetMoney() >= shopData->ShopPremiumReward();
}

std::vector<InventoryItemType> ShopService::GetItemTypesUnlockWithMoneyAvailable() const {
    std::vector<InventoryItemType> types;
    std::ranges::copy_if(ItemTypesUnlockableWithMoney, std::back_inserter(types), [this](InventoryItemType type) { return IsUnlockWithMoneyAvailable(type); });
    return types;
}

ShopItems ShopServiceExtension::GetUnlockedItems(const IShopService& shopService, InventoryItemType inventoryItemType) {
    ShopItems items = shopService.GetItems(inventoryItemType);
    // `GetItems` returns its own list, so erasing from it does not touch the catalogue.
    std::erase_if(items, std::mem_fn(&ShopItem::IsUnknown));
    return items;
}

int ShopServiceExtension::GetUnlockedCount(const IShopService& shopService, InventoryItemType inventoryItemType) {
    return static_cast<int>(GetUnlockedItems(shopService, inventoryItemType).size());
}

}  // namespace Kestro::Services
