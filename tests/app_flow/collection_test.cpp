/*
 * Drives the collection screen as a player would, by opening it, tapping tabs, cells and the
 * unlock button, and then compares the screen with the stored state. That state lies in several
 * places that must agree: the rewards pool's marks and selection, the equipped skins in the player
 * data, the coins, and the list of items already seen. The fixture registers the catalogue and the
 * pool as services before the screen is made. Tests prepare coins and received items first, then
 * call Open, and use Close and Open again to see what a later visit shows.
 */
#include "app/register_types.h"
#include "app_flow/collection/custom_gallery_screen.h"
#include "app_flow/flow_services.h"
#include "engine/ui/controls/button.h"
#include "framework/persistence/custom_player_prefs.h"
#include "framework/services.h"
#include "game_services/skins/skins.h"
#include "level_world/characters/character.h"
#include "puzzle/hoses/hose_connector_mesh.h"
#include "rewards/pool/custom_content_database.h"
#include "rewards/pool/custom_rewards_pool.h"
#include "support/engine_test.h"
#include "ui/widgets/ads/rewarded_video_buttons.h"

namespace Kestro::Gui {
namespace {

namespace General = Modules::General;
using Services::PlumberSkinType;

constexpr const char* poolPath = "Data/Rewards/RewardsPool";

/// The game's collection screen over the game's catalogue and pool, with no popup, fade or ads behind it.
class CollectionTest : public EngineTest {
protected:
    CollectionTest() {
        App::RegisterAllTypes(Types());
        General::Services::CreateServiceSingleton<IContentDatabase>(General::Ioc::ServiceRef<IContentDatabase>(
            Assets().Load<CustomContentDatabase>("Data/Rewards/ContentDatabase")));
        // The test keeps the same pool object that it registers as the service, so marks set
        // through this member are the ones the screen meets.
        pool = Assets().Load<CustomRewardsPool>(poolPath);
        General::Services::CreateServiceSingleton<IRewardsPool>(General::Ioc::ServiceRef<IRewardsPool>(pool));
        // As in the game, the level has read the equipped skins before the collection opens.
        Skins()->PlumberSkin();
        Skins()->Connector();
    }

    /// A pool that reads its marks afresh from the preferences, as at a launch.
    std::shared_ptr<CustomRewardsPool> RelaunchedPool() {
        // Without the unloading, the load could hand back the pool that is already in memory. The
        // service registered by the constructor is not replaced.
        Assets().Unload(poolPath);
        return Assets().Load<CustomRewardsPool>(poolPath);
    }

    // Creates the screen on the first call and reuses it afterwards, but initialises and shows it
    // each time. The half second lets the opened tab's preview load before a test looks at it.
    void Open() {
        if (!screen) {
            screen = Instantiate(Assets().LoadTemplate("Templates/Gui/Screens/Collections"))
                         ->GetComponent<CustomGalleryScreenBase>();
        }
        screen->Initialize(std::make_shared<CustomGallerySettings>(nullptr), nullptr);
        screen->Show(nullptr, nullptr);
        RunFor(0.5f);
    }

    void Close() {
        screen->Hide(nullptr, nullptr);
        RunFrames();
    }

    // Earns the difference to the present balance: from 249 to 250 it earns 1, and from a higher
    // balance the amount is negative.
    void SetCoins(int coins) {
        const Ref<Services::ICurrencyService> currency = Flow::Hub()->CurrencyService();
        currency->EarnMoney(coins - currency->GetMoney(), "test", "test");
    }
    int Coins() const { return Flow::Hub()->CurrencyService()->GetMoney(); }
    Ref<Services::Skins> Skins() const { return Flow::Hub()->PlayerDataService()->Skins(); }

    void TapUnlock() { Find<Button>("Buttons/UnlockButton")->OnPointerClick({}); }
    // The index follows the order of the screen's tabs: 0 plumbers, 1 connectors, 2 pets. The
    // array access is unchecked, so no other value may be passed.
    void TapTab(int index) {
        Find<Toggle>(std::array{"Tabs/Plumbers", "Tabs/Connectors", "Tabs/Pets"}[index])->OnPointerClick({});
    }
    // Looks through the open tab's active cells and returns null for an id that is not shown
    // there. Most callers use the result at once, so they must have the right tab open.
    Ref<GalleryItem> Cell(const std::string& id) {
        for (const Ref<GalleryItem>& cell : screen->Cells(screen->CurrentTabIndex())) {
            if (cell->GetObject()->ActiveSelf() && cell->Data()->id == id) return cell;
        }
        return nullptr;
    }
    // Keeps the order of the cells, which the tests on sorting rely on.
    std::vector<std::string> ShownIds() {
        std::vector<std::string> ids;
        for (const Ref<GalleryItem>& cell : screen->Cells(screen->CurrentTabIndex())) {
            if (cell->GetObject()->ActiveSelf()) ids.push_back(cell->Data()->id);
        }
        return ids;
    }

    // The path is relative to the screen's root, and each step is used without a check, so Open
    // must have run and the object must exist.
    template <class T>
    Ref<T> Find(const std::string& path) const {
        return screen->GetTransform()->Find(path)->GetComponent<T>();
    }

    std::shared_ptr<CustomRewardsPool> pool;
    Ref<CustomGalleryScreenBase> screen;
};

TEST_F(CollectionTest, TabsListThePoolsGalleryListsWithTheStartingItemsOpenedAndSelected) {
    Open();

    // The entries below are read by index, so a wrong count has to end the test here.
    ASSERT_EQ(screen->GalleryData().size(), 3u);
    EXPECT_EQ(screen->GalleryData()[0].id, "AllPlumbers");
    EXPECT_EQ(screen->GalleryData()[2].id, "AllPets");
    EXPECT_EQ(screen->CurrentTabIndex(), 0);
    const std::vector<std::string> shown = ShownIds();
    ASSERT_FALSE(shown.empty());
    EXPECT_EQ(shown.front(), "plumber_plumber");
    EXPECT_TRUE(Cell("plumber_plumber")->IsAvailable());
    EXPECT_TRUE(Cell("plumber_plumber")->IsSelected());
    EXPECT_FALSE(Cell("plumber_plumbergirl")->IsAvailable());
    // Premium items stay out until the player has one.
    EXPECT_EQ(std::ranges::count(shown, "plumber_superplumber"), 0);
}

TEST_F(CollectionTest, UnlockingForCoinsMarksTheNextClosedItemChargesItsPriceAndEquipsIt) {
    // The first unlock costs 250, so 260 coins pay for it and leave 10, too few for the next one.
    SetCoins(260);
    Open();
    ASSERT_TRUE(Find<Button>("Buttons/UnlockButton")->Interactable());

    TapUnlock();
    RunFor(0.5f);

    // One tap has to change the pool's mark, the coins, the equipped skin and the pool's selection
    // together; each is stored on its own and could fall behind the others.
    EXPECT_TRUE(pool->IsReceived("plumber_plumbergirl"));
    EXPECT_EQ(Coins(), 10);
    EXPECT_EQ(Skins()->PlumberSkin(), PlumberSkinType::PlumberGirl);
    EXPECT_EQ(pool->GetSelectedItem("AllPlumbers"), "plumber_plumbergirl");
    EXPECT_TRUE(Cell("plumber_plumbergirl")->IsSelected());
    EXPECT_FALSE(Cell("plumber_plumber")->IsSelected());
    // Opened items come first.
    EXPECT_EQ(ShownIds()[1], "plumber_plumbergirl");

    // Too poor for the next one: the button locks, and a tap changes nothing.
    EXPECT_FALSE(Find<Button>("Buttons/UnlockButton")->Interactable());
    EXPECT_TRUE(screen->GetTransform()->Find("Buttons/UnlockButton/Locked")->GetObject()->ActiveSelf());
    // The click is sent straight to the button although it is locked, so the button or its handler
    // has to refuse it.
    TapUnlock();
    EXPECT_FALSE(pool->IsReceived("plumber_ninja"));
    EXPECT_EQ(Coins(), 10);
}

TEST_F(CollectionTest, AVideoThatPaysOutAfterTheScreenHidStillPaysAndBreaksNothing) {
    SetCoins(0);
    Open();
    // The button is fetched while the screen is open and is raised after Close, as when an
    // advertisement ends late.
    const auto video = screen->GetComponentInChildren<Modules::UiKit::RewardedVideoAdvertisingButton>(true);
    Close();
    video->OnRewardedVideoShown.Raise(General::AdActionResultType::Success);
    RunFrames();
    EXPECT_GT(Coins(), 0);
}

TEST_F(CollectionTest, TheUnlockIsOpenAtExactlyThePrice) {
    // The order matters: 249 coins must buy nothing, so that the item is still closed when 250 are
    // tried. With the pairs swapped, the item would already be received in the second round.
    for (const auto& [coins, opens] : {std::pair{249, false}, std::pair{250, true}}) {
        SetCoins(coins);
        Open();
        TapUnlock();
        EXPECT_EQ(pool->IsReceived("plumber_plumbergirl"), opens) << coins;
        // At 250 the price takes everything and leaves 0; at 249 the balance must stay untouched.
        EXPECT_EQ(Coins(), opens ? 0 : coins) << coins;
        Close();
    }
}

TEST_F(CollectionTest, ASelectedSkinIsStoredAndSurvivesARestart) {
    // Marked as received before the screen opens, so that its cell can be chosen.
    pool->MarkAsReceived("connector_frog");
    Open();
    TapTab(1);
    ASSERT_EQ(screen->CurrentTabIndex(), 1);
    Cell("connector_frog")->OnPointerClick({});
    EXPECT_EQ(Skins()->Connector(), Services::ConnectorType::Frog);
    // A closed item cannot be chosen.
    Cell("connector_cake")->OnPointerClick({});
    EXPECT_EQ(Skins()->Connector(), Services::ConnectorType::Frog);
    Close();

    const std::shared_ptr<CustomRewardsPool> relaunched = RelaunchedPool();
    // The old pool is still held by the fixture, so its address cannot be reused, and a different
    // pointer proves that a new pool was loaded.
    ASSERT_NE(relaunched, pool);
    EXPECT_EQ(relaunched->GetSelectedItem("AllConnectors"), "connector_frog");
    EXPECT_TRUE(relaunched->IsReceived("connector_frog"));
    Open();
    TapTab(1);
    EXPECT_TRUE(Cell("connector_frog")->IsSelected());
    EXPECT_FALSE(Cell("connector_default")->IsSelected());
    EXPECT_EQ(Skins()->Connector(), Services::ConnectorType::Frog);
}

TEST_F(CollectionTest, AnItemIsNewUntilItsTabHasShownItOnceAndTheStartingItemsNeverAre) {
    // Received before the first opening, so no visit has shown it yet.
    pool->MarkAsReceived("pet_parrot");
    Open();
    const auto isMarked = [this](const std::string& path) {
        return screen->GetTransform()->Find(path)->GetObject()->ActiveSelf();
    };
    // The tab's mark is checked while the plumbers are open, because opening the pets tab takes it
    // off.
    EXPECT_TRUE(isMarked("Tabs/Pets/NewMark"));
    EXPECT_FALSE(isMarked("Tabs/Plumbers/NewMark"));
    EXPECT_FALSE(isMarked("Tabs/Connectors/NewMark"));
    EXPECT_FALSE(Cell("plumber_plumber")->GetTransform()->Find("NewMark")->GetObject()->ActiveSelf());

    TapTab(2);
    // On the first visit the cell still carries its mark although the tab's mark is already gone.
    // The cell loses it on the next visit, as checked at the end.
    EXPECT_TRUE(Cell("pet_parrot")->GetTransform()->Find("NewMark")->GetObject()->ActiveSelf());
    EXPECT_FALSE(isMarked("Tabs/Pets/NewMark"));
    Close();

    Open();
    EXPECT_FALSE(isMarked("Tabs/Pets/NewMark"));
    TapTab(2);
    EXPECT_FALSE(Cell("pet_parrot")->GetTransform()->Find("NewMark")->GetObject()->ActiveSelf());
}

TEST_F(CollectionTest, BrokenSeenListIsForgottenAndRewritten) {
    // The text is cut off and cannot be parsed, so the screen has to start from an empty list
    // instead of failing.
    General::CustomPlayerPrefs::SetString(GalleryScreenBase::ReceivedItemsKey, "[not json");
    pool->MarkAsReceived("pet_parrot");
    Open();
    TapTab(2);
    // The list holds what the two opened tabs have shown, in that order: the starting plumber,
    // then the parrot. The connectors tab was never opened, so its starting item is missing.
    EXPECT_EQ(General::CustomPlayerPrefs::GetObjectValue<std::vector<std::string>>(GalleryScreenBase::ReceivedItemsKey),
              (std::vector<std::string>{"plumber_plumber", "pet_parrot"}));
}

TEST_F(CollectionTest, TheDebugOpenAllOpensTheTabForNothingAndKeepsTheChoice) {
    SetCoins(1000);
    Open();
    TapTab(1);
    screen->OpenAllItems();
    RunFor(1);

    // An unlock that charged would leave fewer coins than the 1000 set above.
    EXPECT_EQ(Coins(), 1000);
    for (const char* id : {"connector_frog", "connector_default6"}) {
        EXPECT_TRUE(pool->IsReceived(id)) << id;
        EXPECT_TRUE(Cell(id)->IsAvailable()) << id;
        // These items were opened while their tab was already showing, and they must be marked as
        // new all the same.
        EXPECT_TRUE(Cell(id)->GetTransform()->Find("NewMark")->GetObject()->ActiveSelf()) << id;
    }
    // Opening items this way must not equip them, unlike the unlock for coins.
    EXPECT_TRUE(Cell("connector_default")->IsSelected());
    EXPECT_EQ(Skins()->Connector(), Services::ConnectorType::Default);
    // Nothing is left to unlock; premium items stay out of the tab.
    EXPECT_FALSE(Find<Button>("Buttons/UnlockButton")->Interactable());
    EXPECT_FALSE(pool->IsReceived("connector_crown"));
}

TEST_F(CollectionTest, TabChangesAreReportedOnceEach) {
    std::vector<std::string> reported;
    // Subscribed before Open, since opening the screen reports its first tab as well.
    Flow::Hub()->GameEventService()->GalleryEvents().TabChanged.Add(
        this, [&](const std::string& tab) { reported.push_back(tab); });
    Open();
    TapTab(1);
    // A tap on the tab that is already open adds no report, so the opening and three taps give
    // three entries.
    TapTab(1);
    TapTab(2);
    EXPECT_EQ(reported, (std::vector<std::string>{"AllPlumbers", "AllConnectors", "AllPets"}));
}

TEST_F(CollectionTest, ThePreviewShowsTheEquippedSkinOfTheOpenTab) {
    // Counts the components of one type below a stage root. The type is handed over as an empty
    // type_identity value, since a call cannot name a lambda's template argument directly.
    const auto count = [this](const std::string& root, auto type) {
        using T = typename decltype(type)::type;
        return screen->GetTransform()->Find(root)->GetComponentsInChildren<T>(true).size();
    };
    const auto isLoading = [this] { return screen->GetTransform()->Find("Stage/Loading")->GetObject()->ActiveSelf(); };
    Open();
    EXPECT_EQ(count("Stage/CharacterRoot", std::type_identity<Character>()), 1u);
    EXPECT_FALSE(isLoading());

    TapTab(1);
    RunFor(0.5f);
    EXPECT_EQ(count("Stage/ConnectorRoot", std::type_identity<Drennick::Pipes::HoseConnectorMesh>()), 2u);
    // The root of the tab that was left must be emptied, or two previews would stand on the stage
    // together.
    EXPECT_EQ(count("Stage/CharacterRoot", std::type_identity<Character>()), 0u);

    // Back and forth while the plumber loads: still one plumber.
    TapTab(0);
    // No time passes between these taps, so a load begun by an earlier one may finish after the
    // tab has changed, and must not add a second plumber.
    TapTab(1);
    TapTab(0);
    RunFor(0.5f);
    EXPECT_EQ(count("Stage/CharacterRoot", std::type_identity<Character>()), 1u);

    // A plumber whose template has no character shows the default plumber, not an endless spinner.
    Assets().AddText("Templates/Characters/Ninja.json", R"({"children": {}})");
    pool->MarkAsReceived("plumber_ninja");
    // Reopening initialises the screen again after the new mark, before the ninja's cell is
    // tapped.
    Close();
    Open();
    Cell("plumber_ninja")->OnPointerClick({});
    RunFor(0.5f);
    EXPECT_FALSE(isLoading());
    EXPECT_EQ(count("Stage/CharacterRoot", std::type_identity<Character>()), 1u);

    // No pet: nothing to show, and nothing to wait for.
    TapTab(2);
    RunFor(1);
    // An endless spinner would show here if the preview waited for a pet that is not equipped.
    EXPECT_FALSE(isLoading());
    EXPECT_EQ(count("Stage/CharacterRoot", std::type_identity<Character>()), 0u);

    pool->MarkAsReceived("pet_parrot");
    Close();
    Open();
    TapTab(2);
    Cell("pet_parrot")->OnPointerClick({});
    RunFor(0.5f);
    EXPECT_EQ(Skins()->Pet(), Services::PetType::Parrot);
    EXPECT_GT(screen->GetTransform()->Find("Stage/PetRoot")->ChildCount(), 0);
    EXPECT_FALSE(isLoading());
}

}  // namespace
}  // namespace Kestro::Gui
