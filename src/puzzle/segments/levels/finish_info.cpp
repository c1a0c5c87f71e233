/*
 * Turns the state of the level service into the result records of a segment or a level. Both
 * constructors first build a Standing, a snapshot of the stars, the bonus flag, the money settings
 * and the active level, and then compute their rewards from it. They differ in one rule: a segment
 * pays nothing unless it was completed, while a level is paid whatever its result.
 */
#include "puzzle/segments/levels/finish_info.h"

#include "game_services/data/data_hub.h"
#include "game_services/levels/level.h"
#include "game_services/levels/level_mistakes_controller.h"
#include "game_services/levels/level_service.h"
#include "game_services/services_hub.h"
#include "level_world/objects/level_collectibles_handler.h"
#include "puzzle/segments/levels/levels_data.h"

namespace Drennick::Pipes {

namespace {

/// What every record reads when it is made.
struct Standing {
    LevelsData::MoneySettings money;
    bool isBonus = false;
    int stars = 1;
    Ref<Kestro::Services::Level> level;

    Standing() {
        const auto levelService = Kestro::Services::ServicesHub::Instance()->LevelService();
        const auto data = Kestro::Services::DataHub::Instance()->Levels();
        money = data->SettingsMoney();
        // A current reference level must exist by now, since its bonus flag is read directly; the
        // active level below may still be null.
        isBonus = levelService->CurrentReferenceLevel()->IsBonus();
        // Before any level has been loaded there is no mistake to count.
        const auto mistakes = levelService->LevelMistakes();
        stars = mistakes ? mistakes->GetStarsCountForLevel()
                         : Kestro::Services::LevelMistakesController(data).GetStarsCountForLevel();
        level = levelService->ActiveLevel();
    }

    // The rate is per star: 3 stars at a normal rate of 10 give 30, and at a bonus rate of 25 they
    // give 75.
    int StarsReward() const { return stars * (isBonus ? money.bonusMoneyReward : money.maxMoneyReward); }

    int CollectedMoney() const {
        if (!level || !level->CollectiblesHandler()) return 0;
        return level->CollectiblesHandler()->CollectedMoney();
    }
};

}  // namespace

SegmentFinishInfo::SegmentFinishInfo(Modules::Analytics::SegmentResult levelResult)
    : Result(levelResult), IsWin(levelResult == Modules::Analytics::SegmentResult::Complete) {
    const Standing standing;
    IsBonus = standing.isBonus;
    StarsCount = standing.stars;
    // A segment that was not completed still reports its stars and bonus flag; both money fields
    // keep their default of 0.
    if (!IsWin) return;
    CollectedCoins = standing.CollectedMoney();
    MoneyReward = standing.StarsReward() + CollectedCoins;
}

LevelFinishInfo::LevelFinishInfo(Modules::Analytics::LevelResult result) : Result(result) {
    const Standing standing;
    IsBonus = standing.isBonus;
    StarsCount = standing.stars;
    CollectedCoins = standing.CollectedMoney();
    // Stored beside the reward and not applied to it: MoneyReward below is the amount before
    // multiplying.
    CoinsRewardMultiplier = IsBonus ? standing.money.bonusMoneyMultiplier : standing.money.moneyMultiplier;
    MoneyReward = standing.StarsReward() + CollectedCoins;
}

}  // namespace Drennick::Pipes
