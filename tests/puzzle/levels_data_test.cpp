/*
 * Checks how level data is read from JSON and how the level service finds its place in it from the
 * player's level number. Most tests write a small data text of their own, so the expected values
 * can be read beside it; the last one loads the game's own Data_Levels and checks that its segment
 * templates can be loaded. The rules for bonus levels, missing announcers and sprite paths are
 * tested on their own.
 */
#include "puzzle/segments/levels/levels_data.h"
#include "app/register_types.h"
#include "game_services/levels/level_service.h"
#include "game_services/services_hub.h"
#include "platform/phone.h"
#include "support/engine_test.h"

namespace Drennick::Pipes {
namespace {

// Types are registered in the constructor, before a test reads JSON whose "$type" names one of
// them.
struct LevelsDataTest : EngineTest {
    LevelsDataTest() { App::RegisterAllTypes(Types()); }

    // AddText takes the path with ".json", Load the same path without it.
    std::shared_ptr<LevelsData> Read(const std::string& json) {
        Assets().AddText("Data/Levels/Data_Test.json", json);
        return Assets().Load<LevelsData>("Data/Levels/Data_Test");
    }
};

TEST_F(LevelsDataTest, ReadsGroupsAndTheirLevelsInOrder) {
    const auto data = Read(R"({
        "$type": "LevelsData",
        "levelsGroups": [
            {"id": "first", "levels": [{"id": "a", "segments": ["S/A1", "S/A2"]}, {"id": "b", "LevelSpecialType": "Fire"}]},
            {"id": "second", "levels": []},
            {"id": "third", "levels": [{"id": "c", "SpecialMechanicsType": "Valve", "ThemeType": "Third",
                                       "IsSpecialLevelTheme": true}]}
        ],
        "enablePlumberFail": true, "mistakesForThreeStars": 0, "mistakesForOneStar": 2
    })");
    ASSERT_TRUE(data);
    const auto& groups = data->LevelsGroups();
    // Stops the test here on a wrong count, as the lines below index into the groups.
    ASSERT_EQ(groups.size(), 3u);
    EXPECT_EQ(groups[0]->Id(), "first");
    // A group without levels is kept in its place, so "third" stays at index 2.
    EXPECT_TRUE(groups[1]->Levels().empty());

    const auto& a = *groups[0]->Levels().at(0);
    EXPECT_EQ(a.Id(), "a");
    EXPECT_THAT(a.SegmentPaths(), testing::ElementsAre("S/A1", "S/A2"));
    // Level "a" names neither kind, mechanic nor theme, so these four checks pin the defaults; a
    // missing kind reads as Bathroom.
    EXPECT_EQ(a.LevelSpecialType, LevelContentType::Bathroom);
    EXPECT_EQ(a.SpecialMechanicsType, SpecialMechanicsType::None);
    EXPECT_EQ(a.ThemeType, Kestro::Services::ThemeType::None);
    EXPECT_FALSE(a.IsSpecialLevelTheme);
    EXPECT_EQ(groups[0]->Levels().at(1)->LevelSpecialType, LevelContentType::Fire);

    const auto& c = *groups[2]->Levels().at(0);
    EXPECT_EQ(c.SpecialMechanicsType, SpecialMechanicsType::Valve);
    EXPECT_EQ(c.ThemeType, Kestro::Services::ThemeType::Third);
    EXPECT_TRUE(c.IsSpecialLevelTheme);

    EXPECT_TRUE(data->IsPlumberFailEnabled());
    EXPECT_EQ(data->MistakesForOneStar(), 2);
    // The zoom size and time are absent from the text above, so 8 and 1 are defaults too.
    EXPECT_EQ(data->ObjectZoomSize(), 8);
    EXPECT_EQ(data->ObjectZoomedTime(), 1);
}

TEST_F(LevelsDataTest, TheLevelNumberWalksThroughTheGroupsAndComesRound) {
    Assets().AddText("Data/Levels/Data_Levels.json", R"({
        "$type": "LevelsData",
        "levelsGroups": [
            {"id": "first", "levels": [{"id": "a"}, {"id": "b"}]},
            {"id": "empty", "levels": []},
            {"id": "last", "levels": [{"id": "c"}]}
        ]
    })");
    const auto hub = Kestro::Services::ServicesHub::Instance();
    const auto levels = hub->LevelService();
    struct Case {
        int levelNumber;
        std::string group;
        int indexInGroup;
        std::string level;  ///< Empty where the order is shuffled.
    };
    // Three levels exist, and the empty group takes up no number: 3 goes straight to "last". From
    // 4 on the count comes round, so 4 falls on the first place again and 6 on the third. Group
    // and index stay predictable on a repeat; the level at 4 does not, as "first" has two to
    // shuffle, while "last" has only "c".
    const Case cases[] = {
        {1, "first", 0, "a"}, {2, "first", 1, "b"}, {3, "last", 0, "c"}, {4, "first", 0, ""}, {6, "last", 0, "c"},
    };
    for (const Case& each : cases) {
        hub->PlayerDataService()->SetCurrentLevel(each.levelNumber);
        // Run again after each change of number, so that the place checked below is worked out
        // from the new one.
        levels->Initialize();
        EXPECT_EQ(levels->CurrentReferenceLevelGroup()->Id(), each.group) << each.levelNumber;
        EXPECT_EQ(levels->CurrentLevelIndexInGroup(), each.indexInGroup) << each.levelNumber;
        EXPECT_EQ(levels->AreLevelsOnRepeat(), each.levelNumber > 3) << each.levelNumber;
        if (each.level.empty()) continue;
        EXPECT_EQ(levels->CurrentReferenceLevel()->Id(), each.level) << each.levelNumber;
    }
}

TEST_F(LevelsDataTest, BonusLevelsAreThievesDungeonsAndSand) {
    struct Case {
        LevelContentType kind;
        SpecialMechanicsType mechanic;
        bool isBonus;
    };
    // Kind and mechanic count independently: Sand makes even a Bathroom level a bonus, and a Thief
    // or Dungeon level needs no mechanic. Valve and Mud do not make one.
    const Case cases[] = {
        {LevelContentType::Bathroom, SpecialMechanicsType::None, false},
        {LevelContentType::Thief, SpecialMechanicsType::None, true},
        {LevelContentType::Dungeon, SpecialMechanicsType::None, true},
        {LevelContentType::Bathroom, SpecialMechanicsType::Sand, true},
        {LevelContentType::Fire, SpecialMechanicsType::Valve, false},
        {LevelContentType::Gas, SpecialMechanicsType::Mud, false},
    };
    for (const Case& each : cases) {
        ReferenceLevel level("x");
        level.LevelSpecialType = each.kind;
        level.SpecialMechanicsType = each.mechanic;
        EXPECT_EQ(level.IsBonus(), each.isBonus) << EnumName(each.kind) << " " << EnumName(each.mechanic);
    }
}

TEST_F(LevelsDataTest, AnnouncerOfAKindWithoutOneIsNothingAndSaysSo) {
    Platform::Phone::Get().SetDebugBuild(true);
    // Only Bathroom has a start announcer, and the mechanics have no table at all. Both lookups
    // must give null and log the name that was asked for, so callers have to expect null.
    const auto data = Read(R"({"$type": "LevelsData", "startAnnouncersSprites": {"Bathroom": {"path": "X"}}})");
    EXPECT_EQ(data->GetStartLevelAnnouncer(LevelContentType::Fire), nullptr);
    EXPECT_TRUE(WasLogged("<color=yellow>No announcer found: </color>Fire"));
    EXPECT_EQ(data->GetMechanicLevelAnnouncer(SpecialMechanicsType::Pin), nullptr);
    EXPECT_TRUE(WasLogged("No announcer found: </color>Pin"));
}

TEST_F(LevelsDataTest, RemovingAnExtensionTakesEveryOccurrence) {
    // ".png" occurs three times, twice in the middle of the path, and all three go. A folder name
    // containing it would be changed as well.
    LevelsData::Path path{"Sprites/a.png.png/b.png"};
    path.RemoveExtension();
    EXPECT_EQ(path.path, "Sprites/a/b");
}

TEST_F(LevelsDataTest, TheGameOpensOnTheBathroomAndScoresAsTheLevelsAreAuthored) {
    const auto data = Assets().Load<LevelsData>("Data/Levels/Data_Levels");
    ASSERT_TRUE(data);
    // These two checks come first because calling front() on an empty vector is undefined.
    ASSERT_FALSE(data->LevelsGroups().empty());
    ASSERT_FALSE(data->LevelsGroups().front()->Levels().empty());
    const auto& first = *data->LevelsGroups().front()->Levels().front();
    EXPECT_EQ(first.LevelSpecialType, LevelContentType::Bathroom);
    ASSERT_EQ(first.SegmentPaths().size(), 2u);
    for (const auto& group : data->LevelsGroups()) {
        for (const auto& level : group->Levels()) {
            // Tries every segment path of every level, so one mistyped path fails here and is
            // printed.
            for (const auto& path : level->SegmentPaths()) EXPECT_TRUE(Assets().LoadTemplate(path)) << path;
        }
    }
    EXPECT_TRUE(data->IsPlumberFailEnabled());
    EXPECT_EQ(data->MistakesForThreeStars(), 0);
    EXPECT_EQ(data->MistakesForOneStar(), 2);
}

}  // namespace
}  // namespace Drennick::Pipes
