#pragma once

#include "engine/engine.h"
#include "engine/physics/listeners.h"

namespace Utils {

/// A 3D collider on a ray.
struct HitTestResult {
    Ref<Engine::Collider> Collider;
    float DistanceToCollider = 0;
};

/// A 2D collider on a ray.
struct Hit2DTestResult {
    Ref<Collider2D> Collider;
    float DistanceToCollider = 0;
};

/// Finds all that a ray hits, nearest first, on one layer or on all.
class IHitTestProvider {
public:
    using Layer = std::optional<int>;

    virtual ~IHitTestProvider() = default;

    virtual std::vector<HitTestResult> Cast(Vector3 position, Vector3 direction, Layer layer = {}) = 0;
    virtual std::vector<HitTestResult> Cast(const Ray& ray, Layer layer = {}) = 0;
    virtual std::vector<Hit2DTestResult> Cast2D(Vector3 position, Vector3 direction, Layer layer = {}) = 0;
    virtual std::vector<Hit2DTestResult> Cast2D(const Ray& ray, Layer layer = {}) = 0;
    /// Shows the last cast, for this frame.
    virtual void DrawGizmos() const = 0;
};

}  // namespace Utils
