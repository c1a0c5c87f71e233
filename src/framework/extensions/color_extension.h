#pragma once

#include <cstdint>
#include <string>

#include "engine/engine.h"
#include "engine/math/color32.h"

/// Operations on colours of four floats.
namespace Modules::General::ColorExtension {

/// An opaque colour from the shared random source.
Color RandomColor();

float GetBrightness(Color color);
float GetSaturation(Color color);
/// In degrees, from 0 up to 360; a grey has the hue 0.
float GetHue(Color color);

/// Adds `shift` to red, green and blue, keeping them between 0 and 1.
Color Shift(Color c, float shift);

/// "#RRGGBBAA".
std::string ToHex(Color c);

inline Color Set(Color, float r, float g, float b, float a) {
    return {r, g, b, a};
}
inline Color SetR(Color c, float r) {
    return {r, c.g, c.b, c.a};
}
inline Color SetG(Color c, float g) {
    return {c.r, g, c.b, c.a};
}
inline Color SetB(Color c, float b) {
    return {c.r, c.g, b, c.a};
}
inline Color SetA(Color c, float a) {
    return {c.r, c.g, c.b, a};
}

}  // namespace Modules::General::ColorExtension

/// The same operations on colours of four bytes.
namespace Modules::General::Color32Extension {

Color32 RandomColor();

/// The channels packed as 0xAARRGGBB, and back.
uint32_t ToUInt(Color32 color);
int32_t ToInt(Color32 color);
Color32 ToColor32(uint32_t value);

float GetBrightness(Color32 color);
float GetHue(Color32 color);
float GetSaturation(Color32 color);

Color32 Shift(Color32 c, uint8_t shift);
std::string ToHex(Color32 c);

inline Color32 Set(Color32, uint8_t r, uint8_t g, uint8_t b, uint8_t a) {
    return {r, g, b, a};
}
inline Color32 SetR(Color32 c, uint8_t r) {
    return {r, c.g, c.b, c.a};
}
inline Color32 SetG(Color32 c, uint8_t g) {
    return {c.r, g, c.b, c.a};
}
inline Color32 SetB(Color32 c, uint8_t b) {
    return {c.r, c.g, b, c.a};
}
inline Color32 SetA(Color32 c, uint8_t a) {
    return {c.r, c.g, c.b, a};
}

}  // namespace Modules::General::Color32Extension
