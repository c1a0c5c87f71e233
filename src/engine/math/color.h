/*
 * Defines a float colour with channelwise arithmetic, text parsing and blending. Results are not
 * clamped, so sums may exceed 1 and differences may be negative.
 */
#pragma once

#include <optional>
#include <string_view>

#include "engine/math/geometry.h"

namespace Engine {

/// A colour as it is displayed, in unclamped floats with straight alpha.
struct Color {
    static constexpr Color White() { return {1, 1, 1, 1}; }
    static constexpr Color Black() { return {0, 0, 0, 1}; }
    static constexpr Color Clear() { return {0, 0, 0, 0}; }
    static Color FromVector(Vector4 v) { return {v.x, v.y, v.z, v.w}; }

    /// Reads "#RRGGBB" or "#RRGGBBAA".
    static std::optional<Color> Parse(std::string_view text);

    Vector4 ToVector() const { return {r, g, b, a}; }
    Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }

    // The operators treat alpha like the other channels: White() + White() has an alpha of 2, and
    // scaling by 0.5 halves the opacity too.
    Color operator+(Color o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
    Color operator-(Color o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }
    Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    Color operator*(float k) const { return {r * k, g * k, b * k, a * k}; }
    bool operator==(const Color&) const = default;

    float r = 0;
    float g = 0;
    float b = 0;
    float a = 1;
};

// Clamps t, so 1.5 gives `to`; at 0.25, black to white gives 0.25 in r, g and b.
inline Color Lerp(Color from, Color to, float t) {
    return from + (to - from) * Mathf::Clamp01(t);
}

}  // namespace Engine
