/*
 * Derives brightness, saturation and hue from the channels, and converts between float colours,
 * byte colours, packed integers and hex text. The byte versions of the three measures scale to
 * floats and reuse the float formulas; hex text goes the other way, with floats rounded to bytes
 * first. Alpha does not affect the measures, and Shift leaves it alone.
 */
#include "framework/extensions/color_extension.h"

#include <algorithm>
#include <cmath>

namespace Modules::General {
namespace {

using Mathf::Approximately;
using Mathf::Clamp01;

float Highest(Color c) {
    return std::max({c.r, c.g, c.b});
}
float Lowest(Color c) {
    return std::min({c.r, c.g, c.b});
}

/// Ties go to the even byte.
uint8_t ToByte(float channel) {
    // Clamping keeps the result within a byte. For example, 0.5 gives 127.5, which rounds to 128.
    return static_cast<uint8_t>(std::lrint(Clamp01(channel) * 255));
}

Color ToFloats(Color32 c) {
    return {c.r / 255.0f, c.g / 255.0f, c.b / 255.0f, c.a / 255.0f};
}

/// The hue in sixths of a turn, from -1 to 5.
float HueSector(Color c) {
    const float max = Highest(c);
    const float spread = max - Lowest(c);
    // The highest channel sets the base, 0, 2 or 4, and the other two move it by up to one either
    // way: (0, 1, 0.5) gives 0.5 / 1 + 2 = 2.5, or 150 degrees.
    if (Approximately(max, c.r)) return (c.g - c.b) / spread;
    if (Approximately(max, c.g)) return (c.b - c.r) / spread + 2;
    if (Approximately(max, c.b)) return (c.r - c.g) / spread + 4;
    return 0;
}

}  // namespace

Color ColorExtension::RandomColor() {
    const auto channel = [] { return Random::Range(0.0f, 1.0f); };
    return Color{channel(), channel(), channel(), 1};
}

float ColorExtension::GetBrightness(Color color) {
    return (Highest(color) + Lowest(color)) * 0.5f;
}

float ColorExtension::GetSaturation(Color color) {
    const float max = Highest(color);
    const float min = Lowest(color);
    if (Approximately(max, min)) return 0;
    // The divisor is the widest spread possible at this brightness: (1, 0.5, 0.5) has brightness
    // 0.75, so 0.5 / (2 - 1.5) = 1.
    return (max - min) / (GetBrightness(color) <= 0.5f ? max + min : 2 - max - min);
}

float ColorExtension::GetHue(Color color) {
    // Greys leave here, because HueSector divides by the spread, which may be zero for them.
    if (Approximately(color.r, color.g) && Approximately(color.g, color.b)) return 0;
    const float hue = HueSector(color) * 60;
    // Reds that lean to blue come out negative: (1, 0, 0.5) gives -30, which becomes 330.
    return hue < 0 ? hue + 360 : hue;
}

Color ColorExtension::Shift(Color c, float shift) {
    return {Clamp01(c.r + shift), Clamp01(c.g + shift), Clamp01(c.b + shift), c.a};
}

std::string ColorExtension::ToHex(Color c) {
    return Color32Extension::ToHex({ToByte(c.r), ToByte(c.g), ToByte(c.b), ToByte(c.a)});
}

Color32 Color32Extension::RandomColor() {
    const auto channel = [] { return static_cast<uint8_t>(Random::Range(0, 256)); };
    return Color32{channel(), channel(), channel(), 255};
}

uint32_t Color32Extension::ToUInt(Color32 color) {
    // Widening to unsigned first keeps an alpha of 128 or more from overflowing a signed int.
    return uint32_t{color.a} << 24 | uint32_t{color.r} << 16 | uint32_t{color.g} << 8 | color.b;
}

int32_t Color32Extension::ToInt(Color32 color) {
    // The bits stay the same, so opaque white becomes -1.
    return static_cast<int32_t>(ToUInt(color));
}

Color32 Color32Extension::ToColor32(uint32_t value) {
    const auto byteAt = [value](int bit) { return static_cast<uint8_t>(value >> bit); };
    return {byteAt(16), byteAt(8), byteAt(0), byteAt(24)};
}

float Color32Extension::GetBrightness(Color32 color) {
    return ColorExtension::GetBrightness(ToFloats(color));
}

float Color32Extension::GetHue(Color32 color) {
    return ColorExtension::GetHue(ToFloats(color));
}

float Color32Extension::GetSaturation(Color32 color) {
    return ColorExtension::GetSaturation(ToFloats(color));
}

Color32 Color32Extension::Shift(Color32 c, uint8_t shift) {
    // The sum is an int, so 200 + 100 is capped at 255 instead of wrapping to 44.
    const auto shifted = [shift](uint8_t channel) { return static_cast<uint8_t>(std::min(channel + shift, 255)); };
    return {shifted(c.r), shifted(c.g), shifted(c.b), c.a};
}

std::string Color32Extension::ToHex(Color32 c) {
    return fmt::format("#{:02X}{:02X}{:02X}{:02X}", c.r, c.g, c.b, c.a);
}

}  // namespace Modules::General
