#pragma once

#include "engine/physics/collider_base.h"
#include "engine/physics/listeners.h"

namespace Engine {

class Rigidbody;

/// A box or a ball, placed in the world.
struct Solid {
    Vector3 centre{};
    Quaternion rotation{1, 0, 0, 0};
    /// A ball's radius is each of the three.
    Vector3 halfSize{};
    bool isBall = false;

    bool Contains(Vector3 point) const;
    /// `point` itself when it is inside.
    Vector3 ClosestPoint(Vector3 point) const;
    float BoundingRadius() const;
};

/// A 3D shape. It belongs to the nearest `Rigidbody` at or above its object, and is static without one.
class Collider : public ColliderBase {
public:
    Vector3 Center() const { return center; }
    Rigidbody* AttachedBody() const;
    /// Where the shape is now. Take it once to test many points.
    virtual Solid WorldSolid() const = 0;

private:
    template <class, class, class>
    friend class TouchDelivery;

    void OnActivated() override;
    void OnDeactivated() override;

    mutable HeardBy<IPhysicsListener> heardBy;

    Vector3 center{};

    AUTHORED_FIELDS(Collider, ColliderBase, center);
};

/// A box along its object's axes.
class BoxCollider : public Collider {
public:
    Vector3 Size() const { return size; }
    void SetSize(Vector3 value);
    Solid WorldSolid() const override;

private:
    Vector3 size{1, 1, 1};

    AUTHORED_FIELDS(BoxCollider, Collider, size);
};

/// A ball. It grows with the largest of its scales.
class SphereCollider : public Collider {
public:
    float Radius() const { return radius; }
    void SetRadius(float value);
    Solid WorldSolid() const override;

private:
    float radius = 0.5f;

    AUTHORED_FIELDS(SphereCollider, Collider, radius);
};

}  // namespace Engine
