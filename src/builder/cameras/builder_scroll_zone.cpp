/*
 * Limits a position to a rectangle in the object's local space, so the zone turns, moves and
 * scales with its object.
 */
#include "builder/cameras/builder_scroll_zone.h"

#include "level_world/helpers/gizmos.h"

namespace Modules::UiKit::Builder {

Vector3 BuilderScrollZone::ClampInside(Vector3 worldPosition) const {
    const Vector3 local = GetTransform()->InverseTransformPoint(worldPosition);
    // Here y stands for local z. A size of 10 with an offset of 2 allows -3 to 7.
    const Vector2 min = centerOffset - size * 0.5f;
    const Vector2 max = centerOffset + size * 0.5f;
    return GetTransform()->TransformPoint(
        {Mathf::Clamp(local.x, min.x, max.x), local.y, Mathf::Clamp(local.z, min.y, max.y)});
}

void BuilderScrollZone::DrawGizmos() const {
    const Bounds zone{{centerOffset.x, 0, centerOffset.y}, {size.x, 0, size.y}};
    Utils::Gizmos::DrawWireBox(zone.Transformed(GetTransform()->LocalToWorld()), Utils::GizmosColors::Blue);
}

}  // namespace Modules::UiKit::Builder
