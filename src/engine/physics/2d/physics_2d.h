#pragma once

#include "engine/physics/2d/collider_2d.h"
#include "engine/physics/2d/rigidbody_2d.h"
#include "engine/physics/listeners.h"
#include "engine/physics/query_filter.h"

namespace Engine {

/// Where a 2D cast met a collider.
struct RaycastHit2D {
    Ref<Collider2D> collider;
    Vector2 point{};   ///< On the collider.
    Vector2 normal{};  ///< Out of the collider.
    float distance = 0;
};

/// Questions to the 2D world. They see every change made so far, with no step needed.
namespace Physics2D {

/// One hit a collider, nearest first, then by z; one that holds the origin is hit at distance 0.
/// With no direction it finds what lies at the origin, nearest the camera first.
std::vector<RaycastHit2D> RaycastAll(Vector2 origin, Vector2 direction, float maxDistance = Mathf::infinity,
                                     QueryFilter filter = {});
/// As `RaycastAll` for a moving disc, except that a surface which it touches at the start and is leaving is no hit.
std::vector<RaycastHit2D> CircleCastAll(Vector2 origin, float radius, Vector2 direction, float maxDistance,
                                        QueryFilter filter = {});
std::optional<RaycastHit2D> CircleCast(Vector2 origin, float radius, Vector2 direction, float maxDistance,
                                       QueryFilter filter = {});

/// Overlaps come nearest the camera first, then in order of activation.
std::vector<Ref<Collider2D>> OverlapPoint(Vector2 point, QueryFilter filter = {});
std::vector<Ref<Collider2D>> OverlapCircle(Vector2 centre, float radius, QueryFilter filter = {});
/// Never finds `collider` itself, and nothing while that is inactive.
std::vector<Ref<Collider2D>> OverlapCollider(const Collider2D& collider, QueryFilter filter = {});

}  // namespace Physics2D
}  // namespace Engine
