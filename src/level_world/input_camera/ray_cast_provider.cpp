/*
 * Casts rays into the 3D or the 2D physics world and turns the hits into sorted results. Both
 * kinds of cast go through the same steps: remember the ray for `DrawGizmos`, build the layer
 * mask, query up to `maxDistance`, then convert. The overloads that take a `Ray` only unpack it.
 * No hits give an empty list.
 */
#include "level_world/input_camera/ray_cast_provider.h"

#include "engine/physics/2d/physics_2d.h"
#include "engine/physics/3d/physics.h"
#include "level_world/helpers/gizmos.h"

namespace HelperClasses {
namespace {

LayerMask MaskOf(std::optional<int> layer) {
    // Only the low five bits count, which keeps the layer within 0 to 31: 33 becomes 1. No layer
    // at all means every layer.
    return layer ? LayerMask::OfLayer(*layer & 31) : LayerMask::Everything();
}

/// Nearest first; hits at one distance keep the physics world's order.
template <class Result, class Hit>
std::vector<Result> ResultsOf(const std::vector<Hit>& hits) {
    std::vector<Result> results;
    for (const Hit& hit : hits) results.push_back({hit.collider, hit.distance});
    std::ranges::stable_sort(results, {}, &Result::DistanceToCollider);
    return results;
}

}  // namespace

std::vector<Utils::HitTestResult> RayCastProvider::Cast(Vector3 from, Vector3 along, Layer layer) {
    position = from;
    direction = along;
    return ResultsOf<Utils::HitTestResult>(Physics::RaycastAll({from, Normalized(along)}, maxDistance, MaskOf(layer)));
}

std::vector<Utils::HitTestResult> RayCastProvider::Cast(const Ray& ray, Layer layer) {
    return Cast(ray.origin, ray.direction, layer);
}

std::vector<Utils::Hit2DTestResult> RayCastProvider::Cast2D(Vector3 from, Vector3 along, Layer layer) {
    position = from;
    direction = along;
    // The 2D world has no depth, so the z of both vectors is dropped here, though the remembered
    // ray keeps it.
    return ResultsOf<Utils::Hit2DTestResult>(
        Physics2D::RaycastAll(Vector2(from), Vector2(along), maxDistance, MaskOf(layer)));
}

std::vector<Utils::Hit2DTestResult> RayCastProvider::Cast2D(const Ray& ray, Layer layer) {
    return Cast2D(ray.origin, ray.direction, layer);
}

void RayCastProvider::DrawGizmos() const {
    Utils::Gizmos::DrawLine(position, position + direction * maxDistance, Utils::GizmosColors::Red);
}

}  // namespace HelperClasses
