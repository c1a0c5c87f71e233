/*
 * Checks on which levels meta actions fall due and how they pass from pending to current to
 * finished. A list of levels and a repeat step make up a schedule. OnLevelAction tells the manager
 * of a level, the due actions stay pending until TryUsePendingAction takes them, and FinishAction
 * ends them. Building is the exception: it acts at once on the builder service and a saved flag,
 * and leaves nothing to take.
 */
#include "app/register_types.h"
#include "app_flow/meta_actions/meta_actions_manager.h"
#include "builder/service/builder_service.h"
#include "framework/persistence/custom_player_prefs.h"
#include "game_services/levels/level_service.h"
#include "support/engine_test.h"

namespace Kestro::Gui {
namespace {

using enum MetaActionType;
using testing::ElementsAre;

class MetaActionsTest : public EngineTest {
protected:
    Services::LevelEvents events;
    // Must stay below events: members are built in the order of their declaration, and the manager
    // is built from events.
    MetaActionsManager manager{nullptr, events};
};

TEST_F(MetaActionsTest, AScheduleRepeatsOnlyAfterItsLastListedLevel) {
    // Repeats count from the last listed level: 7 + 5 = 12, then 17, and the next, 22, is beyond
    // the 20 levels tried. A step of 0 or -1 gives no repeats, and an empty list is never due,
    // whatever its step.
    const std::pair<MetaActionConfig, std::vector<int>> cases[] = {{{Roulette, {3, 7}, 5}, {3, 7, 12, 17}},
                                                                   {{Roulette, {1}, -1}, {1}},
                                                                   {{Roulette, {1}, 0}, {1}},
                                                                   {{Roulette, {0, 16}, 2}, {0, 16, 18}},
                                                                   {{Roulette, {}, 2}, {}}};
    for (const auto& [config, expected] : cases) {
        std::vector<int> due;
        for (int level = 0; level < 20; ++level) {
            if (MetaAction(config).ContainsLevel(level)) due.push_back(level);
        }
        EXPECT_EQ(due, expected);
    }
}

TEST_F(MetaActionsTest, AnActionStaysPendingUntilItIsTakenAndCurrentUntilItIsFinished) {
    manager.SetActions({{Roulette, {2, 3}}, {ChestFree, {3}}});
    EXPECT_FALSE(manager.TryUsePendingAction(Roulette));
    // Level 3 makes Roulette due again while it is still pending, yet a single take below leaves
    // none: the two do not add up.
    for (int level : {2, 3, 4}) manager.OnLevelAction(level);

    const Ref<MetaAction> roulette = manager.TryUsePendingAction(Roulette);
    EXPECT_FALSE(manager.HasPendingAction(Roulette));
    const Ref<MetaAction> chest = manager.TryUsePendingAction(ChestFree);
    // Roulette was taken first, so finishing it must leave the chest, taken after it, as the
    // current action. An action can be finished by its reference, as here, or by its type, as
    // below.
    manager.FinishAction(roulette);
    ASSERT_EQ(manager.CurrentAction(), chest);
    EXPECT_EQ(chest.As<IOverrideRewardMetaAction>()->RewardedVideoShowingAdsState(),
              Modules::General::RewardedVideoShowingAdsState::FreeReward);
    manager.FinishAction(ChestFree);
    EXPECT_FALSE(manager.CurrentAction());
}

TEST_F(MetaActionsTest, TheFirstRowOfATypeWinsAndAMissingTypeIsNeverDue) {
    // The second RateUs row is dropped with one logged error, so level 4 counts and level 1 does
    // not. Levels are indices from zero, which makes index 4 level number 5. A type without a row
    // gives the index -1.
    manager.SetActions({{RateUs, {4}}, {Roulette, {4}}, {RateUs, {1}}});
    EXPECT_EQ(Log::ErrorCount(), 1);
    EXPECT_THAT(manager.GetLevelActions(4), ElementsAre(RateUs, Roulette));
    EXPECT_EQ(manager.GetUnlockLevelNumber(RateUs), 5);
    EXPECT_FALSE(manager.HasPendingAction(ThreeItemsShop));
    EXPECT_EQ(manager.GetUnlockLevelIndex(ThreeItemsShop), -1);
}

TEST_F(MetaActionsTest, AScheduledBuildingGrantsOneFreeUnlockAndIsNeverLeftPending) {
    using Modules::UiKit::Builder::BuilderService;
    App::RegisterAllTypes(Types());
    BuilderService::SetTemplate(Assets().LoadTemplate<BuilderService>("Templates/Builder/BuilderService"));
    manager.SetActions({{Building, {3}}});

    // Level 2 is not on the schedule and must change nothing; level 3 grants the unlock and saves
    // the flag within the call.
    manager.OnLevelAction(2);
    EXPECT_FALSE(BuilderService::Service()->HasFreeUnlock());
    EXPECT_FALSE(Modules::General::CustomPlayerPrefs::GetBool(BuilderMetaAction::wasBuilderShownKey));
    manager.OnLevelAction(3);
    EXPECT_TRUE(BuilderService::Service()->HasFreeUnlock());
    EXPECT_TRUE(Modules::General::CustomPlayerPrefs::GetBool(BuilderMetaAction::wasBuilderShownKey));
    EXPECT_FALSE(manager.HasPendingAction(Building));
}

}  // namespace
}  // namespace Kestro::Gui
