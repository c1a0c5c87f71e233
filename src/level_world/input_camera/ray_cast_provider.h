/*
 * Declares the ray-based hit tester, whose reach is fixed when it is made and which remembers its
 * latest ray for drawing.
 */
#pragma once

#include "level_world/input_camera/hit_test_provider.h"

namespace HelperClasses {

/// Hit tests by the physics worlds' rays.
class RayCastProvider : public Utils::IHitTestProvider {
public:
    explicit RayCastProvider(float maxDistance) : maxDistance(maxDistance) {}

    std::vector<Utils::HitTestResult> Cast(Vector3 position, Vector3 direction, Layer layer = {}) override;
    std::vector<Utils::HitTestResult> Cast(const Ray& ray, Layer layer = {}) override;
    std::vector<Utils::Hit2DTestResult> Cast2D(Vector3 position, Vector3 direction, Layer layer = {}) override;
    std::vector<Utils::Hit2DTestResult> Cast2D(const Ray& ray, Layer layer = {}) override;
    void DrawGizmos() const override;

private:
    float maxDistance;
    // Each cast, 3D or 2D, overwrites these two. Until the first one they are zero, and the drawn
    // line has no length.
    Vector3 position{0};
    Vector3 direction{0};
};

}  // namespace HelperClasses
