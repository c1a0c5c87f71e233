#pragma once

#include "playtest/player.h"

namespace Playtest {

/// Plays as a patient player: accepts, sits through ads, takes what is free, and hands each new segment in play to
/// `solve`. Returns once `levels` more levels are won and the main menu shows; with 0, at the first segment in play.
void PlayPatiently(Player& player, int levels, const std::function<void()>& solve);

}  // namespace Playtest
