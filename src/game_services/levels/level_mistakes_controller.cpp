/*
 * Grades by two limits: with 1 and 4, up to 1 mistake gives 3 stars, 2 or 3 give 2, more give 1.
 */
#include "game_services/levels/level_mistakes_controller.h"

#include "puzzle/segments/levels/levels_data.h"

namespace Kestro::Services {

int LevelMistakesController::GetStarsCountForLevel() const {
    if (mistakes <= levelsData->MistakesForThreeStars()) return 3;
    return mistakes < levelsData->MistakesForOneStar() ? 2 : 1;
}

}  // namespace Kestro::Services
