/*
 * Plays the chest room and the single chest through the real UI manager, with a scripted
 * advertising service in place of a real one. The fixture registers the services the screens ask
 * for and records the claim events. A test gives keys or sets the advertising state, shows a
 * screen, taps by raising button events, and runs time so that openings and transitions can
 * finish. Results are read from three sides: the currency, the recorded claims and videos, and
 * what the active screen shows.
 */
#include "app/register_types.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/controls/button.h"
#include "framework/contracts/advertising.h"
#include "framework/services.h"
#include "game_services/events/chest_events.h"
#include "game_services/events/game_event_service.h"
#include "game_services/services_hub.h"
#include "rewards/chests/chest_item.h"
#include "rewards/chests/custom_chest_room_settings.h"
#include "rewards/chests/custom_single_chest_settings.h"
#include "rewards/pool/custom_content_database.h"
#include "rewards/pool/custom_rewards_pool.h"
#include "rewards/unlock/popup_unlock_settings.h"
#include "support/engine_test.h"
#include "support/scripted_ads.h"
#include "ui/core/ui_manager.h"

namespace Kestro::Gui {
namespace {

namespace General = Modules::General;
using General::AdActionResultType;
using General::AdModule;
using General::RewardedVideoShowingAdsState;

/// The game's UI, pool and catalogue, with the chest screens shown as the flow shows them.
class ChestsTest : public EngineTest {
protected:
    // The types must be registered before assets and templates are loaded, since these are built
    // from them. The advertising service is the very object the test holds in `ads`, so a test can
    // change its state and read its videos at any time. Members are initialised before this body
    // runs, so `ads` already exists when it is handed over.
    ChestsTest() {
        App::RegisterAllTypes(Types());
        General::Services::CreateServiceSingleton<General::IAdvertisingManager>(
            General::Ioc::ServiceRef<General::IAdvertisingManager>(ads));
        General::Services::CreateServiceSingleton<IRewardsPool>(
            General::Ioc::ServiceRef<IRewardsPool>(Assets().Load<CustomRewardsPool>("Data/Rewards/RewardsPool")));
        General::Services::CreateServiceSingleton<IContentDatabase>(General::Ioc::ServiceRef<IContentDatabase>(
            Assets().Load<CustomContentDatabase>("Data/Rewards/ContentDatabase")));
        ui = Instantiate(Assets().LoadTemplate<Modules::UiKit::UiManager>("Templates/System/UiManager"));
        General::Services::CreateServiceSingleton<Modules::UiKit::IUiManager>(
            General::Ioc::ServiceRef<Modules::UiKit::IUiManager>(ui));
        Hub()->GameEventService()->ChestEvents().OnChestItemClaimed.Add(
            this, [this](const Services::ChestItemClaimInfo& info) { claims.push_back(info); });
    }

    static Ref<Services::ServicesHub> Hub() { return Services::ServicesHub::Instance(); }
    static Ref<Services::ICurrencyService> Currency() { return Hub()->CurrencyService(); }

    Ref<Modules::UiKit::UiScreen> Screen() const { return ui->ScreenManager()->ActiveItem(); }
    Ref<Modules::UiKit::UiPopup> Popup() const { return ui->PopupManager()->ActiveItem(); }
    // Empty when no screen is active, so a check that the key is not "ChestRoom" also passes when
    // the room closed and nothing took its place.
    std::string ScreenKey() const { return Screen() ? Screen()->ItemType().name : ""; }

    // The index counts openings from zero and has nothing to do with places on the board: 0 makes
    // the first chest opened the best prize, 2 the third. The wait lets the screen come in before
    // chests are tapped.
    void ShowChestRoom(int bestPrizeOpenIndex) {
        auto settings = std::make_shared<CustomChestRoomSettings>(Hub()->Chests(), Currency());
        settings->SetBestPrizeOpenIndex(bestPrizeOpenIndex);
        ui->Show("ChestRoom", "test", settings);
        RunFor(1.5f);
    }

    std::vector<Ref<ChestItem>> Chests() const {
        return Screen()->GetTransform()->Find("Board")->GetComponentsInChildren<ChestItem>();
    }

    // Raises the button's event directly, so it is up to the chest and its room to refuse a
    // repeated tap or one without a key. An index past the board makes at() throw.
    void TapChest(std::size_t index) { Chests().at(index)->GetButton()->Clicked.Raise(); }

    // The assertion demands a visible button, so tapping an offer that is not shown fails the
    // test. A failed ASSERT leaves only this helper, not the test that called it.
    void Tap(const std::string& path) {
        const Ref<Transform> found = Screen()->GetTransform()->Find(path);
        ASSERT_TRUE(found && found->GetObject()->ActiveInHierarchy()) << path;
        found->GetComponent<Button>()->Clicked.Raise();
    }

    std::shared_ptr<ScriptedAds> ads = std::make_shared<ScriptedAds>();
    Ref<Modules::UiKit::UiManager> ui;
    std::vector<Services::ChestItemClaimInfo> claims;
};

// Of five taps three count: chest 4 takes the first key, its repeat takes none, chest 0 takes the
// second, chest 8 the third, and chest 2 finds no key. The offer then stands where the keys were,
// and the video swaps them back with three new keys. The best prize is set to index 5, the sixth
// opening, so these three claims must be coins.
TEST_F(ChestsTest, ThreeKeysOpenThreeChestsAndAVideoGivesThreeMore) {
    Currency()->EarnKeys(3);
    const int money = Currency()->GetMoney();
    ShowChestRoom(5);
    ASSERT_EQ(ScreenKey(), "ChestRoom");
    ASSERT_EQ(Chests().size(), 9u);

    TapChest(4);
    TapChest(4);  // Already opening.
    TapChest(0);
    RunFor(1.2f);
    TapChest(8);
    TapChest(2);  // No key left.
    RunFor(1.2f);

    EXPECT_EQ(Currency()->GetKeys(), 0);
    const auto opened = std::ranges::count_if(
        Chests(), [](const Ref<ChestItem>& chest) { return chest->State() == ChestItemState::Opened; });
    EXPECT_EQ(opened, 3);
    EXPECT_GT(Currency()->GetMoney(), money);
    const Ref<Transform> offer = Screen()->GetTransform()->Find("Offer");
    EXPECT_TRUE(offer->GetObject()->ActiveSelf());
    EXPECT_FALSE(Screen()->GetTransform()->Find("Keys")->GetObject()->ActiveSelf());

    Tap("Offer/VideoButton");
    RunFor(1);
    EXPECT_EQ(ads->videos, std::vector<std::string>({"9ChestsReward"}));
    EXPECT_EQ(Currency()->GetKeys(), 3);
    EXPECT_FALSE(offer->GetObject()->ActiveSelf());
    EXPECT_TRUE(Screen()->GetTransform()->Find("Keys")->GetObject()->ActiveSelf());

    ASSERT_EQ(claims.size(), 3u);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(claims[static_cast<std::size_t>(i)].chestEventType, Services::ChestEventType::keys);
        EXPECT_EQ(claims[static_cast<std::size_t>(i)].chestCount, i + 1);
        // rfind with start position 0 can match only at the very beginning, so a result of 0 means
        // that the id starts with "soft_".
        EXPECT_EQ(claims[static_cast<std::size_t>(i)].rewardId.rfind("soft_", 0), 0u) << "coins before the best prize";
    }
}

// One key is enough to reach the offer: the first opening spends it, and with none left the offer
// appears. Declining must close the room without a video and without giving keys back.
TEST_F(ChestsTest, NoThanksLeavesTheRoomWithItsKeysSpent) {
    Currency()->EarnKeys(1);
    ShowChestRoom(8);
    TapChest(0);
    RunFor(2.5f);
    Tap("Offer/NoThanksButton");
    RunFor(2);
    EXPECT_NE(ScreenKey(), "ChestRoom");
    EXPECT_EQ(Currency()->GetKeys(), 0);
    EXPECT_TRUE(ads->videos.empty());
}

TEST_F(ChestsTest, TheBestPrizeComesAtItsPlaceInTheOrderOfOpening) {
    // A key for each of the nine chests, so the openings are not interrupted by the offer that
    // comes when keys run out.
    Currency()->EarnKeys(9);
    ShowChestRoom(2);
    for (std::size_t chest : {8u, 3u, 6u}) {
        TapChest(chest);
        RunFor(1.2f);
    }
    ASSERT_EQ(claims.size(), 3u);
    EXPECT_EQ(claims[2].rewardId.rfind("soft_", 0), std::string::npos) << "the third opening is the best prize";
}

// Continue tapped twice, in one frame and in the next, closes the popup once; the room then waits for its ninth chest.
TEST_F(ChestsTest, ADoubleTapOnContinueClosesTheBestPrizeOnce) {
    Currency()->EarnKeys(9);
    // With index 0 the first chest opened brings the best prize, and with it the Unlock popup.
    // Chest 4 is therefore left out of the later round.
    ShowChestRoom(0);
    TapChest(4);
    RunFor(4);
    ASSERT_TRUE(Popup());
    ASSERT_EQ(Popup()->ItemType().name, "Unlock");
    const Ref<Button> continueButton = Popup()->GetTransform()->Find("Content/ContinueButton")->GetComponent<Button>();
    // Here the click goes in through the button's pointer handler, not through the Clicked event,
    // so the button's own handling of quick repeats is part of the test. The reference is kept
    // because Popup() may be empty by the third click.
    continueButton->OnPointerClick({});
    continueButton->OnPointerClick({});
    RunFrames();
    continueButton->OnPointerClick({});
    RunFor(3);
    EXPECT_FALSE(Popup());
    EXPECT_EQ(ScreenKey(), "ChestRoom");

    for (std::size_t chest : {0u, 1u, 2u, 3u, 5u, 6u, 7u, 8u}) {
        TapChest(chest);
        RunFor(1.2f);
    }
    // Directly after the ninth chest the room is still there; it closes by itself within the next
    // three seconds. Nine claims mean that the best prize was counted once.
    EXPECT_EQ(ScreenKey(), "ChestRoom");
    RunFor(3);
    EXPECT_NE(ScreenKey(), "ChestRoom");
    EXPECT_EQ(claims.size(), 9u);
}

// The advertising state is set before the screen is shown and decides which offer button is
// visible; Tap would fail on a hidden one. Both ways must end alike: one reward, marked as
// received in the pool, reported by the callback and by the claim event under the same id. Only
// the claim type and the list of videos differ.
TEST_F(ChestsTest, TheSingleChestOpensForFreeOrForAVideoAndIsClaimed) {
    struct Case {
        RewardedVideoShowingAdsState state;
        std::string button;
        std::vector<std::string> videos;
        Services::ChestEventType claim;
    };
    const Case cases[] = {
        {RewardedVideoShowingAdsState::Rewarded,
         "Offer/VideoButton",
         {"SingleChestReward"},
         Services::ChestEventType::reward},
        {RewardedVideoShowingAdsState::FreeReward, "Offer/FreeButton", {}, Services::ChestEventType::free},
    };
    for (const Case& test : cases) {
        ads->showAdsState = test.state;
        ads->videos.clear();
        claims.clear();
        std::vector<bool> hidden;
        std::vector<std::string> claimed;
        auto settings = std::make_shared<SingleChestSettings>();
        settings->rewardPoolLists = {"DefaultPlumbers"};
        settings->onClaimedCallback = {this, [&](const RewardPtr& reward) { claimed.push_back(reward->Id); }};
        // The callbacks hold references to vectors of this loop pass. The screen has to be hidden
        // before the pass ends, which the check for exactly one `true` in `hidden` confirms.
        settings->onScreenHide = {this, [&](bool received) { hidden.push_back(received); }};
        ui->Show("SingleChest", "test", settings);
        RunFor(0.5f);
        ASSERT_EQ(ScreenKey(), "SingleChest");

        Tap(test.button);
        RunFor(3);
        EXPECT_EQ(ads->videos, test.videos);
        Tap("ClaimButton");
        RunFor(2);

        ASSERT_EQ(claimed.size(), 1u);
        EXPECT_TRUE(RewardsPool::Service()->IsReceived(claimed[0]));
        EXPECT_EQ(hidden, std::vector<bool>({true}));
        ASSERT_EQ(claims.size(), 1u);
        EXPECT_EQ(claims[0].chestEventType, test.claim);
        EXPECT_EQ(claims[0].chestCount, 1);
        EXPECT_EQ(claims[0].rewardId, claimed[0]);
    }
}

// The hide callback still comes, once and with false, so whoever opened the screen learns that it
// closed without a reward.
TEST_F(ChestsTest, SkippingTheSingleChestReceivesNothing) {
    std::vector<bool> hidden;
    auto settings = std::make_shared<SingleChestSettings>();
    settings->rewardPoolLists = {"DefaultPlumbers"};
    settings->onScreenHide = {this, [&](bool received) { hidden.push_back(received); }};
    ui->Show("SingleChest", "test", settings);
    RunFor(0.5f);
    Tap("Offer/NoThanksButton");
    RunFor(2);
    EXPECT_EQ(hidden, std::vector<bool>({false}));
    EXPECT_TRUE(claims.empty());
}

TEST_F(ChestsTest, TheChestModelsAreDrawnWithTheirScreen) {
    // The check for an empty list comes first, because the loop over no meshes would pass without
    // having compared a single layer.
    const auto expectOnScreenLayer = [this](const std::string& screen) {
        const std::vector<Ref<MeshRenderer>> meshes = Screen()->GetTransform()->GetComponentsInChildren<MeshRenderer>();
        EXPECT_FALSE(meshes.empty()) << screen;
        for (const Ref<MeshRenderer>& mesh : meshes)
            EXPECT_EQ(mesh->GetObject()->Layer(), Screen()->GetObject()->Layer()) << screen;
    };
    Currency()->EarnKeys(3);
    ShowChestRoom(0);
    expectOnScreenLayer("ChestRoom");

    auto settings = std::make_shared<SingleChestSettings>();
    settings->rewardPoolLists = {"DefaultPlumbers"};
    ui->Show("SingleChest", "test", settings);
    RunFor(0.5f);
    expectOnScreenLayer("SingleChest");
}

}  // namespace
}  // namespace Kestro::Gui
