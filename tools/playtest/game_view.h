#pragma once

#include "engine/engine.h"

namespace Playtest {

/// What the game is showing; unset where there is no such thing now.
struct GameView {
    std::optional<std::string> state;
    std::optional<std::string> screen;
    std::vector<std::string> popups;
    std::optional<int> level;        ///< The player's level number, while a level is loaded.
    std::optional<int> segment;      ///< From 1, while the level has a segment in play.
    std::optional<int> playerLevel;  ///< The level that the player is on, once the game has booted.
    int mostPlayerLevel = 0;         ///< The player's level goes no higher.
    std::string segmentPath;         ///< Of the segment's template.
    bool isSegmentActive = false;
    bool isSegmentFramed = false;  ///< The game camera shows the segment in play at its playing size.
};

GameView ViewGame();

/// A piece of the segment in play that a touch would reach now, and where on the screen (engine pixels, y up).
struct PlayTarget {
    Ref<SceneObject> object;
    Vector2 position;
};

/// Hose ends and connectors that are on the screen with nothing above them.
std::vector<PlayTarget> PlayTargets();

}  // namespace Playtest
