#pragma once

#include "engine/engine.h"
#include "engine/physics/listeners.h"

namespace HelperClasses::Projectile {

/// A collider in a projectile's way.
struct HitTestResult {
    Ref<Engine::Collider> Collider;
    float DistanceToCollider = 0;
    Vector3 ImpactPoint{0};
};

/// Finds what lies in a projectile's way, nearest first.
class IHitTestProvider {
public:
    virtual ~IHitTestProvider() = default;

    virtual std::vector<HitTestResult> Cast(Vector3 position, Vector3 direction) = 0;
    /// Shows the last cast, for this frame.
    virtual void DrawGizmos() const = 0;
};

/// Hit tests by a swept ball.
class SphereCastProvider : public IHitTestProvider {
public:
    SphereCastProvider(float radius, float maxDistance) : radius(radius), maxDistance(maxDistance) {}

    std::vector<HitTestResult> Cast(Vector3 position, Vector3 direction) override;
    void DrawGizmos() const override;

private:
    float radius;
    float maxDistance;
    Vector3 position{0};
    Vector3 direction{0};
};

}  // namespace HelperClasses::Projectile
