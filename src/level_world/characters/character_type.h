/*
 * Defines the looks that a character can have and the sides that it can face, with the text of
 * each value. CharactersData keys its sets of faces by look, and Character::SetSide turns a side
 * into a mirrored or plain body scale.
 */
#pragma once

#include "engine/engine.h"

/// A look, which selects a set of faces.
// clang-format off
enum class CharacterType {
    // `None` is 0 and is the default look of a character whose type has not been authored.
    None, Plumber, Girl, Chimneysweep, Girl_Plumber, Chemist, Lumberjack, Ninja, Homeless, Girl_Brunette, Astronaut,
    SuperPlumber, Girl_Retro, OldWoman, Robber, Fireman, Cheff, Security, Clown, Pirate, Beekeeper, Viking, Wizard,
    Aqua, Cactus, Pig, Farmer, Scientist, Frau, ClientBath, ClientPark, Redhead, Assistant, Guy_Retro, Strawberry,
    Snowman, Catgirl
};
// clang-format on
ENUM_NAMES(CharacterType, None, Plumber, Girl, Chimneysweep, Girl_Plumber, Chemist, Lumberjack, Ninja, Homeless,
           Girl_Brunette, Astronaut, SuperPlumber, Girl_Retro, OldWoman, Robber, Fireman, Cheff, Security, Clown,
           Pirate, Beekeeper, Viking, Wizard, Aqua, Cactus, Pig, Farmer, Scientist, Frau, ClientBath, ClientPark,
           Redhead, Assistant, Guy_Retro, Strawberry, Snowman, Catgirl);

/// The way that a character faces.
enum class SpawnSide { Left, Right };
ENUM_NAMES(SpawnSide, Left, Right);
