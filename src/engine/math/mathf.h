#pragma once

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

/// Scalar helpers. Angles are degrees unless a name says otherwise.
namespace Engine::Mathf {

inline constexpr float pi = std::numbers::pi_v<float>;
inline constexpr float degToRad = pi / 180;
inline constexpr float radToDeg = 180 / pi;
inline constexpr float infinity = std::numeric_limits<float>::infinity();
inline constexpr float epsilon = std::numeric_limits<float>::denorm_min();

/// Unlike `std::clamp`, defined when `min` exceeds `max`.
template <class T>
constexpr T Clamp(T value, std::type_identity_t<T> min, std::type_identity_t<T> max) {
    return value < min ? min : value > max ? max : value;
}

constexpr float Clamp01(float value) {
    return Clamp(value, 0, 1);
}

constexpr float LerpUnclamped(float a, float b, float t) {
    return a + (b - a) * t;
}

constexpr float Lerp(float a, float b, float t) {
    return LerpUnclamped(a, b, Clamp01(t));
}

constexpr float InverseLerp(float a, float b, float value) {
    return a == b ? 0 : Clamp01((value - a) / (b - a));
}

/// 1 for zero.
constexpr float Sign(float value) {
    return value >= 0 ? 1.0f : -1.0f;
}

bool Approximately(float a, float b);
float MoveTowards(float current, float target, float maxDelta);
float SmoothStep(float from, float to, float t);
float Repeat(float t, float length);
/// The shortest turn from one angle to another, in -180..180.
float DeltaAngle(float from, float to);

/// These saturate instead of overflowing, and give 0 for NaN. Halves round to the even neighbour.
int TruncateToInt(double value);
int RoundToInt(float value);
int FloorToInt(float value);
int CeilToInt(float value);

}  // namespace Engine::Mathf
