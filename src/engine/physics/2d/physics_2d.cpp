/*
 * Answers casts and overlap queries in the 2D world, mostly by sweeping a disc through the pieces
 * near its path. A ray is a disc of radius 0, and a point or circle overlap is a cast of length 0,
 * so these share the filter and the order of `CircleCastAll`. `OverlapCollider` asks the world for
 * overlaps instead, and shares only the ordering. The queries get the world through
 * `CurrentWorld`, whose refresh must come before they look at any piece.
 */
#include "engine/physics/2d/physics_2d.h"

#include <box2d/b2_distance.h>
#include <box2d/box2d.h>

#include "engine/physics/2d/solver_math_2d.h"
#include "engine/physics/2d/world_2d.h"
#include "engine/physics/sweep.h"

namespace Engine::Physics2D {
namespace {

/// Stands in for an unlimited reach, of which no box can be made.
constexpr float longestCast = 1e5f;

World2D& CurrentWorld() {
    World2D& world = Slot<World2D>();
    world.Refresh();
    return world;
}

// Measures to the shape without its radius, then takes a circle's radius off. From 3 away from the
// centre of a circle of radius 1, the distance is 2; inside the circle it stops at 0, and the
// closest point is the point itself.
Clearance ClearanceTo(const Piece2D& piece, Vector2 point) {
    const b2Vec2 from = ToSolver(point);
    b2DistanceInput input;
    input.proxyA.Set(piece.shape, piece.child);
    // The proxy keeps a pointer to `from`, which must outlive the `b2Distance` call.
    input.proxyB.Set(&from, 1, 0);
    input.transformA = piece.proxy->body->GetTransform();
    input.transformB.SetIdentity();
    input.useRadii = false;
    b2SimplexCache cache{};
    b2DistanceOutput output;
    b2Distance(&output, &cache, &input);
    // The radius of anything but a circle is only the solver's skin.
    const float radius = piece.shape->GetType() == b2Shape::e_circle ? piece.shape->m_radius : 0;
    const Vector2 normal = Normalized(point - FromSolver(output.pointA));
    const float distance = std::max(output.distance - radius, 0.0f);
    return {ToVector3(point - normal * distance), ToVector3(normal), distance};
}

/// Nearest first, then nearest the camera; of a collider's pieces only the nearest stays.
std::vector<RaycastHit2D> InOrder(std::vector<RaycastHit2D> hits) {
    std::ranges::stable_sort(hits, {}, [](const RaycastHit2D& hit) {
        return std::tuple(hit.distance, hit.collider->GetTransform()->Position().z, hit.collider->Serial());
    });
    // The hits are sorted by now, so the first of each collider is its nearest: A at 1, B at 2 and
    // A at 3 leave A at 1 and B at 2.
    std::vector<RaycastHit2D> nearest;
    for (const RaycastHit2D& hit : hits) {
        if (std::ranges::find(nearest, hit.collider, &RaycastHit2D::collider) == nearest.end()) nearest.push_back(hit);
    }
    return nearest;
}

std::vector<Ref<Collider2D>> CollidersOf(const std::vector<RaycastHit2D>& hits) {
    std::vector<Ref<Collider2D>> colliders;
    for (const RaycastHit2D& hit : hits) colliders.push_back(hit.collider);
    return colliders;
}

}  // namespace

std::vector<RaycastHit2D> CircleCastAll(Vector2 origin, float radius, Vector2 direction, float maxDistance,
                                        QueryFilter filter) {
    const World2D& world = CurrentWorld();
    const Vector2 heading = Normalized(direction);
    const Ray ray{ToVector3(origin), ToVector3(heading)};
    // An infinite reach along (1, 0) would make the end's y infinity times 0, which is not a
    // number.
    const float reach = std::min(maxDistance, longestCast);
    const Vector2 end = origin + heading * reach;
    const b2AABB swept{ToSolver(glm::min(origin, end) - radius), ToSolver(glm::max(origin, end) + radius)};
    // An origin that is not finite, or a negative radius that turns the box inside out, finds
    // nothing.
    if (!swept.IsValid()) return {};

    std::vector<RaycastHit2D> hits;
    // These go in at distance 0 and ahead of the swept pieces, so `InOrder` keeps them over any
    // other hit on the same collider.
    for (const Proxy2D* hollow : world.HollowsAround(origin)) {
        if (filter.Accepts(*hollow->collider)) hits.push_back({hollow->collider, origin, -heading, 0});
    }
    for (const Piece2D& piece : world.PiecesNear(swept)) {
        if (!filter.Accepts(*piece.proxy->collider)) continue;
        const auto hit = Sweep(ray, radius, reach, [&](Vector3 point) { return ClearanceTo(piece, Vector2(point)); });
        // Above zero, the disc moves the way the surface faces and so is leaving it. A query
        // without a direction drops nothing here.
        if (!hit || glm::dot(hit->at.normal, ray.direction) > 0) continue;
        hits.push_back({piece.proxy->collider, Vector2(hit->at.closest), Vector2(hit->at.normal), hit->travelled});
    }
    return InOrder(std::move(hits));
}

std::optional<RaycastHit2D> CircleCast(Vector2 origin, float radius, Vector2 direction, float maxDistance,
                                       QueryFilter filter) {
    const std::vector<RaycastHit2D> hits = CircleCastAll(origin, radius, direction, maxDistance, filter);
    return hits.empty() ? std::nullopt : std::optional(hits.front());
}

std::vector<RaycastHit2D> RaycastAll(Vector2 origin, Vector2 direction, float maxDistance, QueryFilter filter) {
    return CircleCastAll(origin, 0, direction, maxDistance, filter);
}

std::vector<Ref<Collider2D>> OverlapPoint(Vector2 point, QueryFilter filter) {
    return OverlapCircle(point, 0, filter);
}

std::vector<Ref<Collider2D>> OverlapCircle(Vector2 centre, float radius, QueryFilter filter) {
    return CollidersOf(CircleCastAll(centre, radius, {}, 0, filter));
}

std::vector<Ref<Collider2D>> OverlapCollider(const Collider2D& collider, QueryFilter filter) {
    std::vector<RaycastHit2D> hits;
    const auto isWanted = [&](const Proxy2D& other) { return filter.Accepts(*other.collider); };
    // The distance stays 0 for all, so z and then the serial decide the order.
    for (const Overlap2D& overlap : CurrentWorld().Overlaps(collider, isWanted))
        hits.push_back({overlap.proxy->collider});
    return CollidersOf(InOrder(std::move(hits)));
}

}  // namespace Engine::Physics2D
