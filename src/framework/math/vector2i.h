#pragma once

#include <string>
#include <string_view>

#include "engine/engine.h"

namespace Modules::General {

/// A position on an integer grid.
struct Vector2i {
    static const Vector2i zero, one, left, right, up, down;

    int x = 0;
    int y = 0;

    constexpr Vector2i() = default;
    constexpr Vector2i(int x, int y) : x(x), y(y) {}

    /// Reads two integers apart by spaces; any other number of words gives zero.
    explicit Vector2i(std::string_view text);

    /// Counts steps along the axes.
    static int Distance(Vector2i a, Vector2i b);

    Vector3 ConvertToV3() const { return {static_cast<float>(x), static_cast<float>(y), 0}; }
    bool Equals(Vector2i other) const { return *this == other; }
    int GetHashCode() const { return x ^ y; }
    std::string ToString() const;

    bool operator==(const Vector2i&) const = default;
    Vector2i operator+(Vector2i other) const { return {x + other.x, y + other.y}; }
};

inline constexpr Vector2i Vector2i::zero{0, 0};
inline constexpr Vector2i Vector2i::one{1, 1};
inline constexpr Vector2i Vector2i::left{-1, 0};
inline constexpr Vector2i Vector2i::right{1, 0};
inline constexpr Vector2i Vector2i::up{0, 1};
inline constexpr Vector2i Vector2i::down{0, -1};

}  // namespace Modules::General
