/*
 * Drives the level and segment result screens through their templates, by raising the buttons'
 * click events, and checks what comes out of them: coins credited, exit actions and videos asked
 * for. A scripted advertising manager is registered as the service, so a test decides how a video
 * ends. The level screen reports through callbacks in its settings and through the hub's result
 * event; both append to vectors that the tests compare whole, so order and repeats count. The
 * segment tests watch delayed steps and waits, which must end with the screen or with the player's
 * choice.
 */
#include "app/register_types.h"
#include "app_flow/flow_services.h"
#include "app_flow/level_screens/level_result_screen.h"
#include "app_flow/level_screens/level_result_settings.h"
#include "app_flow/level_screens/segment_result_screen.h"
#include "engine/ui/controls/button.h"
#include "framework/contracts/advertising.h"
#include "framework/services.h"
#include "puzzle/segments/level_segment.h"
#include "puzzle/segments/levels/finish_info.h"
#include "support/engine_test.h"
#include "support/scripted_ads.h"

namespace Kestro::Gui {
namespace {

namespace General = Modules::General;
using General::AdActionResultType;
using General::AdModule;

struct Credit {
    int amount;
    std::string category;
    std::string id;

    // Comparing field by field lets a test check a whole vector of credits at once, so a missing,
    // extra or reordered one fails.
    bool operator==(const Credit&) const = default;
};

class LevelResultTest : public EngineTest {
protected:
    LevelResultTest() {
        App::RegisterAllTypes(Types());
        // The default member initializers have run by now, so ads already holds its object. It is
        // registered before ShowResult makes a screen, so the screen can find it from the start.
        General::Services::CreateServiceSingleton<General::IAdvertisingManager>(
            General::Ioc::ServiceRef<General::IAdvertisingManager>(ads));
        Flow::Hub()->GameEventService()->ResultEvents().OnResultExit.Add(
            this, [this](Services::ResultAction action, const LevelResultSettings&) { exits.push_back(action); });
    }

    /// The result of a level of three stars that paid `reward`, of which `collected` came from coins.
    void ShowResult(int reward, int collected, int multiplier) {
        Drennick::Pipes::LevelFinishInfo info;
        info.StarsCount = 3;
        info.MoneyReward = reward;
        info.CollectedCoins = collected;
        info.CoinsRewardMultiplier = multiplier;
        auto settings = std::make_shared<LevelResultSettings>(nullptr, nullptr, info);
        const LevelResultSettings::Credit record = {
            this, [this](int amount, const std::string& category, const std::string& id) {
                credits.push_back({amount, category, id});
            }};
        // Both callbacks write to one vector, which keeps the order of payments across the two. A
        // test tells the payments apart by category and id.
        settings->OnGetCoins = settings->OnGetCoinsAd = record;
        screen =
            Instantiate(Assets().LoadTemplate("Templates/Gui/Screens/ResultWin"))->GetComponent<LevelResultScreen>();
        screen->Initialize(settings, nullptr);
        RunFor(0.5f);
    }

    // Raises the click event itself, with no pointer input, so a repeated tap has to be turned
    // away by the screen's side. The path starts below the screen's root and must exist, as
    // neither lookup is checked.
    void Tap(const std::string& path) { screen->GetTransform()->Find(path)->GetComponent<Button>()->Clicked.Raise(); }

    std::shared_ptr<ScriptedAds> ads = std::make_shared<ScriptedAds>();
    Ref<LevelResultScreen> screen;
    std::vector<Credit> credits;
    std::vector<Services::ResultAction> exits;
};

// The first tap pays the full 40, the 15 collected coins included, and closes the screen. The
// later taps, on either button, must add no credit, no exit and no video request.
TEST_F(LevelResultTest, NoThanksPaysTheRewardOnce) {
    ShowResult(40, 15, 3);
    Tap("Offer/NoThanksButton");
    RunFrames();
    Tap("Offer/NoThanksButton");
    Tap("Offer/VideoButton");

    EXPECT_EQ(credits, std::vector<Credit>({{40, "finish_level", "reward"}}));
    EXPECT_EQ(exits, std::vector({Services::ResultAction::Close}));
    EXPECT_TRUE(ads->requests.empty());
}

// With a multiplier of 3 the video adds 40 * (3 - 1) = 80 to the ordinary 40, 120 in all, and the
// bonus is credited first. With 1 the bonus would be 40 * 0 = 0, and no empty credit is made. The
// exit is GetX2 in both cases.
TEST_F(LevelResultTest, AWatchedVideoPaysTheMultipliedReward) {
    const std::pair<int, std::vector<Credit>> cases[] = {
        {3, {{80, "finish_level", "bonus_reward_ad"}, {40, "finish_level", "reward"}}},
        {1, {{40, "finish_level", "reward"}}},
    };
    for (const auto& [multiplier, expected] : cases) {
        // Both rounds share one fixture, so the records of the first must go before the second.
        credits.clear();
        exits.clear();
        ShowResult(40, 15, multiplier);
        Tap("Offer/VideoButton");
        RunFrames();
        Tap("Offer/NoThanksButton");

        EXPECT_EQ(credits, expected) << "multiplier " << multiplier;
        EXPECT_EQ(exits, std::vector({Services::ResultAction::GetX2})) << "multiplier " << multiplier;
        Destroy(screen->GetObject());
        RunFrames();
    }
}

// Of the 40 coins 15 were collected in the level, so the text shows 40 - 15 = 25, while the
// caption shows the multiplier unchanged.
TEST_F(LevelResultTest, TheRewardTextLeavesOutTheCoinsThatTheCounterAlreadyHas) {
    ShowResult(40, 15, 3);
    EXPECT_EQ(screen->GetTransform()->Find("Rewards/Reward/Amount")->GetComponent<Text>()->GetText(), "25");
    EXPECT_EQ(screen->GetTransform()->Find("Offer/VideoButton/Caption/Times")->GetComponent<Text>()->GetText(), "x3");
}

class SegmentResultTest : public EngineTest {
protected:
    SegmentResultTest() { App::RegisterAllTypes(Types()); }

    /// The result of a lost segment, inside the HUD.
    Ref<SegmentResultScreen> ShowLoss(const Ref<SceneObject>& hud) {
        const Ref<SegmentResultScreen> result =
            hud->GetTransform()->Find("SegmentResult")->GetComponent<SegmentResultScreen>();
        // The segment hangs under the HUD, so destroying the HUD takes it along and nothing stays
        // behind for the next round.
        const Ref<Drennick::Pipes::LevelSegment> segment =
            Spawn(R"({"children": {"Room": {"RoomMarker": {"roomType": "Big"}}}})", hud->GetTransform())
                ->AddComponent<Drennick::Pipes::LevelSegment>();
        result->Show(nullptr, Drennick::Pipes::SegmentFinishInfo(), segment);
        return result;
    }
};

// A quick continue hides the screen before its delayed steps have run; they must not touch the segment,
// which is gone by then, nor show their buttons later.
TEST_F(SegmentResultTest, DeactivationCancelsTheDelayedSteps) {
    const Ref<SceneObject> hud = Instantiate(Assets().LoadTemplate("Templates/Gui/Screens/Ingame"));
    const Ref<SceneObject> result = hud->GetTransform()->Find("SegmentResult")->GetObject();
    // Spawned outside the HUD, unlike in ShowLoss, so that the segment can be destroyed while the
    // screen stays.
    const Ref<Drennick::Pipes::LevelSegment> segment =
        Spawn(R"({"children": {"Room": {"RoomMarker": {"roomType": "Big"}}}})")
            ->AddComponent<Drennick::Pipes::LevelSegment>();

    result->GetComponent<SegmentResultScreen>()->Show(nullptr, Drennick::Pipes::SegmentFinishInfo(), segment);
    // Long enough for the screen to have begun, short enough that its delayed steps are still
    // waiting.
    RunFor(0.2f);
    result->SetActive(false);
    Destroy(segment->GetObject());
    // Gives a step that was not cancelled time to run into the destroyed segment.
    RunFor(3);

    // ActiveSelf reads the group's own flag, whatever its parents are, so a late step that
    // switched the buttons on would show up here.
    result->SetActive(true);
    RunFrames();
    EXPECT_FALSE(result->GetTransform()->Find("Buttons/Lose")->GetObject()->ActiveSelf());
}

// A skip button that waits for a video must stop waiting once the player has chosen to go on: a video that came
// during the fade would play unasked, and skip a segment that is already left.
TEST_F(SegmentResultTest, GoingOnEndsTheSkipButtonsWaitForAVideo) {
    const auto ads = std::make_shared<ScriptedAds>();
    General::Services::CreateServiceSingleton<General::IAdvertisingManager>(
        General::Ioc::ServiceRef<General::IAdvertisingManager>(ads));
    Instantiate(Assets().LoadTemplate("Templates/System/UiManager"));

    for (const std::string button : {"Buttons/Lose/RestartButton", "Buttons/Win/ContinueButton"}) {
        const Ref<SceneObject> hud = Instantiate(Assets().LoadTemplate("Templates/Gui/Screens/Ingame"));
        const Ref<SegmentResultScreen> result = ShowLoss(hud);
        // The buttons come by themselves later; the delayed steps need more of the game than this test has.
        result->GetTransform()->Find("Buttons/Lose")->GetObject()->SetActive(true);
        RunFrames();
        const auto tap = [&result](const std::string& path) {
            result->GetTransform()->Find(path)->GetComponent<Button>()->Clicked.Raise();
        };
        // The first tap finds no video, which leaves the skip button waiting; from the second tap
        // on, a video would succeed. One entry in videos at the end is the request of the first
        // tap. A second entry would mean that the button was still waiting and asked again. The
        // list is cleared because both rounds share the manager.
        ads->videos.clear();
        ads->result = AdActionResultType::NotAvailable;
        tap("Buttons/Lose/SkipButton");
        ads->result = AdActionResultType::Success;
        tap(button);
        RunFrames(3);

        EXPECT_EQ(ads->videos.size(), 1u) << button;
        // Gone before the fade covers the screen, so that no level is needed behind it.
        DestroyImmediate(hud);
        // Lets the fade go on without the HUD before the next round begins.
        RunFor(1);
    }
}

}  // namespace
}  // namespace Kestro::Gui
