#pragma once

#include "puzzle/segments/controllers/base_level_controller.h"

namespace Drennick::Pipes {

/// The dungeon: a robber alone, who cheers at every full cart.
class DungeonLevelController : public BaseLevelController {
public:
    using BaseLevelController::BaseLevelController;

    void CreateCharacters(const CharacterPlace& plumber, const CharacterPlace& girl) override;
    void StartLevel() override;
    void SuccessfulFinish(LiquidType liquidType, const CharacterPlace& characterPlace) override;
    void UnsuccessfulFinish(LiquidType liquidType, const CharacterPlace& characterPlace) override;
};

}  // namespace Drennick::Pipes
