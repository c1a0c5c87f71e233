/*
 * Checks how a player's level number is turned into a group, a loop and a level, and how mistakes
 * are turned into stars. Each test puts its own level data into the asset store, sets the player's
 * level and launches a fresh LevelService on it. The player's level counts from 1 and the
 * service's global index from 0, so several checks sit at the ends of the range, where converting
 * one into the other could go wrong.
 */
#include "game_services/levels/level_service.h"

#include <limits>

#include "game_services/levels/level_mistakes_controller.h"

#include "app/register_types.h"
#include "game_services/services_hub.h"
#include "puzzle/segments/levels/levels_data.h"
#include "support/engine_test.h"

namespace Kestro::Services {
namespace {

/// Two groups: "a" to "c", then "d" and "e".
constexpr const char* twoGroups = R"({"$type": "LevelsData", "levelsGroups": [
    {"id": "first", "levels": [{"id": "a"}, {"id": "b"}, {"id": "c"}]},
    {"id": "second", "levels": [{"id": "d"}, {"id": "e"}]}]})";

class LevelServiceTest : public EngineTest {
protected:
    // The member initialiser of playerData runs before this body, so the hub is reached before the
    // types are registered and the levels added. The levels must be there by the time Launch
    // initialises a service.
    explicit LevelServiceTest(const char* levels = twoGroups) {
        App::RegisterAllTypes(Types());
        Assets().AddText("Data/Levels/Data_Levels.json", levels);
    }

    /// The service as it is at a launch with the player on `levelNumber`.
    LevelService Launch(int levelNumber) {
        playerData->SetCurrentLevel(levelNumber);
        // The level is stored before the service exists, as it would be after an earlier session.
        LevelService service(playerData);
        service.Initialize();
        return service;
    }

    Ref<IPlayerDataService> playerData = ServicesHub::Instance()->PlayerDataService();
};

TEST_F(LevelServiceTest, GroupsArePlayedInOrderOnceAndShuffledEverAfter) {
    struct Case {
        int levelNumber;
        int group;
        bool onRepeat;
        int loop;
    };
    // With five levels, number 9 has the global index 8: 8 / 5 = 1 full round is done, which makes
    // it loop 2, and the remainder 3 is "d", in group 1. Numbers 5 and 6 are the two sides of the
    // first repeat.
    const Case cases[] = {{1, 0, false, 1}, {3, 0, false, 1}, {4, 1, false, 1}, {5, 1, false, 1},
                          {6, 0, true, 2},  {9, 1, true, 2},  {11, 0, true, 3}, {15, 1, true, 3}};
    for (const Case& expected : cases) {
        const LevelService service = Launch(expected.levelNumber);
        EXPECT_EQ(service.CurrentGroupIndex(), expected.group) << expected.levelNumber;
        EXPECT_EQ(service.AreLevelsOnRepeat(), expected.onRepeat) << expected.levelNumber;
        EXPECT_EQ(service.LevelsLoop(), expected.loop) << expected.levelNumber;
    }
    for (int levelNumber = 1; levelNumber <= 5; ++levelNumber) {
        EXPECT_EQ(Launch(levelNumber).CurrentReferenceLevel()->Id(), std::string(1, char('a' + levelNumber - 1)));
    }

    // Number 7 falls into the first group on its second round. The shuffled order is not fixed, so
    // the test asks just that no level is lost, doubled or borrowed from the other group.
    const LevelService repeating = Launch(7);
    std::vector<std::string> repeated;
    for (const auto& level : repeating.CurrentLevelsOrderInGroup()) repeated.push_back(level->Id());
    EXPECT_THAT(repeated, testing::UnorderedElementsAre("a", "b", "c"));
}

TEST_F(LevelServiceTest, ALevelNumberBelowOneIsTheFirstLevel) {
    for (int levelNumber : {0, -4}) {
        const LevelService service = Launch(levelNumber);
        EXPECT_EQ(service.CurrentGlobalLevelIndex(), 0);
        EXPECT_EQ(service.CurrentReferenceLevel()->Id(), "a");
    }
    LevelService service = Launch(3);
    // Index -2 would be level -1; the player is put on level 1 instead.
    service.SetCurrentGlobalLevelIndex(-2);
    EXPECT_EQ(playerData->CurrentLevel(), 1);
}

TEST_F(LevelServiceTest, AHugeLevelNumberStopsAtTheMostWithRoomToCountOn) {
    LevelService service = Launch(std::numeric_limits<int>::max());
    EXPECT_EQ(playerData->CurrentLevel(), IPlayerDataService::MostLevel);
    // Index n is level n + 1, and the largest int has no successor, so the limit has to apply
    // before the one is added.
    service.SetCurrentGlobalLevelIndex(std::numeric_limits<int>::max());
    EXPECT_EQ(playerData->CurrentLevel(), IPlayerDataService::MostLevel);
}

TEST_F(LevelServiceTest, AFlawlessRunNeverEarnsFewerStarsThanAFlawedOne) {
    struct Case {
        int forThree;
        int forOne;
        std::vector<int> stars;  ///< After 0, 1, 2... mistakes.
    };
    // Up to forThree mistakes earn three stars, and from forOne on there is one. In the first case
    // the second mistake already leaves one star, although the bound for two stars is 99.
    const Case cases[] = {{0, 2, {3, 2, 1, 1}}, {1, 3, {3, 3, 2, 1, 1}}};
    for (const Case& c : cases) {
        // Each case has a path of its own, Stars_0_2 and Stars_1_3, so the second cannot be given
        // the data of the first. The extension is part of the stored name but not of the path to
        // load.
        const std::string path = fmt::format("Data/Levels/Stars_{}_{}", c.forThree, c.forOne);
        Assets().AddText(path + ".json", fmt::format(R"({{"$type": "LevelsData", "mistakesForThreeStars": {},
            "mistakesForTwoStars": 99, "mistakesForOneStar": {}}})",
                                                     c.forThree, c.forOne));
        LevelMistakesController mistakes(Assets().Load<Drennick::Pipes::LevelsData>(path));
        for (std::size_t count = 0; count < c.stars.size(); ++count) {
            // Checked before the mistake is added, so count equals the mistakes made so far.
            EXPECT_EQ(mistakes.GetStarsCountForLevel(), c.stars[count]) << c.forThree << ", mistakes: " << count;
            mistakes.AddMistake();
        }
    }
}

class EmptyLevelsTest : public LevelServiceTest {
protected:
    EmptyLevelsTest() : LevelServiceTest(R"({"$type": "LevelsData", "levelsGroups": [{"id": "empty"}]})") {}
};

TEST_F(EmptyLevelsTest, GroupsWithoutLevelsAreAConfigurationError) {
    // The fixture only stores the data; the error comes from launching the service, inside the
    // test body.
    EXPECT_THROW(Launch(1), ContentError);
}

}  // namespace
}  // namespace Kestro::Services
