/*
 * Opens the shop with three slots, taps its buttons and checks what was spent, which prizes were
 * opened and when the shop closes. The fixture stands in for the game: its delegates supply
 * prices, prize lists and money, and write each purchase, opened prize and closing into members
 * that the tests read. Prizes come from the real rewards pool, so a test can mark them as received
 * beforehand or ask afterwards whether they were. The last test leaves the screen out and asks the
 * game's own settings class for its lists.
 */
#include "app/register_types.h"
#include "engine/ui/controls/button.h"
#include "framework/contracts/advertising.h"
#include "framework/services.h"
#include "game_services/services_hub.h"
#include "level_world/characters/meta/meta_characters_controller.h"
#include "rewards/pool/content_database.h"
#include "rewards/pool/custom_content_database.h"
#include "rewards/pool/custom_rewards_pool.h"
#include "rewards/three_item_shop/custom_three_item_shop_view.h"
#include "rewards/three_item_shop/my_three_items_shop_screen.h"
#include "rewards/three_item_shop/my_three_items_shop_screen_settings.h"
#include "support/engine_test.h"
#include "support/scripted_ads.h"
#include "ui/core/ui_manager.h"
#include "ui/core/ui_popup_manager.h"
#include "ui/core/ui_screen_manager.h"

namespace Kestro::Gui {
namespace {

namespace General = Modules::General;
namespace UiKit = Modules::UiKit;
using General::AdActionResultType;
using General::AdModule;

class ThreeItemShopTest : public EngineTest {
protected:
    ThreeItemShopTest() {
        App::RegisterAllTypes(Types());
        General::Services::CreateServiceSingleton<General::IAdvertisingManager>(
            General::Ioc::ServiceRef<General::IAdvertisingManager>(ads));
        // Kept under its concrete type as well as registered, since the tests read its lists and
        // mark prizes in it.
        pool = Assets().Load<CustomRewardsPool>("Data/Rewards/RewardsPool");
        General::Services::CreateServiceSingleton<IRewardsPool>(General::Ioc::ServiceRef<IRewardsPool>(pool));
        General::Services::CreateServiceSingleton<IContentDatabase>(General::Ioc::ServiceRef<IContentDatabase>(
            Assets().Load<CustomContentDatabase>("Data/Rewards/ContentDatabase")));
        uiManager = Instantiate(Assets().LoadTemplate("Templates/System/UiManager"))->GetComponent<UiKit::UiManager>();
        General::Services::CreateServiceSingleton<UiKit::IUiManager>(
            General::Ioc::ServiceRef<UiKit::IUiManager>(Ref<UiKit::IUiManager>(uiManager)));
        settings->placement = "ThreeItemShopReward";
        // The prices in slot order. The 300 coins at the start pay for either of the first two
        // slots, but not for both, which cost 320.
        settings->rewardInfos = {{120, false, nullptr}, {200, false, nullptr}, {120, false, nullptr}};
        settings->canUseAdsButtonAgainstInactive = true;
        settings->getRewardsPoolListsSlot = {
            this, [](int slot) {
                // Slots count from 0, so slot 2 draws from "PremiumPets"; `at` throws for a number
                // outside 0 to 2.
                return std::vector<std::string>{
                    std::array{"ShopPets50", "ShopPets100", "PremiumPets"}.at(static_cast<std::size_t>(slot))};
            }};
        // The coins that stand in for a prize once a slot's list has nothing left: 50, 100 and 150
        // for slots 0, 1 and 2.
        settings->getRewardForSlot = {this,
                                      [](int slot) { return Reward::CreateCurrencyReward(50 * (slot + 1), nullptr); }};
        settings->getMoney = {this, [this] { return money; }};
        // Takes the amount without checking the balance, so a purchase that the screen should have
        // refused would show up as negative money.
        settings->spendMoney = {this, [this](int amount, const std::string& id) {
                                    money -= amount;
                                    spent.emplace_back(amount, id);
                                }};
        // A currency reward arrives here with an empty id, which is how the exhausted pool test
        // tells it from a skin.
        settings->onOpen = {this, [this](const RewardPtr& reward) { opened.push_back(reward->Id); }};
        settings->onClose = {this, [this] { ++closes; }};
    }

    // Can be called again after a close. Each visit gets the same settings object, while `screen`
    // is looked up anew.
    void Open() {
        uiManager->Show(UiKit::UiScreenType::ThreeItemShop, "test", settings);
        screen = uiManager->ScreenManager()->GetActiveScreen<MyThreeItemsShopScreen>();
        ASSERT_TRUE(screen);
        RunFor(0.5f);
    }

    Ref<Transform> Find(const std::string& path) const { return screen->GetTransform()->Find(path); }
    // Raises the click directly, with no pointer input, so the path must lead to an existing
    // button.
    void Tap(const std::string& path) const { Find(path)->GetComponent<Button>()->Clicked.Raise(); }
    // False as well when a parent of the object is switched off, so checking a button also covers
    // the root it sits under.
    bool IsShown(const std::string& path) const { return Find(path)->GetObject()->ActiveInHierarchy(); }

    std::shared_ptr<ScriptedAds> ads = std::make_shared<ScriptedAds>();
    std::shared_ptr<CustomRewardsPool> pool;
    Ref<UiKit::UiManager> uiManager;
    std::shared_ptr<UiKit::ThreeItemShopScreenSettings> settings =
        std::make_shared<UiKit::ThreeItemShopScreenSettings>();
    Ref<MyThreeItemsShopScreen> screen;
    int money = 300;
    std::vector<std::pair<int, std::string>> spent;
    std::vector<std::string> opened;
    int closes = 0;
};

// Follows the money through two purchases: 300 - 120 leaves 180, less than the 200 of the second
// slot, and the video leaves the 180 untouched.
TEST_F(ThreeItemShopTest, CoinsBuyTheFirstTwoSlotsAndAVideoTheLast) {
    Open();
    EXPECT_TRUE(IsShown("Slots/Slot1/PriceRoot/PriceButton"));
    EXPECT_TRUE(IsShown("Slots/Slot2/PriceRoot/PriceButton"));
    EXPECT_TRUE(IsShown("Slots/Slot3/AdsRoot/VideoButton"));
    EXPECT_FALSE(IsShown("Slots/Slot3/PriceRoot"));

    Tap("Slots/Slot1/PriceRoot/PriceButton");
    ASSERT_EQ(opened.size(), 1u);
    // The purchase is booked under the id of the prize that was opened, with the price of its
    // slot.
    EXPECT_EQ(spent, (std::vector<std::pair<int, std::string>>{{120, opened[0]}}));
    EXPECT_EQ(money, 180);
    EXPECT_TRUE(pool->IsReceived(opened[0]));
    EXPECT_TRUE(IsShown("Slots/Slot1/PriceOpened"));
    // 180 coins no longer pay for the second slot, so it is offered for a video instead.
    EXPECT_TRUE(IsShown("Slots/Slot2/AdsRoot/VideoButton"));

    Tap("Slots/Slot3/AdsRoot/VideoButton");
    // No frame has to run in between, because ScriptedAds calls back within the tap.
    ASSERT_EQ(opened.size(), 2u);
    EXPECT_EQ(money, 180);
    EXPECT_TRUE(pool->IsReceived(opened[1]));
    EXPECT_EQ(ads->videos, std::vector<std::string>{"ThreeItemShopReward"});
}

TEST_F(ThreeItemShopTest, TheShopClosesByItselfOnceEverySlotIsOpened) {
    // Enough for both paid slots, so the second keeps its price button after the first purchase.
    money = 1000;
    Open();
    for (const char* button : {"Slots/Slot1/PriceRoot/PriceButton", "Slots/Slot2/PriceRoot/PriceButton",
                               "Slots/Slot3/AdsRoot/VideoButton"}) {
        // The shop must stay open until the last prize has been collected.
        EXPECT_EQ(closes, 0) << button;
        Tap(button);
        RunFor(1);
        const Ref<UiKit::UiPopup> popup = uiManager->PopupManager()->ActiveItem();
        ASSERT_TRUE(popup && popup->ItemType() == UiKit::PopupDefinition(UiKit::UiPopupType::Unlock)) << button;
        // The popup ignores its button while it is still being shown, so the tap has to wait for
        // the show to end.
        RunFor(1.5f);
        popup->GetTransform()->Find("Content/ContinueButton")->GetComponent<Button>()->Clicked.Raise();
        // Gives the popup time to fade and close before the next slot is tapped.
        RunFor(1.5f);
    }
    RunFor(2);
    EXPECT_EQ(opened.size(), 3u);
    EXPECT_EQ(money, 1000 - 120 - 200);
    EXPECT_EQ(closes, 1);
    EXPECT_FALSE(uiManager->ScreenManager()->ActiveItem());
}

TEST_F(ThreeItemShopTest, AVideoThatIsNotWatchedToTheEndOpensNothing) {
    Open();
    for (const AdActionResultType result : {AdActionResultType::Skip, AdActionResultType::Error}) {
        // Set before the tap, since the ad manager reads it while the button is being handled.
        ads->result = result;
        Tap("Slots/Slot3/AdsRoot/VideoButton");
        RunFrames();
    }
    EXPECT_TRUE(opened.empty());
    // The button keeps trying on its own, and opens the slot once a video is watched.
    ads->result = AdActionResultType::Success;
    RunFrames();
    EXPECT_EQ(opened.size(), 1u);
}

TEST_F(ThreeItemShopTest, AnExhaustedPoolOffersCoinsForVideos) {
    for (const char* list : {"ShopPets50", "ShopPets100", "PremiumPets"}) {
        // Marked before the shop opens, so that the slots find their lists empty when they are
        // filled.
        for (const RewardInfo& reward : *pool->Rewards().Find(list)) pool->MarkAsReceived(reward.id);
    }
    Open();
    for (const char* slot : {"Slots/Slot1", "Slots/Slot2", "Slots/Slot3"}) {
        // The 300 coins would pay for slot 1 or slot 2, yet coins are not sold for coins: each
        // slot asks for a video.
        EXPECT_TRUE(IsShown(std::string(slot) + "/AdsRoot/VideoButton")) << slot;
        EXPECT_TRUE(IsShown(std::string(slot) + "/Coins")) << slot;
    }
    Tap("Slots/Slot2/AdsRoot/VideoButton");
    EXPECT_TRUE(spent.empty());
    EXPECT_TRUE(opened.size() == 1 && opened[0].empty());
}

// The skin changes between two visits, so the second one has to bring in a different character
// from the first.
TEST_F(ThreeItemShopTest, ALaterVisitAnimatesTheCharacterOfTheNewSkin) {
    Open();
    Tap("CloseButton");
    RunFor(3);
    EXPECT_EQ(closes, 1);
    const auto skins = Services::ServicesHub::Instance()->PlayerDataService()->Skins();
    skins->SetPlumberSkin(Services::PlumberSkinType::PlumberGirl);

    Open();
    const Ref<MetaCharactersController> characters = FindObjectOfType<MetaCharactersController>();
    ASSERT_TRUE(characters);
    const Ref<Animator> animator = characters->CurrentAnimator();
    // The new character walks in, and stops where the old one stood.
    EXPECT_TRUE(animator->GetBool("IsWalking"));
    RunFor(1);
    EXPECT_FALSE(animator->GetBool("IsWalking"));
    EXPECT_EQ(Log::ErrorCount(), 0);
}

/// The lists that one visit draws from, in the order that the shop asks for them.
std::vector<std::string> Visit(MyThreeItemsShopScreenSettings& shop) {
    std::vector<std::string> lists;
    // Slot 2 is asked first, so each result starts with the premium list. These calls are all that
    // happens in a visit, so they alone move the shop on to the next kind.
    for (const int slot : {2, 1, 0}) lists.push_back(shop.GetRewardPoolList(slot).at(0));
    return lists;
}

// The kinds go round as pets, plumbers, connectors and then pets again. Once the plumbers are won,
// the fifth visit passes over them and goes from pets straight to connectors.
TEST_F(ThreeItemShopTest, EachVisitOffersTheNextKindThatIsNotAllWon) {
    MyThreeItemsShopScreenSettings shop;
    using Lists = std::vector<std::string>;
    EXPECT_EQ(Visit(shop), (Lists{"PremiumPets", "ShopPets100", "ShopPets50"}));
    EXPECT_EQ(Visit(shop), (Lists{"PremiumPlumbers", "ShopPlumbers100", "ShopPlumbers50"}));
    EXPECT_EQ(Visit(shop), (Lists{"PremiumConnectors", "ShopConnectors100", "ShopConnectors50"}));

    for (const char* list : {"DefaultPlumbers", "PremiumPlumbers"}) {
        for (const RewardInfo& reward : *pool->Rewards().Find(list)) pool->MarkAsReceived(reward.id);
    }
    EXPECT_EQ(Visit(shop), (Lists{"PremiumPets", "ShopPets100", "ShopPets50"}));
    EXPECT_EQ(Visit(shop), (Lists{"PremiumConnectors", "ShopConnectors100", "ShopConnectors50"}));
}

}  // namespace
}  // namespace Kestro::Gui
