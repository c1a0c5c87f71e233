#pragma once

#include "playtest/player.h"

namespace Playtest {

/// Plays at random: mostly on targets, and now and then a trip to the background or offline.
void PlayLikeAMonkey(Player& player, RandomSource& chance, double seconds);

}  // namespace Playtest
