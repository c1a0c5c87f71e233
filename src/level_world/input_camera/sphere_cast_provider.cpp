/*
 * Sweeps a ball of fixed radius along a direction and lists what it meets, sorted by distance,
 * with the point of impact. The start and direction are kept for `DrawGizmos`.
 */
#include "level_world/input_camera/sphere_cast_provider.h"

#include "engine/physics/3d/physics.h"
#include "level_world/helpers/gizmos.h"

namespace HelperClasses::Projectile {

std::vector<HitTestResult> SphereCastProvider::Cast(Vector3 from, Vector3 along) {
    position = from;
    direction = along;
    std::vector<HitTestResult> results;
    for (const RaycastHit& hit : Physics::SphereCastAll({from, Normalized(along)}, radius, maxDistance))
        results.push_back({hit.collider, hit.distance, hit.point});
    // The sort is stable, so hits at equal distances keep the order of the physics query.
    std::ranges::stable_sort(results, {}, &HitTestResult::DistanceToCollider);
    return results;
}

void SphereCastProvider::DrawGizmos() const {
    Utils::Gizmos::DrawWireSphere(position, radius, Utils::GizmosColors::Red);
    Utils::Gizmos::DrawLine(position, position + direction * maxDistance, Utils::GizmosColors::Red);
}

}  // namespace HelperClasses::Projectile
