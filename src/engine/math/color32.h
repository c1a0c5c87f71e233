#pragma once

#include <cstdint>

namespace Engine {

/// A colour of one byte a channel.
struct Color32 {
    bool operator==(const Color32&) const = default;

    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 255;
};

}  // namespace Engine
