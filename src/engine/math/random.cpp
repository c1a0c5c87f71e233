/*
 * Mixes a 64-bit counter into bits and derives numbers, ranges and points from them, so the count
 * and order of draws decide what follows.
 */
#include "engine/math/random.h"

#include "engine/core/runtime.h"

namespace Engine {

// SplitMix64.
std::uint64_t RandomSource::NextBits() {
    std::uint64_t bits = state += 0x9E3779B97F4A7C15;
    bits = (bits ^ bits >> 30) * 0xBF58476D1CE4E5B9;
    bits = (bits ^ bits >> 27) * 0x94D049BB133111EB;
    return bits ^ bits >> 31;
}

float RandomSource::Value() {
    // 24 bits fit a float exactly, so no rounding can lift the largest result to 1.
    return static_cast<float>(NextBits() >> 40) / (1 << 24);
}

int RandomSource::Range(int min, int max) {
    // 64 bits hold the widest span. A negative one counts down: `Range(5, 2)` gives 5, 4 or 3.
    const std::int64_t span = std::int64_t{max} - min;
    if (span == 0) return min;
    const auto step = static_cast<std::int64_t>(NextBits() % static_cast<std::uint64_t>(std::abs(span)));
    return static_cast<int>(span > 0 ? min + step : min - step);
}

float RandomSource::Range(float min, float max) {
    return Mathf::LerpUnclamped(min, max, Value());
}

Vector2 RandomSource::InsideUnitCircle() {
    const float angle = Value() * 2 * Mathf::pi;
    // The root spreads points evenly by area: a quarter of them fall within half the radius.
    return Vector2(std::cos(angle), std::sin(angle)) * std::sqrt(Value());
}

Vector3 RandomSource::InsideUnitSphere() {
    const Vector3 direction = OnUnitSphere();
    return direction * std::cbrt(Value());
}

Vector3 RandomSource::OnUnitSphere() {
    // Equal slices of height cover equal areas of a sphere, so an even `z` gives even points.
    const float z = Range(-1.0f, 1.0f);
    const float angle = Value() * 2 * Mathf::pi;
    return {Vector2(std::cos(angle), std::sin(angle)) * std::sqrt(1 - z * z), z};
}

RandomSource& Random::Source() {
    return Slot<RandomSource>();
}

}  // namespace Engine
