/*
 * Checks what the player owns and has reached, as it is stored in the preferences and read back.
 * The tests write raw values under the stored keys, some old, damaged or huge, and then ask the
 * services for them. Others listen to change events and read the service from inside the handler,
 * which shows whether the new value was stored before the event was raised.
 */
#include "app/register_types.h"
#include "framework/persistence/custom_player_prefs.h"
#include "game_services/services_hub.h"
#include "support/engine_test.h"

namespace Kestro::Services {
namespace {

using General::CustomPlayerPrefs;

class PlayerTest : public EngineTest {
protected:
    PlayerTest() { App::RegisterAllTypes(Types()); }

    ServicesHub& Hub() { return *ServicesHub::Instance(); }
};

TEST_F(PlayerTest, AnOldSaveCountedThreeOfItsLevelsToOneOfOurs) {
    struct Case {
        int legacy;
        std::optional<int> current;
        int expected;
    };
    // A stored level below the first is damaged, and reads as the first.
    const Case cases[] = {{10, std::nullopt, 4}, {1, std::nullopt, 1}, {7, 5, 5}, {1, 0, 1}, {1, -3, 1}};
    for (const Case& c : cases) {
        CustomPlayerPrefs::DeleteAll();
        CustomPlayerPrefs::SetInt("level_number", c.legacy);
        if (c.current) CustomPlayerPrefs::SetInt("current_level", *c.current);
        // Made anew for each case, after its values are stored. The old key must be gone
        // afterwards, so that it is not converted again.
        PlayerDataServiceImpl playerData(Hub().PrefsService(), Hub().GameEventService());
        EXPECT_EQ(playerData.CurrentLevel(), c.expected) << c.legacy;
        EXPECT_FALSE(CustomPlayerPrefs::HasKey("level_number")) << c.legacy;
    }
}

TEST_F(PlayerTest, TheNewLevelIsStoredBeforeTheListenersHear) {
    const Ref<IPlayerDataService> playerData = Hub().PlayerDataService();
    playerData->SetCurrentLevel(3);
    std::vector<std::pair<int, int>> heard;  // The previous level, and the level read meanwhile.
    // Added after the level was set to 3, so the step to 4 is the only one heard.
    playerData->CurrentLevelChanged.Add(
        this, [&](int previous) { heard.emplace_back(previous, playerData->CurrentLevel()); });
    playerData->SetCurrentLevel(4);
    EXPECT_EQ(heard, (std::vector<std::pair<int, int>>{{3, 4}}));
}

TEST_F(PlayerTest, MoneyIsAnnouncedAfterItIsStoredAndOverspendingChangesNothing) {
    const Ref<ICurrencyService> currency = Hub().CurrencyService();
    std::vector<std::tuple<int, int, std::string, int>> changes;  // New, old, category, balance read meanwhile.
    CurrencyEvents::MoneyChanged().Add(this, [&](int newAmount, int oldAmount, TextArg category, TextArg) {
        changes.emplace_back(newAmount, oldAmount, category, currency->GetMoney());
    });

    currency->EarnMoney(100, "new_user", "new_user");
    currency->EarnMoney(50, "roulette", "roulette");
    currency->SpendMoney(150, "plumber_ninja");
    // The balance is 0 by now. The refused payment must raise no event either, or a fourth entry
    // would appear in the list below.
    EXPECT_THROW(currency->SpendMoney(1, "plumber_ninja"), OutOfRangeError);
    EXPECT_THROW(currency->SpendKeys(1), OutOfRangeError);

    // Spending is announced under "customize", not under the name of the item that was bought.
    EXPECT_EQ(changes, (std::vector<std::tuple<int, int, std::string, int>>{
                           {100, 0, "new_user", 100}, {150, 100, "roulette", 150}, {0, 150, "customize", 0}}));
    EXPECT_EQ(CustomPlayerPrefs::GetInt("money_amount"), 0);
    EXPECT_EQ(currency->GetKeys(), 0);
}

TEST_F(PlayerTest, AFortuneInStoredKeysReadsAsTheMostThatPlayCanHold) {
    const Ref<ICurrencyService> currency = Hub().CurrencyService();
    CustomPlayerPrefs::SetInt("keys_amount", std::numeric_limits<int>::max());
    EXPECT_EQ(currency->GetKeys(), CurrencyServiceImpl::MostKeys);
    // The limit applies to the old amount before the change is added. Otherwise the largest int
    // less one would be stored here, instead of MostKeys - 1.
    currency->EarnKeys(-1);
    EXPECT_EQ(CustomPlayerPrefs::GetInt("keys_amount"), CurrencyServiceImpl::MostKeys - 1);
    currency->EarnKeys(5);
    EXPECT_EQ(currency->GetKeys(), CurrencyServiceImpl::MostKeys);
    // Money has no such bound: only a fortune beyond the int saturates.
    CustomPlayerPrefs::SetInt("money_amount", std::numeric_limits<int>::max() - 1);
    // The sum would pass the largest int by 4, so it stops there instead of overflowing.
    currency->EarnMoney(5, "test", "test");
    EXPECT_EQ(currency->GetMoney(), std::numeric_limits<int>::max());
}

TEST_F(PlayerTest, AMalformedItemOfTheStoredInventoryIsSkippedAndTheRestLoads) {
    // An item is a string of three numbers joined by underscores. Four entries fail that: "x_2_1"
    // and "2_two_1" hold a word, "2_4" has two parts, and 7 is no string. The other three keep
    // their order.
    CustomPlayerPrefs::SetString("inventory_items", R"(["1_1_1","x_2_1","2_4","3_2_0",7,"2_two_1","2_4_0"])");
    const Ref<IInventoryService> inventory = Hub().InventoryService();

    const std::vector<InventoryItem>& items = inventory->GetAllItems();
    ASSERT_EQ(items.size(), 3u);
    EXPECT_EQ(items[0], InventoryItem(InventoryItemType::Plumber, PlumberSkinType::Plumber));
    EXPECT_EQ(items[1], InventoryItem(InventoryItemType::Pet, PetType::Parrot));
    EXPECT_EQ(items[2], InventoryItem(InventoryItemType::Connector, ConnectorType::Diamond));
    EXPECT_TRUE(WasLogged("x_2_1"));

    // The parrot is owned already, and the differing last argument does not make it another item.
    // Its stored entry keeps the 0 at its end.
    EXPECT_FALSE(inventory->TryAddItem({InventoryItemType::Pet, PetType::Parrot, true}));
    inventory->Save();
    EXPECT_EQ(CustomPlayerPrefs::GetString("inventory_items"), R"(["1_1_1","3_2_0","2_4_0"])");

    // A damaged list must not stop the launch that loads it: it reads as empty.
    for (const char* damaged : {R"({"not": "a list"})", "[\"1_1_1\",", "\x01junk"}) {
        CustomPlayerPrefs::SetString("inventory_items", damaged);
        // Three items are still loaded from before, so an empty list also shows that Load replaces
        // what it held.
        EXPECT_NO_THROW(inventory->Load()) << damaged;
        EXPECT_TRUE(inventory->GetAllItems().empty()) << damaged;
        EXPECT_TRUE(WasLogged("damaged")) << damaged;
    }
}

}  // namespace
}  // namespace Kestro::Services
