#pragma once

#include <span>

#include "engine/physics/3d/collider.h"
#include "engine/physics/3d/rigidbody.h"
#include "engine/physics/listeners.h"
#include "engine/physics/query_filter.h"

namespace Engine {

/// Where a 3D cast met a collider.
struct RaycastHit {
    Ref<Collider> collider;
    Vector3 point{};   ///< On the collider.
    Vector3 normal{};  ///< Out of the collider.
    float distance = 0;
};

/// Questions to the 3D world. They see every change made so far, with no step needed.
namespace Physics {

/// One hit a collider, nearest first. A collider that holds the origin is not hit; with no direction none is.
std::vector<RaycastHit> RaycastAll(const Ray& ray, float maxDistance = Mathf::infinity, QueryFilter filter = {});
std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance = Mathf::infinity, QueryFilter filter = {});
/// As `RaycastAll` for a moving ball, except that what it overlaps at the start is hit at distance 0.
std::vector<RaycastHit> SphereCastAll(const Ray& ray, float radius, float maxDistance = Mathf::infinity,
                                      QueryFilter filter = {});

/// In order of activation.
std::vector<Ref<Collider>> OverlapSphere(Vector3 centre, float radius, QueryFilter filter = {});
/// Fills `results` with as many as fit, and returns their number.
int OverlapSphere(Vector3 centre, float radius, std::span<Ref<Collider>> results, QueryFilter filter = {});

}  // namespace Physics
}  // namespace Engine
