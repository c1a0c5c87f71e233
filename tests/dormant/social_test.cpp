/*
 * Checks the Google Play Games layer (sign-in, saved games, achievements and leaderboards) against
 * a simulated plug-in whose fields make single operations fail. Most answers arrive through
 * callbacks some frames after the request, so the tests run frames between a call and its check. A
 * saved-games store keeps values locally and sends them to the cloud on request. The fixture
 * gathers the load and save events of its stores in two lists, which the tests compare as whole
 * histories.
 */
#include "dormant/errors.h"
#include "dormant/register_types.h"
#include "dormant/social/gpgs_manager.h"
#include "platform/native/play_games_classes.h"
#include "support/engine_test.h"

using namespace Modules::General::GooglePlayGameServices;
using Platform::PlayGames;

namespace {

class SocialTest : public EngineTest {
protected:
    SocialTest() { Modules::Arbel::RegisterDormantTypes(Types()); }

    /// A store whose player has signed in.
    std::shared_ptr<SavedGamesGpgs> SignedInStore() {
        auto store = std::make_shared<SavedGamesGpgs>(GpgsManager::SocialGpgs());
        // Subscribed before Initialize, so no event of the store can be missed. Each store made
        // here reports to the same two lists, so a test with two stores sees their events in one
        // sequence.
        store->OnProgressLoad.Add(this, [this](bool success) { loads.push_back(success); });
        store->OnProgressSaved.Add(this, [this](bool success) { saves.push_back(success); });
        store->Initialize();
        RunFrames(3);
        return store;
    }

    // Refers to the one shared plug-in object, so a field set in a test affects the calls that
    // follow for all stores.
    PlayGames& games = PlayGames::Get();
    std::vector<bool> loads;
    std::vector<bool> saves;
};

TEST_F(SocialTest, ThePlayerSignsInAndASavedGameComesBackWithItsValues) {
    EXPECT_FALSE(GpgsManager::LocalUserGpgs()->authenticated());
    const std::shared_ptr<SavedGamesGpgs> store = SignedInStore();
    EXPECT_TRUE(store->IsAuthenticated());
    EXPECT_EQ(GpgsManager::LocalUserGpgs()->userName(), games.displayName);
    EXPECT_EQ(GpgsManager::LocalUserGpgs()->id(), games.playerId);

    const DateTime day{2026, 3, 10, 12, 0, 0, DateTimeKind::Utc};
    store->SetInt("coins", 5);
    EXPECT_EQ(store->GetInt("coins", 1), 5);
    // The second argument comes back only for a missing key; the stored 5 above wins over it.
    EXPECT_EQ(store->GetInt("gems", 1), 1);
    store->SetFloat("half", 0.5f);
    store->SetDateTime("day", day);
    store->SetBool("sound", true);
    // The last argument asks for a save. The setters before it change only the local copy, so one
    // save event covers all five values.
    store->SetString("name", "Ada", true);
    RunFrames(3);
    EXPECT_EQ(saves, std::vector{true});

    // Another phone of the same player.
    const std::shared_ptr<SavedGamesGpgs> other = SignedInStore();
    other->LoadGameProgress();
    RunFrames(3);
    EXPECT_EQ(loads, std::vector{true});
    EXPECT_TRUE(other->IsLoaded());
    EXPECT_EQ(other->GetInt("coins"), 5);
    EXPECT_EQ(other->GetFloat("half"), 0.5f);
    EXPECT_EQ(other->GetDateTime("day"), day);
    EXPECT_TRUE(other->GetBool("sound"));
    // Booleans are kept as text, so reading one as a string gives its written form.
    EXPECT_EQ(other->GetString("sound"), "True");
    EXPECT_EQ(other->GetBool("name", true), true);  // A text is no boolean.
    EXPECT_EQ(other->GetString("name"), "Ada");
    // A number read as a date throws, whereas the text read as a boolean above fell back to the
    // given default.
    EXPECT_THROW(other->GetDateTime("coins"), Modules::Arbel::InvalidCastError);
}

TEST_F(SocialTest, ALoadThatIsNoStoreKeepsTheLocalOneAndAnEmptyOneEmptiesIt) {
    const std::shared_ptr<SavedGamesGpgs> store = SignedInStore();
    store->SetInt("coins", 5);
    // A failed load reports false, leaves the local 5 in place and does not count as loaded.
    games.failsLoad = true;
    store->LoadGameProgress();
    RunFrames(3);
    EXPECT_EQ(loads, std::vector{false});
    EXPECT_EQ(store->GetInt("coins"), 5);
    EXPECT_FALSE(store->IsLoaded());

    games.failsLoad = false;
    // An empty saved game also reports false, but here the local values are dropped.
    games.savedGame.clear();
    store->LoadGameProgress();
    RunFrames(3);
    EXPECT_EQ(loads, (std::vector{false, false}));
    EXPECT_FALSE(store->HasKey("coins"));

    // Stored again so that the next load has something to remove. The text "null" holds no store
    // and is treated like the empty one.
    store->SetInt("coins", 5);
    games.savedGame = "null";
    store->LoadGameProgress();
    RunFrames(3);
    EXPECT_EQ(loads, (std::vector{false, false, false}));
    EXPECT_FALSE(store->HasKey("coins"));
}

TEST_F(SocialTest, AFailedSaveBringsBackTheCloudsCopy) {
    const std::shared_ptr<SavedGamesGpgs> store = SignedInStore();
    store->SetInt("coins", 5, true);
    RunFrames(3);
    games.failsSave = true;
    // The cloud still holds 5 from the first save. The failed save of 9 triggers a load, so 5
    // returns and 9 is lost.
    store->SetInt("coins", 9, true);
    // Long enough for two round trips, the failing save and the load that follows it.
    RunFrames(6);
    EXPECT_EQ(saves, (std::vector{true, false}));
    EXPECT_EQ(loads, std::vector{true});
    EXPECT_EQ(store->GetInt("coins"), 5);
}

TEST_F(SocialTest, NothingGoesToTheCloudWithoutSignInOrPermission) {
    // Set before the store is made, because making it already runs the sign-in.
    games.failsSignIn = true;
    const std::shared_ptr<SavedGamesGpgs> store = SignedInStore();
    EXPECT_FALSE(store->IsAuthenticated());
    store->SetInt("coins", 5, true);
    store->DeleteKey("gems");
    RunFrames(3);
    EXPECT_TRUE(saves.empty());

    games.failsSignIn = false;
    games.deniesPermissions = true;
    // A new store is needed to go through sign-in again. Now the player is signed in but lacks
    // permission, and no save event is raised, not even a failed one.
    const std::shared_ptr<SavedGamesGpgs> signedIn = SignedInStore();
    signedIn->SetInt("coins", 5, true);
    RunFrames(3);
    EXPECT_TRUE(saves.empty());
}

TEST_F(SocialTest, AchievementsAndScoresGoThroughThePlugin) {
    const std::shared_ptr<ISocialGpgs> social = GpgsManager::SocialGpgs();
    GpgsManager::LocalUserGpgs()->Authenticate(Callback<bool>{});
    RunFrames(3);

    std::vector<bool> answers;
    const Callback<bool> answer{this, [&answers](bool success) { answers.push_back(success); }};
    social->ReportProgress("achievement_first_level", 99.99, answer);
    // Anything below 100 percent is answered with false within the call, so no frames are run
    // first.
    EXPECT_EQ(answers, std::vector{false});
    EXPECT_EQ(games.achievements[0].state, 1);
    social->ReportProgress("achievement_first_level", 100.0, answer);
    RunFrames(3);
    EXPECT_EQ(answers, (std::vector{false, true}));

    Achievements achievements;
    social->LoadAchievements({this, [&achievements](Achievements loaded) { achievements = std::move(loaded); }});
    RunFrames(3);
    ASSERT_TRUE(achievements && achievements->size() == 1);
    EXPECT_TRUE(achievements->at(0)->completed());
    EXPECT_EQ(achievements->at(0)->percentCompleted(), 100);
    games.achievements.clear();
    // The variable still holds the earlier list, so finding it null proves that the callback ran
    // and handed over null.
    social->LoadAchievements({this, [&achievements](Achievements loaded) { achievements = std::move(loaded); }});
    RunFrames(3);
    EXPECT_FALSE(achievements);  // None, not an empty list.

    EXPECT_EQ(social->GetServerAuthCode(), "");  // Without a web client id the plug-in is not asked.
    const auto settings = std::make_shared<ZoGPGSSettings>();
    settings->webClientId = "web-client";
    EXPECT_NE(std::make_shared<SocialGpgs>(nullptr, settings)->GetServerAuthCode(), "");

    // The value does not fit in 32 bits, so a score narrowed anywhere on its way out and back
    // would fail the comparison below.
    social->ReportScore(5'000'000'000, "board", answer);
    RunFrames(3);
    const std::shared_ptr<ILeaderboard> board = social->CreateLeaderboard();
    board->setId("board");
    std::dynamic_pointer_cast<ILeaderboardGpgs>(board)->SetLeaderboardType(LeaderboardType::Top);
    board->LoadScores(answer);
    // The flag is set as soon as the load is asked for and must be cleared once the answers are
    // in.
    EXPECT_TRUE(board->loading());
    RunFrames(6);
    EXPECT_FALSE(board->loading());
    EXPECT_EQ(answers.back(), true);
    ASSERT_EQ(board->scores().size(), 1u);
    EXPECT_EQ(board->scores()[0]->value(), 5'000'000'000);
    ASSERT_TRUE(board->localUserScore());  // Its own answer is one object, not a list.
    EXPECT_EQ(board->localUserScore()->userID(), games.playerId);
}

TEST_F(SocialTest, TheTimeSpanSentIsDailyWeeklyOrAllTime) {
    std::vector<int> spans;
    // Takes over the native call so that the time span, its third argument, can be read.
    Platform::NativeClasses::Get().DefineVoid(
        Platform::playGamesSocialClass, "ZoSocialGPGSLoadScores",
        [&spans](const Platform::NativeArgs& args) { spans.push_back(args.at(2).As<int>()); });
    const std::shared_ptr<ISocialGpgs> social = GpgsManager::SocialGpgs();
    // 0 and 1 pass through unchanged, while 2, 7 and -1 are all sent as 2.
    for (const int scope : {0, 1, 2, 7, -1})
        social->LoadScores("board", LeaderboardType::Top, static_cast<TimeScope>(scope), 10, {this, [](Scores) {}});
    // With no callback the request is not sent: six calls leave five spans.
    social->LoadScores("board", LeaderboardType::Top, TimeScope::Week, 10, nullptr);
    EXPECT_EQ(spans, (std::vector{0, 1, 2, 2, 2}));
}

TEST_F(SocialTest, TheInertReplacementsAnswerAtOnceWithNothing) {
    SavedGamesGpgsDummy store;
    store.SetInt("coins", 5, true);
    // Gives 0, neither the 5 just set nor the default of 7.
    EXPECT_EQ(store.GetInt("coins", 7), 0);
    EXPECT_FALSE(store.HasKey("coins"));

    LocalUserGpgsDummy user;
    EXPECT_EQ(user.state(), UserState::Offline);
    SocialGpgsDummy social;
    std::vector<bool> answers;
    const Callback<bool> answer{this, [&answers](bool success) { answers.push_back(success); }};
    user.Authenticate(answer);
    social.ReportScore(1, "board", answer);
    // Both callbacks have already run with false, without a single frame.
    EXPECT_EQ(answers, (std::vector{false, false}));
    EXPECT_EQ(social.GetServerAuthCode(), "");
}

TEST(GpgsRecordsTest, PercentAndDatesFollowTheRecords) {
    NativeAchievement record;
    record.type = AchievementType::Incremental;
    record.currentSteps = 3;
    // With no total there is nothing to divide by, and the percentage must come out as 0. With a
    // total of 4 below, 3 steps give 75.
    record.totalSteps = 0;
    // Counted in milliseconds from the start of 1970, this is exactly one day, hence the second of
    // January.
    record.lastUpdatedTimestamp = 86'400'000;
    EXPECT_EQ(AchievementGpgs(record, {}).percentCompleted(), 0);
    record.totalSteps = 4;
    const AchievementGpgs achievement(record, {});
    EXPECT_EQ(achievement.percentCompleted(), 75);
    EXPECT_EQ(achievement.lastReportedDate(), DateTime(1970, 1, 2));
    // A valid empty array gives an empty list, while broken text gives null, so a caller can tell
    // the two apart.
    EXPECT_EQ(ParseScores("[]", false)->size(), 0u);
    EXPECT_FALSE(ParseAchievements("{"));
}

}  // namespace
