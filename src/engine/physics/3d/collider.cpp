/*
 * Places boxes and balls in the world as a `Solid`, and measures points against it. Colliders
 * enter the 3D world when activated and leave it when deactivated. Their size setters mark a
 * change, and `WorldSolid` works the shape out from the transform at each call.
 */
#include "engine/physics/3d/collider.h"

#include "engine/physics/3d/world_3d.h"

namespace Engine {

bool Solid::Contains(Vector3 point) const {
    if (isBall) return glm::distance(point, centre) <= halfSize.x;
    // The conjugate of a unit rotation undoes it, so the offset is compared along the box's own
    // axes.
    return glm::all(glm::lessThanEqual(glm::abs(glm::conjugate(rotation) * (point - centre)), halfSize));
}

Vector3 Solid::ClosestPoint(Vector3 point) const {
    if (Contains(point)) return point;
    // An outside point differs from the centre, so the offset has a direction.
    if (isBall) return centre + Normalized(point - centre) * halfSize.x;
    return centre + rotation * glm::clamp(glm::conjugate(rotation) * (point - centre), -halfSize, halfSize);
}

float Solid::BoundingRadius() const {
    return isBall ? halfSize.x : glm::length(halfSize);
}

Rigidbody* Collider::AttachedBody() const {
    return FindBody<Rigidbody>();
}

void Collider::OnActivated() {
    Slot<World3D>().Add(*this);
}

void Collider::OnDeactivated() {
    Slot<World3D>().Remove(*this);
}

void BoxCollider::SetSize(Vector3 value) {
    size = value;
    MarkChanged();
}

Solid BoxCollider::WorldSolid() const {
    const Transform& transform = *GetTransform();
    const Matrix4 world = transform.LocalToWorld();
    // A mirroring scale must not give a negative extent: size 2 at scale -3 becomes half size 3.
    return {MultiplyPoint(world, Center()), transform.Rotation(), glm::abs(size * transform.LossyScale()) * 0.5f};
}

void SphereCollider::SetRadius(float value) {
    radius = value;
    MarkChanged();
}

Solid SphereCollider::WorldSolid() const {
    const Transform& transform = *GetTransform();
    const Vector3 radii = glm::abs(transform.LossyScale() * radius);
    return {MultiplyPoint(transform.LocalToWorld(), Center()), transform.Rotation(),
            Vector3(std::max({radii.x, radii.y, radii.z})), true};
}

}  // namespace Engine
