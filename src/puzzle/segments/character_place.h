#pragma once

#include "game_services/skins/skin_types.h"
#include "level_world/characters/character_type.h"

namespace Drennick::Pipes {

using Kestro::Services::SpeciallRoomSkinType;

/// Where a character of a segment stands.
struct CharacterPlace {
    Ref<Transform> spawnPoint;
    SpawnSide lookSide = SpawnSide::Left;
    bool isSpecialInRoomCharacter = false;  ///< `roomSpecialSkinType` stands here, not the kind's usual character.
    SpeciallRoomSkinType roomSpecialSkinType = SpeciallRoomSkinType::None;

    AUTHORED_RECORD(CharacterPlace, spawnPoint, lookSide, isSpecialInRoomCharacter, roomSpecialSkinType);
};

}  // namespace Drennick::Pipes
