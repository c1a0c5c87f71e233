/*
 * Offers the skin catalogue to the rest of the game: listing, unlocking, equipping and marking
 * what is new. `ShopService` keeps the entries in one list and leaves the choice of the next
 * reward skin to its `RewardItemsController`, which reads that same list back through a reference.
 * The constructor fills the list, so both are ready for use once it returns. The various unlock
 * calls all end in the `TryUnlockItem` that takes an `InventoryItem`.
 */
#pragma once

#include "game_services/app/time_service.h"
#include "game_services/player/currency_service.h"
#include "game_services/player/player_data_service.h"
#include "game_services/skins/inventory_service.h"
#include "rewards/shop/reward_items_controller.h"
#include "rewards/shop/shop_item.h"

namespace Kestro::Services {


/// Every skin that can be owned, the unlocked ones first.
class IShopService {
public:
    virtual ~IShopService() = default;

    // The vector is a copy and the entries are shared: reordering the result is harmless, but
    // writing to an entry changes the catalogue for everyone.
    virtual ShopItems AllItems() const = 0;
    virtual ShopItems GetItems(InventoryItemType itemType) const = 0;
    virtual bool IsItemSelectable(const ShopItem& item) const = 0;
    virtual bool IsItemSelected(const ShopItem& item) const = 0;
    // Goes by the reward's `Id` and does not look at whether the skin is unlocked.
    virtual bool TrySelectItem(const Gui::Reward& item) = 0;
    /// Null for a skin that is owned already or is not in the catalogue. `select` also equips it.
    virtual ShopItemPtr TryUnlockItem(const InventoryItem& item, bool select) = 0;
    // True just when this call unlocked the skin; false covers both a refusal by the inventory and
    // a skin without an entry.
    virtual bool TryUnlockItem(InventoryItemType itemType, SkinValue itemEnum, bool select) = 0;
    virtual bool TryUnlockItem(PlumberSkinType itemType, bool select) = 0;
    // Null when no skin of the kind is left to give. A found skin is unlocked at once, so this is
    // no way to preview it.
    virtual ShopItemPtr TryUnlockRandomItem(InventoryItemType itemType, bool select) = 0;
    /// Some skin is unlocked and not taken yet.
    virtual bool HasNewItems() const = 0;
    virtual bool HasNewItems(InventoryItemType itemType) const = 0;
    /// The new ones, latest first.
    virtual ShopItems GetItemsToHighlight() const = 0;
    // Clears the highlight marks but not the taken ones, so `HasNewItems` can still be true
    // afterwards.
    virtual void ResetNewItems() = 0;
    virtual void ResetNewItems(InventoryItemType itemType) = 0;
    /// For this run only.
    virtual void OpenAllItems() = 0;
    // Depends on the kind alone; `IsUnlockWithMoneyAvailable` also looks at the locked skins and
    // the balance.
    virtual bool CanUnlockWithMoney(InventoryItemType itemType) const = 0;
    virtual bool IsUnlockWithMoneyAvailable(InventoryItemType itemType) const = 0;
    virtual std::vector<InventoryItemType> GetItemTypesUnlockWithMoneyAvailable() const = 0;
    virtual Ref<Services::RewardItemsController> RewardItemsController() = 0;
};

/// Builds the catalogue from the shop data, and keeps ownership in the inventory.
class ShopService : public Object, public IShopService {
public:
    /// Gives the player the starting skins, the first time.
    ShopService(Ref<IInventoryService> inventory, Ref<IPlayerDataService> playerDataService, Ref<ICurrencyService> currencyService, Ref<IGameEventService> gameEventService, Ref<ITimeService> timeService, Ref<IPrefsService> prefsService);

    ShopItems AllItems() const override { return allItems; }
    ShopItems GetItems(InventoryItemType itemType) const override;
    bool IsItemSelectable(const ShopItem& item) const override;
    bool IsItemSelected(const ShopItem& item) const override;
    bool TrySelectItem(const Gui::Reward& item) override;
    ShopItemPtr TryUnlockItem(const InventoryItem& item, bool select) override;
    bool TryUnlockItem(InventoryItemType itemType, SkinValue itemEnum, bool select) override { return TryUnlockItem(InventoryItem(itemType, itemEnum), select) != nullptr; }
    bool TryUnlockItem(PlumberSkinType itemType, bool select) override { return TryUnlockItem(InventoryItemType::Plumber, itemType, select); }
    // This overload and the pet one are not part of `IShopService`, so they can be called just
    // through the class itself.
    bool TryUnlockItem(ConnectorType itemType, bool select) { return TryUnlockItem(InventoryItemType::Connector, itemType, select); }
    bool TryUnlockItem(PetType itemType, bool select) { return TryUnlockItem(InventoryItemType::Pet, itemType, select); }
    ShopItemPtr TryUnlockRandomItem(InventoryItemType itemType, bool select) override;
    bool HasNewItems() const override { return AnyUntaken(allItems); }
    bool HasNewItems(InventoryItemType itemType) const override { return AnyUntaken(GetItems(itemType)); }
    ShopItems GetItemsToHighlight() const override;
    void ResetNewItems() override;
    void ResetNewItems(InventoryItemType itemType) override;
    void OpenAllItems() override;
    bool CanUnlockWithMoney(InventoryItemType itemType) const override { return std::ranges::count(ItemTypesUnlockableWithMoney, itemType) > 0; }
    bool IsUnlockWithMoneyAvailable(InventoryItemType itemType) const override;
    std::vector<InventoryItemType> GetItemTypesUnlockWithMoneyAvailable() const override;
    // Refers to a member, so the controller's life ends with the service.
    Ref<Services::RewardItemsController> RewardItemsController() override { return &rewardItemsController; }

private:
    // A skin whose name contains one of these words gets no entry, and so cannot be listed or
    // unlocked through the service, even if the inventory already holds it.
    static constexpr std::array Exclusions{"kitchen", "pirate", "boss", "surprise", "isles"};
    // This order is also the order of the kinds in `GetItemTypesUnlockWithMoneyAvailable`. A kind
    // added here also needs a branch in `IsItemSelected`, which would otherwise throw for it, and
    // in `Equip`, which would do nothing.
    static constexpr std::array ItemTypesUnlockableWithMoney{InventoryItemType::Plumber, InventoryItemType::Connector, InventoryItemType::Pet};

    void AddToCatalogue(InventoryItem item);
    // Must follow a change of `IsUnlocked` on a single entry, or the unlocked skins no longer come
    // first.
    void Sort();
    void Equip(const InventoryItem& item);
    bool IsTakenInInventory(const InventoryItem& item) const;
    bool AnyUntaken(const ShopItems& items) const;

    Ref<IInventoryService> inventory;
    Ref<IPlayerDataService> playerDataService;
    Ref<ICurrencyService> currencyService;
    Ref<IGameEventService> gameEventService;
    Ref<ITimeService> timeService;
    // Has to stay declared above `rewardItemsController`: members are initialised in this order,
    // and the controller is built from a copy of this pointer.
    std::shared_ptr<Drennick::Data::Shop::ShopData> shopData;
    ShopItems allItems;
    // Gets a reference to the service while that is still being constructed, so its constructor
    // may store the reference but not call through it.
    Services::RewardItemsController rewardItemsController;
};

namespace ShopServiceExtension {

// Works on any `IShopService` and goes by the entries' flags, so after `OpenAllItems` it returns
// the whole kind.
ShopItems GetUnlockedItems(const IShopService& shopService, InventoryItemType inventoryItemType);
int GetUnlockedCount(const IShopService& shopService, InventoryItemType inventoryItemType);

}  // namespace ShopServiceExtension

/// How far a level has brought the player towards a reward.
struct UnlockItemProgress {
    RewardItemPtr rewardItem;
    int startStarsCount = 0;
    int endStarsCount = 0;
};

}  // namespace Kestro::Services
