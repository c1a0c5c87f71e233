/*
 * Checks what the level sender reports, both for records left in the player prefs by a run that
 * was killed and for levels that end normally. A recording analytics object stands in for the hub
 * and counts the flushes. The first tests write the stored records themselves and then let a fresh
 * sender pick them up; the last one raises level events and reads the results.
 */
#include "analytics/senders/level_analytics_sender.h"

#include "app/register_types.h"
#include "framework/persistence/custom_player_prefs.h"
#include "game_services/events/level_events.h"
#include "game_services/services_hub.h"
#include "puzzle/segments/levels/finish_info.h"
#include "support/engine_test.h"

namespace Modules::Analytics {
namespace {

using General::CustomPlayerPrefs;

/// Keeps what it is sent, with the stand-in globals that the hub would add.
class RecordingAnalytics : public Object, public Ombrik::IAnalytics {
public:
    void SendEvent(const std::string& eventName, BoxedMap& data) override {
        // Set before the copy is stored, so the records show the event as it looks once the
        // globals are in.
        data.Set("level_count", 7);
        events.emplace_back(eventName, data);
    }
    void SendADS(const std::string&, const BoxedMap&) override {}
    void SendBuffer() override { ++flushes; }

    std::vector<std::pair<std::string, BoxedMap>> events;
    int flushes = 0;
};

class LevelAnalyticsSenderTest : public EngineTest {
protected:
    LevelAnalyticsSenderTest() { App::RegisterAllTypes(Types()); }

    std::shared_ptr<LevelAnalyticsSender> MakeSender() {
        // The fixture holds the recorder for the whole test, so it outlives a sender that is local
        // to a test body.
        return std::make_shared<LevelAnalyticsSender>(Ref<Ombrik::IAnalytics>(analytics.get()), hub->LevelService(),
                                                      hub->PlayerDataService(), levelEvents);
    }

    // Keeps the map's own order, so the tests can check the sequence of the parameters and not
    // just their presence.
    static std::vector<std::string> Keys(const BoxedMap& data) {
        std::vector<std::string> keys;
        for (const auto& [key, value] : data) keys.push_back(key);
        return keys;
    }

    Ref<Kestro::Services::ServicesHub> hub = Kestro::Services::ServicesHub::Instance();
    Kestro::Services::LevelEvents levelEvents;
    std::shared_ptr<RecordingAnalytics> analytics = std::make_shared<RecordingAnalytics>();
};

TEST_F(LevelAnalyticsSenderTest, RecordsLeftByAKilledRunGoOutAsQuitsStageFirst) {
    CustomPlayerPrefs::SetString(LevelAnalyticsSender::LevelStartKey,
                                 R"({"level_number":3,"level_name":"b","level_count":2})");
    CustomPlayerPrefs::SetString(LevelAnalyticsSender::StageStartKey,
                                 R"({"level_number":3,"stage_number":2,"level_count":2})");
    // A new sender plays the part of the next start of the game; what it knows of the old run
    // comes from the two stored records.
    MakeSender()->SendPreviousGameEvents();

    ASSERT_EQ(analytics->events.size(), 2u);
    const auto& [stageName, stage] = analytics->events[0];
    EXPECT_EQ(stageName, "stage_finish");
    // The stored keys come first and the finish keys follow. "level_count" was stored third and
    // keeps that place although its value is replaced.
    EXPECT_THAT(Keys(stage),
                testing::ElementsAre("level_number", "stage_number", "level_count", "result", "time", "soft_reward"));
    EXPECT_EQ(*stage.GetOr("result").As<std::string>(), "game_quit");
    EXPECT_EQ(*stage.GetOr("time").As<std::int64_t>(), 0);
    EXPECT_EQ(*stage.GetOr("level_count").As<int>(), 7);  // the current globals win over the stored ones

    const auto& [levelName, level] = analytics->events[1];
    EXPECT_EQ(levelName, "level_finish");
    EXPECT_THAT(Keys(level), testing::ElementsAre("level_number", "level_name", "level_count", "result", "time",
                                                  "soft_reward", "progress", "stars", "skips"));
    EXPECT_EQ(*level.GetOr("level_name").As<std::string>(), "b");
    EXPECT_EQ(*level.GetOr("skips").As<std::int64_t>(), 0);
    // One flush for each of the two events.
    EXPECT_EQ(analytics->flushes, 2);
    EXPECT_EQ(CustomPlayerPrefs::GetString(LevelAnalyticsSender::LevelStartKey), "");
    EXPECT_EQ(CustomPlayerPrefs::GetString(LevelAnalyticsSender::StageStartKey), "");

    // The stored records were cleared by the first pass, so another start must not send the same
    // quits again.
    MakeSender()->SendPreviousGameEvents();
    EXPECT_EQ(analytics->events.size(), 2u);
}

TEST_F(LevelAnalyticsSenderTest, AnUnreadableRecordIsDroppedUnsent) {
    CustomPlayerPrefs::SetString(LevelAnalyticsSender::StageStartKey, "{not json");
    MakeSender()->SendPreviousGameEvents();
    EXPECT_TRUE(analytics->events.empty());
    // The bad record is cleared as well, or it would be met again at each start.
    EXPECT_EQ(CustomPlayerPrefs::GetString(LevelAnalyticsSender::StageStartKey), "");
}

TEST_F(LevelAnalyticsSenderTest, ALevelExitReportsItsResultAndSkipsUntilDisposed) {
    // Held in a variable because the sender has to stay alive to hear the level events below.
    const auto sender = MakeSender();
    levelEvents.SkipSegment();
    levelEvents.SkipSegment();
    Drennick::Pipes::LevelFinishInfo won;
    won.Result = LevelResult::Complete;
    won.StarsCount = 3;
    won.MoneyReward = 40;
    levelEvents.ExitLevel(won);
    Drennick::Pipes::LevelFinishInfo left;
    // The other fields stay at their defaults, as an exit needs no stars or reward here.
    left.Result = LevelResult::Exit;
    levelEvents.ExitLevel(left);

    ASSERT_EQ(analytics->events.size(), 2u);
    const BoxedMap& first = analytics->events[0].second;
    EXPECT_EQ(*first.GetOr("result").As<std::string>(), "win");
    // A completed level counts as 100 percent, and one that was left counts as 0.
    EXPECT_EQ(*first.GetOr("progress").As<std::int64_t>(), 100);
    EXPECT_EQ(*first.GetOr("soft_reward").As<std::int64_t>(), 40);
    EXPECT_EQ(*first.GetOr("stars").As<int>(), 3);
    // Two skipped segments were raised before the exit. The count is an int here, while a quit
    // restored from a record carries a 64-bit 0, so the type asked for differs between the tests.
    EXPECT_EQ(*first.GetOr("skips").As<int>(), 2);
    EXPECT_EQ(*analytics->events[1].second.GetOr("result").As<std::string>(), "leave");
    EXPECT_EQ(*analytics->events[1].second.GetOr("progress").As<std::int64_t>(), 0);

    sender->Dispose();  // no stage is open: nothing more goes out, and nothing is heard any more
    levelEvents.ExitLevel(left);
    EXPECT_EQ(analytics->events.size(), 2u);
}

}  // namespace
}  // namespace Modules::Analytics
