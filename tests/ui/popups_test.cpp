/*
 * Plays the stock popups as a user would and checks what they store, raise and open. The fixture
 * collects the rate popup's exit and rating events and the result of each popup hide into plain
 * members, which tests compare after tapping buttons by path. A popup needs some time to leave, so
 * time is run forward before it is shown again. Saved flags and the journal show what outlasts the
 * popup.
 */
#include "app/register_types.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/text/text.h"
#include "framework/events/event_dispatcher.h"
#include "framework/persistence/custom_player_prefs.h"
#include "framework/services.h"
#include "framework/services/statistics_manager.h"
#include "platform/journal.h"
#include "platform/phone.h"
#include "support/engine_test.h"
#include "ui/core/ui_manager.h"
#include "ui/flow/flow_sequencer.h"
#include "ui/flow/stock_states.h"
#include "ui/screens/notice_popups.h"
#include "ui/screens/rate_us_popup.h"
#include "ui/screens/settings_popup_base.h"

namespace Modules::UiKit {
namespace {

using General::CustomPlayerPrefs;

class PopupsTest : public EngineTest {
protected:
    PopupsTest() {
        App::RegisterAllTypes(Types());
        RateUsPopup::OnExit().Add(this, [this] { ++exits; });
        RateUsPopup::OnRateUs().Add(this, [this](const std::string& reason, int stars) {
            ratings.push_back(reason + " " + std::to_string(stars));
        });
        hideToken = Arbel::Ioc::EventDispatcher::Subscribe<UiBaseItemHideStarted<PopupDefinition>>(
            {this, [this](const auto& event) { results.push_back(event.Result); }});
    }

    // Kept out of the constructor because one test needs the time before any UI exists, when
    // RateUsPopup::Show() must fail. The service is registered second, since it wraps the instance
    // just created.
    void MakeUi() {
        ui = Instantiate(Assets().LoadTemplate("Templates/System/UiManager"))->GetComponent<UiManager>();
        General::Services::CreateServiceSingleton<IUiManager>(General::Ioc::ServiceRef<IUiManager>(ui));
    }

    // Raises Clicked on the button directly, so neither touch input nor hit testing takes part.
    // With the default popup, Tap("Star3") resolves to "RateUs/Panel/Star3". The popup must
    // already exist under the popup manager, as the found path is used without a check.
    void Tap(const std::string& path, const std::string& popup = "RateUs") {
        ui->PopupManager()->GetTransform()->Find(popup + "/Panel/" + path)->GetComponent<Button>()->Clicked.Raise();
    }

    static bool WasShown() { return CustomPlayerPrefs::GetBool("was_rate_us_shown"); }
    static bool WasRated() { return CustomPlayerPrefs::GetBool("was_game_rated"); }
    static std::size_t StorePages() { return Platform::Journal::Get().Entries("browser", "open").size(); }

    Ref<UiManager> ui;
    int exits = 0;
    std::vector<std::string> ratings;
    std::vector<std::string> results;
    Arbel::Ioc::SubscriptionToken hideToken;
};

TEST_F(PopupsTest, ThePromptCountsAsShownOnlyOnceItHasOpened) {
    EXPECT_FALSE(RateUsPopup::Show("not_rated")) << "no UI yet";
    EXPECT_FALSE(WasShown());

    MakeUi();
    EXPECT_TRUE(RateUsPopup::Show("not_rated"));
    EXPECT_TRUE(WasShown());
    Tap("CloseButton");
    // Closing without a choice still reports a rating, with 0 stars after the reason given to
    // Show().
    EXPECT_EQ(ratings, std::vector<std::string>{"not_rated 0"});
    EXPECT_EQ(results, std::vector<std::string>{"close"});
    EXPECT_EQ(exits, 1);
    EXPECT_FALSE(WasRated());
    RunFor(1);

    EXPECT_FALSE(RateUsPopup::Show("not_rated")) << "once in a profile";
    // ShowDefinitely() opens the popup although was_rate_us_shown is set, where Show() has just
    // refused.
    EXPECT_TRUE(RateUsPopup::ShowDefinitely("from_settings", false));
}

TEST_F(PopupsTest, FiveStarsLeadToTheStoreAndFewerOnlyCountAsRated) {
    MakeUi();
    // Four stars come first, so the store count reads 0 and then 1. Both passes share one profile,
    // so the second also shows that ShowDefinitely() works with was_game_rated already set.
    for (const int stars : {4, 5}) {
        ASSERT_TRUE(RateUsPopup::ShowDefinitely("from_settings", false));
        // The rate button must be hidden until a star is chosen. On the second pass this also
        // proves that the earlier choice of 4 has not carried over.
        EXPECT_FALSE(ui->PopupManager()->GetTransform()->Find("RateUs/Panel/RateButton")->GetObject()->ActiveSelf());
        Tap(fmt::format("Star{}", stars));
        Tap("RateButton");
        EXPECT_TRUE(WasRated());
        EXPECT_EQ(StorePages(), stars == 5 ? 1u : 0u);
        RunFor(1);
    }
    EXPECT_EQ(Platform::Journal::Get().Entries("browser", "open").back().Detail("url").AsText(),
              "https://store.example.com/android/hosework");
    EXPECT_EQ(ratings, (std::vector<std::string>{"from_settings 4", "from_settings 5"}));
    EXPECT_EQ(results, (std::vector<std::string>{"rate", "rate"}));
    EXPECT_EQ(exits, 2);
}

TEST_F(PopupsTest, WithoutAPromptTheRateStateClosesOnce) {
    MakeUi();
    FlowSequencer flow;
    const Ref<RateUsState> rate = flow.CreateState<RateUsState>("rate");
    const Ref<SequencerState> next = flow.CreateState("next");
    // This state exposes a second close: if rate closed twice, the flow would run through next and
    // on to after.
    const Ref<SequencerState> after = flow.CreateState("after");
    rate->GoesTo(next);
    next->GoesTo(after);

    Platform::Phone::Get().SetDesktopPlayer(true);  // No review prompt of its own.
    flow.SetState(rate);
    EXPECT_EQ(flow.CurrentState(), next);
    EXPECT_EQ(exits, 0);
    EXPECT_FALSE(WasShown());

    // Shown once, the prompt is not offered again; the state's exit lets go of the prompt's notice.
    Platform::Phone::Get().SetDesktopPlayer(false);
    CustomPlayerPrefs::SetBool("was_rate_us_shown", true);
    flow.SetState(rate);
    EXPECT_EQ(flow.CurrentState(), next);
    // If the rate state still listened after its exit, this notice would close next and move the
    // flow to after.
    RateUsPopup::OnExit().Raise();
    EXPECT_EQ(flow.CurrentState(), next);
}

TEST_F(PopupsTest, SwitchesActAtOnceAreStoredAndTheRateButtonGoesOnceRated) {
    General::Services::CreateServiceSingleton<General::IStatisticsManager>(
        General::Ioc::ServiceRef<General::IStatisticsManager>(std::make_shared<General::StatisticsManager>()));
    MakeUi();
    std::vector<bool> music;
    const auto token = Arbel::Ioc::EventDispatcher::Subscribe<MusicValueChanged>(
        {this, [&](const MusicValueChanged& event) { music.push_back(event.isOn); }});
    ui->Show("Settings", "settings", std::make_shared<PopupSettingsSettings>());
    // Looked up once and used through the second showing, which relies on the popup object being
    // reused rather than built anew.
    const Ref<Transform> panel = ui->PopupManager()->GetTransform()->Find("Settings/Panel");
    EXPECT_TRUE(panel->Find("MusicButton/On")->GetObject()->ActiveSelf()) << "on at first";

    Tap("MusicButton", "Settings");
    // The fallback given to GetBool() is the opposite of the expected value, here and after the
    // second tap, so these checks pass only if the switch was really stored.
    EXPECT_FALSE(CustomPlayerPrefs::GetBool("settings_music_state", true));
    EXPECT_TRUE(panel->Find("MusicButton/Off")->GetObject()->ActiveSelf());
    Tap("MusicButton", "Settings");
    EXPECT_TRUE(CustomPlayerPrefs::GetBool("settings_music_state", false));
    EXPECT_EQ(music, (std::vector<bool>{false, true}));
    EXPECT_TRUE(CustomPlayerPrefs::GetBool("settings_sound_state", true)) << "the other switches stay";

    Tap("RateUsButton", "Settings");
    // Tap() goes to RateUs by default, so that popup must have opened before the stars are tapped.
    // Settings stays open beneath it.
    ASSERT_EQ(ui->PopupManager()->ActiveItem()->ItemType(), "RateUs");
    Tap("Star3");
    Tap("RateButton");
    EXPECT_FALSE(panel->Find("RateUsButton")->GetObject()->ActiveSelf());
    Tap("CloseButton", "Settings");
    RunFor(1);
    ui->Show("Settings", "settings", std::make_shared<PopupSettingsSettings>());
    EXPECT_FALSE(panel->Find("RateUsButton")->GetObject()->ActiveSelf()) << "nor on later showings";
}

TEST_F(PopupsTest, AMessageShowsItsTextOrAStandInAndCallsBackAsItStartsToHide) {
    MakeUi();
    int hides = 0;
    const auto settings = std::make_shared<PopupMessageSettings>();
    settings->Message = "   ";
    settings->HideCallback = {this, [&] { ++hides; }};
    ui->Show("Message", "test", settings);
    const Ref<Text> label = ui->PopupManager()->GetTransform()->Find("Message/Panel/Message")->GetComponent<Text>();
    EXPECT_EQ(label->GetText(), "Something went wrong!");
    Tap("OkButton", "Message");
    EXPECT_EQ(hides, 1);
    EXPECT_EQ(results, std::vector<std::string>{"close"});
    RunFor(1);

    settings->Message = "Back soon";
    // The same settings object serves again, now without a callback, so closing must also work
    // with a null HideCallback.
    settings->HideCallback = nullptr;
    ui->Show("Message", "test", settings);
    EXPECT_EQ(label->GetText(), "Back soon");
    Tap("OkButton", "Message");
    RunFor(1);
    EXPECT_FALSE(label->GetObject()->ActiveInHierarchy());
}

TEST_F(PopupsTest, TheNoInternetNoticeTakesOneTapForEachShowing) {
    MakeUi();
    int hides = 0;
    for (int showing = 0; showing < 2; ++showing) {
        ui->Show("NoInternet", "rewarded_ad");
        // The callback is handed over after Show(), through the popup that has become the active
        // item, and anew for each showing.
        ui->PopupManager()->ActiveItem().As<NoInternetPopupBase>()->Initialize({this, [&] { ++hides; }});
        const Ref<Button> ok =
            ui->PopupManager()->GetTransform()->Find("NoInternet/Panel/OkButton")->GetComponent<Button>();
        // No frame runs between the two taps, so the second finds the popup already leaving and
        // must not count. Over two showings that makes 2 hides, not 4, and the second showing
        // proves that taps are taken again once the popup reopens.
        ok->Clicked.Raise();
        ok->Clicked.Raise();
        RunFor(1);
    }
    EXPECT_EQ(hides, 2);
    EXPECT_EQ(results, (std::vector<std::string>{"close", "close"}));
    EXPECT_FALSE(ui->PopupManager()->ActiveItem());
}

}  // namespace
}  // namespace Modules::UiKit
