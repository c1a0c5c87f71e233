/*
 * Checks the shop service against the game's own data: which skins a new player owns, how an
 * unlock changes the order and the highlights, and when money can buy a skin. The fixture collects
 * unlock events in `unlocked`, and the tests compare that list with what the service returns.
 */
#include "rewards/shop/shop_service.h"
#include "app/register_types.h"
#include "game_services/data/data_hub.h"
#include "game_services/events/game_event_service.h"
#include "game_services/services_hub.h"
#include "rewards/shop/shop_data.h"
#include "support/engine_test.h"

namespace Kestro::Services {
namespace {

/// The game's shop on a first run, with its unlock events counted from its construction on.
class ShopServiceTest : public EngineTest {
protected:
    ShopServiceTest() {
        App::RegisterAllTypes(Types());
        // Subscribed before the first call of Shop(), because the first test also counts the two
        // unlocks of the starting skins.
        Hub()->GameEventService()->ShopEvents().ItemUnlocked.Add(
            this, [this](const ShopItemPtr& item) { unlocked.push_back(item->InventoryItem); });
    }

    static Ref<ServicesHub> Hub() { return ServicesHub::Instance(); }
    static Ref<IShopService> Shop() { return Hub()->ShopService(); }
    static InventoryItem Plumber(PlumberSkinType skin) { return {InventoryItemType::Plumber, skin, false}; }

    std::vector<InventoryItem> unlocked;
};

TEST_F(ShopServiceTest, AFirstRunOwnsTheStartingSkinsAndAnUnlockJoinsTheOwnedOnce) {
    EXPECT_EQ(Shop()->GetItems(InventoryItemType::Plumber).front()->InventoryItem, Plumber(PlumberSkinType::Plumber));
    EXPECT_EQ(unlocked.size(), 2u);  // the starting plumber and connector

    RunFor(1);
    ASSERT_TRUE(Shop()->TryUnlockItem(Plumber(PlumberSkinType::Clown), false));
    // A repeated unlock is refused and raises no event, so the count stays at 3.
    EXPECT_FALSE(Shop()->TryUnlockItem(Plumber(PlumberSkinType::Clown), false));
    EXPECT_EQ(unlocked.size(), 3u);

    const ShopItems plumbers = Shop()->GetItems(InventoryItemType::Plumber);
    ASSERT_GE(plumbers.size(), 3u);
    // Owned skins come before locked ones: the starting plumber, then the clown, then the first
    // locked skin.
    EXPECT_EQ(plumbers[1]->InventoryItem, Plumber(PlumberSkinType::Clown));
    EXPECT_FALSE(plumbers[2]->IsUnlocked);
    EXPECT_EQ(Shop()->GetItemsToHighlight().front()->InventoryItem, Plumber(PlumberSkinType::Clown));

    Shop()->ResetNewItems();
    EXPECT_TRUE(Shop()->GetItemsToHighlight().empty());
    EXPECT_TRUE(Shop()->HasNewItems(InventoryItemType::Plumber));  // never opened in the grid
}

TEST_F(ShopServiceTest, AnUnlockWithMoneyNeedsThePremiumPriceAndALockedSkin) {
    const int price = DataHub::Instance()->Shop()->ShopPremiumReward();
    const Ref<ICurrencyService> coins = Hub()->CurrencyService();
    // Brings the balance to exactly one coin below the price, whatever the player starts with, so
    // that the next coin is the one that decides.
    coins->EarnMoney(price - 1 - coins->GetMoney(), "test", "test");
    EXPECT_FALSE(Shop()->IsUnlockWithMoneyAvailable(InventoryItemType::Pet));
    coins->EarnMoney(1, "test", "test");
    EXPECT_TRUE(Shop()->IsUnlockWithMoneyAvailable(InventoryItemType::Pet));
    // The money now suffices, so the refusal comes from the item type alone.
    EXPECT_FALSE(Shop()->IsUnlockWithMoneyAvailable(InventoryItemType::None));
}

}  // namespace
}  // namespace Kestro::Services
