/*
 * Stages the dungeon with a single thief and moves him between states as the level starts and
 * finishes. The second place given to CreateCharacters is not used, and the finishes spawn no
 * effects.
 */
#include "puzzle/segments/controllers/dungeon_level_controller.h"

#include "level_world/characters/states/segment_characters_state.h"
#include "puzzle/segments/level_segment_base.h"

namespace Drennick::Pipes {

void DungeonLevelController::CreateCharacters(const CharacterPlace& plumber, const CharacterPlace&) {
    if (plumber.isSpecialInRoomCharacter) {
        characterSpawner->SpawnCharacter(RoleInLevel::Thief, plumber.roomSpecialSkinType, plumber);
    } else {
        // The usual robber is a plumber skin and not a room skin, so the two cases need separate
        // calls and SpawnClient does not fit.
        characterSpawner->SpawnCharacter(RoleInLevel::Thief, Kestro::Services::PlumberSkinType::Robber, plumber);
    }
    PlayStartStates();
}

void DungeonLevelController::StartLevel() {
    BaseLevelController::StartLevel();
    levelSegment->SetIsPlumberFail(false);
}

void DungeonLevelController::SuccessfulFinish(LiquidType, const CharacterPlace&) {
    levelSegment->SetIsPlumberFail(true);
    SetState(CharactersState::SuccessfulFinish);
}

void DungeonLevelController::UnsuccessfulFinish(LiquidType, const CharacterPlace&) {
    SetState(CharactersState::UnsuccessfullFinish);
}

}  // namespace Drennick::Pipes
