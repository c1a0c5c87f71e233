#pragma once

#include <cstdint>

#include "engine/math/geometry.h"

namespace Engine {

/// A seedable generator that gives the same numbers on every machine.
class RandomSource {
public:
    explicit RandomSource(std::uint64_t seed = 1) : state(seed) {}

    std::uint64_t NextBits();
    /// In 0..1, never 1.
    float Value();
    /// Excludes `max`; gives `min` when the two are equal.
    int Range(int min, int max);
    float Range(float min, float max);
    Vector2 InsideUnitCircle();
    Vector3 InsideUnitSphere();
    Vector3 OnUnitSphere();

private:
    std::uint64_t state;
};

/// The game's one random source. Draw each number in a statement of its own: argument order is not defined.
class Random {
public:
    static RandomSource& Source();
    static void Seed(std::uint64_t seed) { Source() = RandomSource(seed); }

    static float Value() { return Source().Value(); }
    static int Range(int min, int max) { return Source().Range(min, max); }
    static float Range(float min, float max) { return Source().Range(min, max); }
    /// An index into a list of `count` items.
    static int Index(std::size_t count) { return Range(0, static_cast<int>(count)); }
    static Vector2 InsideUnitCircle() { return Source().InsideUnitCircle(); }
    static Vector3 InsideUnitSphere() { return Source().InsideUnitSphere(); }
};

}  // namespace Engine
