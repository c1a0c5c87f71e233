#pragma once

#include "engine/engine.h"

namespace Playtest {

/// What the game is showing; unset where there is no such thing now.
struct GameView {
    std::optional<std::string> state;
    std::optional<std::string> screen;
    std::vector<std::string> popups;
    std::optional<int> level;
    std::optional<int> segment;
};

GameView ViewGame();

}  // namespace Playtest
