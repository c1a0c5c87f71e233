/*
 * Checks which plumber skin the shop gives next, by peeking, taking and unlocking skins against
 * the real shop service.
 */
#include "app/register_types.h"
#include "game_services/services_hub.h"
#include "rewards/shop/reward_items_controller.h"
#include "rewards/shop/shop_service.h"
#include "support/engine_test.h"

namespace Kestro::Services {
namespace {

using Type = PlumberSkinType;

class RewardItemsTest : public EngineTest {
protected:
    RewardItemsTest() { App::RegisterAllTypes(Types()); }

    /// The plumber skin that the next take would give.
    std::optional<Type> Next(bool takeReward) {
        const RewardItemPtr item =
            Shop()->RewardItemsController()->GetNextRewardItem(InventoryItemType::Plumber, takeReward);
        if (!item) return std::nullopt;
        return item->CreateInventoryItem()->AsPlumberSkin();
    }

    static Ref<IShopService> Shop() { return ServicesHub::Instance()->ShopService(); }
};

// The shop's plumbers begin PlumberGirl, Ninja, Fireman, Clown.
TEST_F(RewardItemsTest, TheRingStartsAfterTheLastGiftSkipsWhatIsOwnedAndAPeekTakesNothing) {
    // The peek and the take after it both give Ninja, so peeking did not move the ring. Fireman
    // would be next but has just been unlocked by another way, so the take passes over it to
    // Clown.
    EXPECT_EQ(Next(false), Type::Ninja);
    EXPECT_EQ(Next(true), Type::Ninja);
    ASSERT_TRUE(Shop()->TryUnlockItem(Type::Fireman, false));
    EXPECT_EQ(Next(true), Type::Clown);
}

TEST_F(RewardItemsTest, NothingIsLeftOnceEverySkinIsOwned) {
    // Some skins may be owned already, so the result of TryUnlockItem is not checked. With no
    // candidate left the draw must end with no item instead of going round for ever.
    for (const ShopItemPtr& item : Shop()->GetItems(InventoryItemType::Plumber))
        Shop()->TryUnlockItem(item->InventoryItem, false);
    EXPECT_EQ(Next(true), std::nullopt);
    EXPECT_EQ(Shop()->RewardItemsController()->GetLockedCount(InventoryItemType::Plumber), 0);
}

}  // namespace
}  // namespace Kestro::Services
