/*
 * Gives trophies explicit numbers and lists them again for ENUM_NAMES, so a new one goes in both
 * places.
 */
#pragma once

#include "engine/engine.h"

namespace Kestro::Services {

enum class TrophyType {
    None = 0,
    Bonus_Kitchen = 1,
    Bonus_Pirates = 100,
    Boss_Phone = 200,
    Boss_Diamond = 300,
    Boss_Safe = 400
};
ENUM_NAMES(TrophyType, None, Bonus_Kitchen, Bonus_Pirates, Boss_Phone, Boss_Diamond, Boss_Safe);

}  // namespace Kestro::Services
