/*
 * Checks the summaries made when a segment or a level ends: result, win and bonus flags, stars and
 * money. Each test first chooses the current level, since the summaries take only a result and
 * draw the rest from the services. No level is being played, so coins stay at 0 and the stars at
 * 3.
 */
#include "puzzle/segments/levels/finish_info.h"
#include "app/register_types.h"
#include "game_services/levels/level_service.h"
#include "game_services/services_hub.h"
#include "support/engine_test.h"

namespace Drennick::Pipes {
namespace {

using Modules::Analytics::LevelResult;
using Modules::Analytics::SegmentResult;

class FinishInfoTest : public EngineTest {
protected:
    FinishInfoTest() {
        App::RegisterAllTypes(Types());
        // An ordinary reward is 10 x 3 = 30. A bonus one is 25 x 3 = 75: the bonus multiplier of 5
        // appears only in CoinsRewardMultiplier.
        Assets().AddText("Data/Levels/Data_Levels.json", R"({
            "$type": "LevelsData",
            "levelsGroups": [{"id": "g", "levels": [{"id": "bath"}, {"id": "thief", "LevelSpecialType": "Thief"}]}],
            "moneySettings": {"maxMoneyReward": 10, "bonusMoneyReward": 25, "moneyMultiplier": 3,
                              "bonusMoneyMultiplier": 5, "coinMoneyReward": 5},
            "mistakesForThreeStars": 0, "mistakesForOneStar": 2
        })");
    }

    /// The level of that number is the current one; none is being played.
    void Choose(int levelNumber) {
        // Numbers count from 1: 1 is "bath" and 2 is "thief". The number is set before the service
        // is initialized, so that it starts on that level.
        hub->PlayerDataService()->SetCurrentLevel(levelNumber);
        hub->LevelService()->Initialize();
    }

    // Initialized after the EngineTest base and before the constructor's body.
    Ref<Kestro::Services::ServicesHub> hub = Kestro::Services::ServicesHub::Instance();
};

TEST_F(FinishInfoTest, OnlyAWonSegmentEarnsMoney) {
    Choose(1);
    struct Case {
        SegmentResult result;
        int money;
    };
    // Only the money and the win flag depend on the result; the stars are 3 even for a failed
    // segment.
    const Case cases[] = {
        {SegmentResult::Complete, 30}, {SegmentResult::Fail, 0}, {SegmentResult::Restart, 0}, {SegmentResult::Exit, 0}};
    for (const Case& each : cases) {
        const SegmentFinishInfo info(each.result);
        EXPECT_EQ(info.Result, each.result);
        EXPECT_EQ(info.IsWin, each.result == SegmentResult::Complete);
        EXPECT_FALSE(info.IsBonus);
        EXPECT_EQ(info.StarsCount, 3);
        EXPECT_EQ(info.MoneyReward, each.money) << EnumName(each.result);
        EXPECT_EQ(info.CollectedCoins, 0);
    }
}

// Unlike a segment, a level that is left early still reports the full 30.
TEST_F(FinishInfoTest, ALevelIsRewardedHoweverItEnds) {
    Choose(1);
    for (const LevelResult result : {LevelResult::Complete, LevelResult::Exit, LevelResult::GameQuit}) {
        const LevelFinishInfo info(result);
        EXPECT_EQ(info.Result, result);
        EXPECT_FALSE(info.IsBonus);
        EXPECT_EQ(info.StarsCount, 3);
        EXPECT_EQ(info.CollectedCoins, 0);  // No level is being played.
        EXPECT_EQ(info.MoneyReward, 30);
        EXPECT_EQ(info.CoinsRewardMultiplier, 3);
    }
}

// The level's type "Thief" alone makes it a bonus level.
TEST_F(FinishInfoTest, ABonusLevelPaysTheBonusRewardAndMultiplier) {
    Choose(2);
    const SegmentFinishInfo segment(SegmentResult::Complete);
    EXPECT_TRUE(segment.IsBonus);
    EXPECT_EQ(segment.MoneyReward, 75);
    const LevelFinishInfo level(LevelResult::Complete);
    EXPECT_TRUE(level.IsBonus);
    EXPECT_EQ(level.MoneyReward, 75);
    EXPECT_EQ(level.CoinsRewardMultiplier, 5);
}

}  // namespace
}  // namespace Drennick::Pipes
