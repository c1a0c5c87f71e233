#pragma once

#include <glm/vec2.hpp>

namespace Platform {

/// Where the game's screen lies in a window of another shape: as large as fits, and centred.
struct Letterbox {
    Letterbox(glm::ivec2 screenSize, glm::ivec2 windowSize);

    /// Turns a window point (origin top left) into a screen point (origin bottom left).
    glm::vec2 ToScreen(glm::vec2 windowPoint) const;

    glm::ivec2 screenSize;
    glm::ivec2 size;
    glm::ivec2 origin;
};

}  // namespace Platform
