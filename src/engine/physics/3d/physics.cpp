/*
 * Answers casts and overlap queries by testing the solids of the active 3D colliders one by one.
 * The proxies are refreshed first, so that a query sees changes made since the last step. A ray is
 * a ball of radius 0: `Raycast` takes the first hit of `RaycastAll`, which goes through
 * `SphereCastAll`.
 */
#include "engine/physics/3d/physics.h"

#include "engine/physics/3d/world_3d.h"
#include "engine/physics/sweep.h"

namespace Engine::Physics {
namespace {

const std::vector<Proxy3D>& CurrentProxies() {
    World3D& world = Slot<World3D>();
    world.Refresh();
    return world.Proxies();
}

// For a point inside the solid the closest point is the point itself, so the distance is 0.
Clearance ClearanceTo(const Solid& solid, Vector3 point) {
    const Vector3 closest = solid.ClosestPoint(point);
    return {closest, Normalized(point - closest), glm::distance(point, closest)};
}

}  // namespace

std::vector<RaycastHit> SphereCastAll(const Ray& ray, float radius, float maxDistance, QueryFilter filter) {
    const Ray unit{ray.origin, Normalized(ray.direction)};
    if (unit.direction == Vector3(0)) return {};
    std::vector<RaycastHit> hits;
    for (const Proxy3D& proxy : CurrentProxies()) {
        // A ray that starts inside a solid skips it, while a ball with a radius goes on to the
        // sweep.
        if (!filter.Accepts(*proxy.collider) || (radius <= 0 && proxy.solid.Contains(ray.origin))) continue;
        const auto hit =
            Sweep(unit, radius, maxDistance, [&](Vector3 point) { return ClearanceTo(proxy.solid, point); });
        if (hit) hits.push_back({proxy.collider, hit->at.closest, hit->at.normal, hit->travelled});
    }
    // Stable, so hits at equal distance stay in order of activation.
    std::ranges::stable_sort(hits, {}, &RaycastHit::distance);
    return hits;
}

std::vector<RaycastHit> RaycastAll(const Ray& ray, float maxDistance, QueryFilter filter) {
    return SphereCastAll(ray, 0, maxDistance, filter);
}

std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance, QueryFilter filter) {
    const std::vector<RaycastHit> hits = RaycastAll(ray, maxDistance, filter);
    return hits.empty() ? std::nullopt : std::optional(hits.front());
}

std::vector<Ref<Collider>> OverlapSphere(Vector3 centre, float radius, QueryFilter filter) {
    std::vector<Ref<Collider>> found;
    for (const Proxy3D& proxy : CurrentProxies()) {
        // The bounding ball rules out far solids cheaply: radius 1 and bounding radius 2 skip a
        // centre 4 away.
        if (glm::distance(centre, proxy.solid.centre) > radius + proxy.boundingRadius) continue;
        if (glm::distance(centre, proxy.solid.ClosestPoint(centre)) <= radius && filter.Accepts(*proxy.collider)) {
            found.emplace_back(proxy.collider);
        }
    }
    return found;
}

int OverlapSphere(Vector3 centre, float radius, std::span<Ref<Collider>> results, QueryFilter filter) {
    const std::vector<Ref<Collider>> found = OverlapSphere(centre, radius, filter);
    // What does not fit is cut by order of activation, not by distance.
    const size_t count = std::min(found.size(), results.size());
    std::copy_n(found.begin(), count, results.begin());
    return int(count);
}

}  // namespace Engine::Physics
