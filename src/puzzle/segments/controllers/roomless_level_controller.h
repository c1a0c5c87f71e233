/*
 * Declares a controller that places one character, does nothing at the start of a level and
 * answers a finish with a state.
 */
#pragma once

#include "puzzle/segments/controllers/base_level_controller.h"

namespace Drennick::Pipes {

/// A segment without a room, whatever the level's kind: the plumber alone.
class RoomlessLevelController : public BaseLevelController {
public:
    using BaseLevelController::BaseLevelController;

    void CreateCharacters(const CharacterPlace& plumber, const CharacterPlace& girl) override;
    // Replaces the base version with nothing, so none of the base's start steps run here.
    void StartLevel() override {}
    void SuccessfulFinish(LiquidType liquidType, const CharacterPlace& characterPlace) override;
    void UnsuccessfulFinish(LiquidType liquidType, const CharacterPlace& characterPlace) override;
    void Dispose() override;

private:
    float bubblesDelay = 1;
    // Both lists go to PlayVoiceLine on a win; a loss uses neither.
    std::vector<std::string> connectSoundsMale{"plumber_happy01", "plumber_happy02"};
    std::vector<std::string> connectSoundsFemale{"win_client_female_1", "win_client_female_2", "win_client_female_3"};
};

}  // namespace Drennick::Pipes
