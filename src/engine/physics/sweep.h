#pragma once

#include <optional>

#include "engine/math/geometry.h"

namespace Engine {

/// Where a point stands to a convex shape.
struct Clearance {
    Vector3 closest{};  ///< On the shape.
    Vector3 normal{};   ///< From there towards the point; zero when the point is inside.
    float distance = 0;
};

struct SweepHit {
    Clearance at;
    float travelled = 0;
};

/// Moves a ball along a ray until it touches the convex shape that `measure` gives a point's `Clearance` to.
/// Each advance goes to the plane that touches the shape at its closest point, so it cannot overshoot.
template <class Measure>
std::optional<SweepHit> Sweep(const Ray& ray, float radius, float maxDistance, const Measure& measure) {
    constexpr float touching = 1e-4f;
    constexpr int maxAdvances = 32;
    float travelled = 0;
    Vector3 normal = -ray.direction;
    for (int advance = 0; advance < maxAdvances && travelled <= maxDistance; ++advance) {
        Clearance clearance = measure(ray.GetPoint(travelled));
        // Right on the surface the direction to it is only rounding noise: the last good one is kept.
        if (clearance.distance > touching) normal = clearance.normal;
        clearance.normal = normal;
        const float gap = clearance.distance - radius;
        if (gap <= touching) return SweepHit{clearance, travelled};
        const float approach = -glm::dot(ray.direction, normal);
        if (approach < 1e-6f) break;
        travelled += gap / approach;
    }
    return std::nullopt;
}

}  // namespace Engine
