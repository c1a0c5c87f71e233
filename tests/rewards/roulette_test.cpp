/*
 * Drives the roulette screen through its own buttons in a running engine and checks the prize, the
 * money and the stored state that come out. The fixture registers the content database, the
 * rewards pool, the ad manager and the UI manager as services before a screen is shown, and notes
 * each spin event in `paid`. A test that looks at the wheel calls Open first, since Open sets
 * `screen`, and then steps frames by hand so that animations and timers run. The interval and
 * countdown tests at the end call the service and its helper directly, with no screen.
 */
#include "app/register_types.h"
#include "app_flow/flow_services.h"
#include "engine/ui/controls/button.h"
#include "framework/contracts/advertising.h"
#include "framework/persistence/custom_player_prefs.h"
#include "framework/services.h"
#include "rewards/pool/content_database.h"
#include "rewards/pool/custom_content_database.h"
#include "rewards/pool/custom_rewards_pool.h"
#include "rewards/roulette/custom_roulette_screen.h"
#include "rewards/roulette/custom_roulette_settings.h"
#include "rewards/roulette/roulette_element.h"
#include "rewards/roulette/roulette_service.h"
#include "rewards/roulette/roulette_util.h"
#include "support/engine_test.h"
#include "support/scripted_ads.h"
#include "ui/core/ui_manager.h"

namespace Kestro::Gui {
namespace {

namespace General = Modules::General;
using General::AdActionResultType;
using General::AdModule;
using General::CustomPlayerPrefs;

class RouletteTest : public EngineTest {
protected:
    RouletteTest() {
        App::RegisterAllTypes(Types());
        // A fixed noon gives the start times and intervals below the same values on each run.
        Slot<WallClock>().Set(DateTime(2026, 3, 10, 12, 0, 0));
        using General::Services;
        using General::Ioc::ServiceRef;
        Services::CreateServiceSingleton<IContentDatabase>(
            ServiceRef<IContentDatabase>(Assets().Load<CustomContentDatabase>("Data/Rewards/ContentDatabase")));
        Services::CreateServiceSingleton<IRewardsPool>(
            ServiceRef<IRewardsPool>(Assets().Load<CustomRewardsPool>("Data/Rewards/RewardsPool")));
        Services::CreateServiceSingleton<General::IAdvertisingManager>(ServiceRef<General::IAdvertisingManager>(ads));
        ui =
            Instantiate(Assets().LoadTemplate("Templates/System/UiManager"))->GetComponent<Modules::UiKit::UiManager>();
        Services::CreateServiceSingleton<Modules::UiKit::IUiManager>(ServiceRef<Modules::UiKit::IUiManager>(ui));
        Flow::Hub()->GameEventService()->RouletteEvents().OnSpin.Add(
            this, [this](const std::string& id, const std::string& reason) { paid.emplace_back(id, reason); });
    }

    // Returns void because the ASSERT macros can only be used in such functions. The half second
    // that follows is 30 frames for the screen to finish showing.
    void Open(Modules::UiKit::ScreenSettings settings = std::make_shared<CustomRouletteSettings>(false)) {
        ui->Show("Roulette", "test", std::move(settings));
        screen = ui->ScreenManager()->GetActiveScreen<CustomRouletteScreen>();
        ASSERT_TRUE(screen);
        RunFor(0.5f);
    }

    void Close() {
        ui->Hide("Roulette", "close");
        RunFor(0.5f);
    }

    // Gives null for a path that does not exist, and also for an object that has no button.
    Ref<Button> ButtonAt(const std::string& path) const {
        const Ref<Transform> found = screen->GetTransform()->Find(path);
        return found ? found->GetComponent<Button>() : nullptr;
    }

    /// Spins with the button that is offered, and taps the prize's popup away.
    void SpinAndCollect() {
        // The free button wins while it is visible; otherwise the spin is paid for with a video,
        // which ScriptedAds ends within the click.
        const Ref<Button> free = ButtonAt("FreeButton");
        (free->GetObject()->ActiveInHierarchy() ? free : ButtonAt("VideoButton"))->Clicked.Raise();
        // 390 frames cover the whole turn of the wheel and the opening of the popup. With fewer,
        // the popup may not be up yet, or may still ignore the tap.
        RunFor(6.5f);
        const Ref<Transform> popup = ui->PopupManager()->GetTransform()->Find("Unlock");
        ASSERT_TRUE(popup && popup->GetObject()->ActiveInHierarchy()) << "no unlock popup after the spin";
        popup->Find("Content/ContinueButton")->GetComponent<Button>()->Clicked.Raise();
        RunFor(2.5f);
    }

    /// The element whose prize sits at the top of the wheel, where the pointer is.
    Ref<RouletteElement> ElementUnderPointer() const {
        // Compares the prize positions rather than the rotor's angle, so the result does not
        // depend on how the screen works out where to stop. On equal heights the first child
        // stays, and a rotor without children gives null.
        Ref<RouletteElement> top;
        float highest = -1e9f;
        for (const Ref<Transform>& child : screen->GetTransform()->Find("Wheel/Rotor")->Children()) {
            const float y = child->Find("Available")->Position().y;
            if (y > highest) std::tie(highest, top) = std::tuple(y, child->GetComponent<RouletteElement>());
        }
        return top;
    }

    // Builds the id under which the spin event reports a prize: a currency reward of 50 becomes
    // "soft_50", while other rewards keep their own id.
    static std::string IdOf(const Reward& reward) {
        return reward.Type == RewardType::Currency ? fmt::format("soft_{}", reward.Amount) : reward.Id;
    }

    // Member initializers run before the constructor body, so the manager exists by the time it is
    // registered there.
    std::shared_ptr<ScriptedAds> ads = std::make_shared<ScriptedAds>();
    Ref<Modules::UiKit::UiManager> ui;
    Ref<CustomRouletteScreen> screen;
    // One entry per spin event, oldest first: the id of the prize and what the spin was paid with.
    std::vector<std::pair<std::string, std::string>> paid;
};

// The first spin is free and the next two cost a video. After each one, the event, the wheel's
// position and the money must agree on the same prize.
TEST_F(RouletteTest, TheWheelStopsWithThePointerOnThePrizeThatIsPaid) {
    Open();
    ASSERT_EQ(screen->CurrentRewards().size(), 8u);
    for (const char* reason : {"free", "ads", "ads"}) {
        // Read anew before each spin, so that coins won earlier in the loop do not count towards
        // this prize.
        const int moneyBefore = Flow::Hub()->CurrencyService()->GetMoney();
        SpinAndCollect();
        ASSERT_FALSE(paid.empty());
        EXPECT_EQ(paid.back().second, reason);

        const RouletteSlot& shown = ElementUnderPointer()->RouletteRewardContainer();
        EXPECT_EQ(IdOf(*shown->reward), paid.back().first) << "the spin paid for " << reason;
        const int credited = Flow::Hub()->CurrencyService()->GetMoney() - moneyBefore;
        // A collectible must leave the money as it was, hence the expected difference of 0.
        EXPECT_EQ(credited, shown->reward->Type == RewardType::Currency ? shown->reward->Amount : 0);
        EXPECT_EQ(shown->isActive, shown->reward->Type == RewardType::Currency) << "a won collectible is greyed";
        EXPECT_TRUE(screen->IsInIdle());
    }
}

// Marks the prize as received in the pool directly instead of spinning for it, so the test does
// not hang on where the wheel stops.
TEST_F(RouletteTest, AWonCollectibleStaysClaimedAfterReopening) {
    Open();
    RouletteSlot collectible;
    for (const RouletteSlot& slot : screen->CurrentRewards()) {
        // Keeps the first collectible only; later ones fail the null check.
        if (slot->reward->Type == RewardType::Content && !collectible) collectible = slot;
    }
    ASSERT_TRUE(collectible) << "the pool gave the wheel no collectible";
    RewardsPool::Service()->MarkAsReceived(collectible->reward->Id);
    const std::string id = collectible->reward->Id;
    Close();

    Open();
    const auto& rewards = screen->CurrentRewards();
    // Searched by id, so the check holds even if reopening builds new slots or puts them in
    // another order.
    const auto reopened = std::ranges::find(rewards, id, [](const RouletteSlot& slot) { return slot->reward->Id; });
    ASSERT_NE(reopened, rewards.end());
    EXPECT_FALSE((*reopened)->isActive);
}

// Each opening used to leave a refresh call behind, which later refreshed the wheel, free spin and all, before its
// interval was over.
TEST_F(RouletteTest, OnlyTheLatestRefreshTimerCounts) {
    auto settings = std::make_shared<RouletteSettings>();
    const auto coins = std::make_shared<CustomRouletteSettings>(false);
    settings->rouletteRewardContainers = coins->RouletteRewardContainers();
    settings->rouletteUpdateInterval = TimeSpan::FromSeconds(60);
    // The delegates hold `coins` by shared pointer, which keeps the source of the prizes alive as
    // long as the settings use it.
    settings->getRewardPoolListsSlot = {this, [coins](int slot) { return coins->GetRewardPoolListsSlot(slot); }};
    settings->getRewardForSlot = {this, [coins](int slot) { return coins->GetRewardForSlot(slot); }};
    settings->getCurrency = {this, [] { return 0; }};

    Open(settings);  // The first opening refreshes, and asks for a refresh in 60 s.
    RunFor(30);
    Close();
    // By now 31 s of frames have run since the first opening. A timer left over from it would have
    // about 29 s to go, which falls inside the 45 s waited below.
    Slot<WallClock>().Skip(TimeSpan::FromSeconds(60));  // Away from the game.
    Open(settings);                                     // The interval has passed: a refresh, and the next in 60 s.
    // Cleared by hand so that the next refresh shows itself by turning the flag on again.
    RouletteService::SetIsFreeSpinAvailable(false);

    RunFor(45);
    EXPECT_FALSE(RouletteService::IsFreeSpinAvailable()) << "a stale timer refreshed the wheel early";
    // Counting the half second in Open, this makes 65.5 s since the second opening, just past its
    // 60 s interval.
    RunFor(20);
    EXPECT_TRUE(RouletteService::IsFreeSpinAvailable()) << "the interval ended without a refresh";
}

TEST_F(RouletteTest, DamagedStoredValuesFallBackToTheirDefaults) {
    // A current start time and no pending update make the opening rely on the stored rewards
    // instead of drawing new ones.
    RouletteService::SetRouletteStartTime(DateTime::Now());
    RouletteService::SetShouldUpdateRewards(false);
    CustomPlayerPrefs::SetString(RouletteScreen::RewardsJsonKey, "[{\"id\": \"plumber_ninja\",");
    // This value is valid JSON of the wrong shape, an object where a list is expected; the other
    // two are cut off in the middle.
    CustomPlayerPrefs::SetString("spins_order", "{\"not\": \"a list\"}");
    CustomPlayerPrefs::SetString("prize_pool.saved_data", "{\"received\": [");

    Open();
    EXPECT_EQ(screen->CurrentRewards().size(), 8u);
    EXPECT_TRUE(RouletteService::SpinsOrder().empty());
    EXPECT_TRUE(WasLogged("roulette_rewards_json"));
    EXPECT_TRUE(WasLogged("prize_pool.saved_data"));
}

// With a 12 hour interval, a start 13 hours ago moves on by one interval and ends up 1 hour ago.
// After 8 days the start becomes now. A start that lies in the future, or less than one interval
// back, stays as it is.
TEST_F(RouletteTest, TheIntervalMovesOnByWholeIntervalsOrStartsAfreshAfterAWeek) {
    const TimeSpan interval = TimeSpan::FromHours(12);
    const DateTime now = DateTime::Now();
    const std::tuple<const char*, std::optional<TimeSpan>, DateTime> cases[] = {
        {"first opening ever", std::nullopt, now},
        {"13 hours later", TimeSpan::FromHours(13), now - TimeSpan::FromHours(1)},
        {"8 days later", TimeSpan::FromDays(8), now},
        {"clock set back", TimeSpan::FromHours(-3), now + TimeSpan::FromHours(3)},
        {"within the interval", TimeSpan::FromHours(5), now - TimeSpan::FromHours(5)},
    };
    for (const auto& [name, ago, start] : cases) {
        // Each case starts from empty storage, so the one without a stored start really is a first
        // opening.
        CustomPlayerPrefs::DeleteAll();
        if (ago) {
            RouletteService::SetRouletteStartTime(now - *ago);
            // Both flags go off first, so finding them on afterwards shows that the update raised
            // them.
            RouletteService::SetIsFreeSpinAvailable(false);
            RouletteService::SetShouldUpdateRewards(false);
        }
        RouletteService::UpdateTimerStartTime(interval);
        EXPECT_EQ(RouletteService::RouletteStartTime().Ticks(), start.Ticks()) << name;
        // Without a stored start, `value_or` gives zero and the expected start equals `now`, which
        // would look unmoved; `!ago` covers that case.
        const bool moved = start.Ticks() != (now - ago.value_or(TimeSpan{})).Ticks() || !ago;
        EXPECT_EQ(RouletteService::IsFreeSpinAvailable(), moved) << name;
        EXPECT_EQ(RouletteService::ShouldUpdateRewards(), moved) << name;
    }
}

// Hours are not carried into days, so 360061 s reads as 100 hours, 1 minute and 1 second, and a
// negative span is shown as zero.
TEST(RouletteTimeTest, TheCountdownShowsWholeHoursAndZerosOnceOver) {
    const std::pair<TimeSpan, std::string> cases[] = {
        {TimeSpan::FromHours(12), "12:00:00"},
        {TimeSpan::FromSeconds(100 * 3600 + 61), "100:01:01"},
        {TimeSpan::FromSeconds(-5), "00:00:00"},
    };
    for (const auto& [span, text] : cases)
        EXPECT_EQ(RouletteUtil::ToTotalHHMMSS(span, RouletteScreen::TimerMask), text);
}

}  // namespace
}  // namespace Kestro::Gui
