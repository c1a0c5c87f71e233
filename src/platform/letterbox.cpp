/*
 * Fits a fixed-shape screen into a window with one uniform scale, and turns window points back
 * into screen points through the rectangle worked out at construction.
 */
#include "platform/letterbox.h"

#include <algorithm>
#include <glm/common.hpp>

namespace Platform {

Letterbox::Letterbox(glm::ivec2 screenSize, glm::ivec2 windowSize) : screenSize(screenSize) {
    const glm::vec2 scales = glm::vec2(windowSize) / glm::vec2(screenSize);
    // A 100x200 screen in a 300x400 window takes the smaller scale, 2, so the size is 200x400 and
    // the origin (50, 0). The minimum of 1 keeps ToScreen from dividing by zero.
    size = glm::max(glm::ivec2(glm::round(glm::vec2(screenSize) * std::min(scales.x, scales.y))), 1);
    origin = (windowSize - size) / 2;
}

glm::vec2 Letterbox::ToScreen(glm::vec2 windowPoint) const {
    const glm::vec2 share = (windowPoint - glm::vec2(origin)) / glm::vec2(size);
    return glm::vec2(share.x, 1 - share.y) * glm::vec2(screenSize);
}

}  // namespace Platform
