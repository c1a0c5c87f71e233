#pragma once

#include "engine/engine.h"

namespace Engine {

class Collider;
class Collider2D;
class Rigidbody;
class Rigidbody2D;

/// The behaviours that hear a collider, on its object and its body's, as they were when the scene was at `revision`
/// and the body was `body`. Kept by the collider for the world that delivers its touches.
template <class Listener>
struct HeardBy {
    struct Ear {
        Ref<Component> receiver;
        Listener* listener;
    };

    std::uint64_t revision = std::numeric_limits<std::uint64_t>::max();
    const Component* body = nullptr;
    std::vector<Ear> ears;
};

/// A touch between two solid colliders, as one of them sees it.
template <class ColliderType, class BodyType, class Vector>
struct BasicContact {
    Ref<ColliderType> collider;  ///< The other side.
    Ref<BodyType> body;          ///< The other side's body, if it has one.
    Ref<ColliderType> ownCollider;
    Vector relativeVelocity{};   ///< The other's velocity less our own, before the solver changed either.
    Vector normal{};             ///< From the other towards us.
    std::vector<Vector> points;  ///< In the world; never empty. At the end of a contact, the last ones known.
};

using Contact = BasicContact<Collider, Rigidbody, Vector3>;
using Contact2D = BasicContact<Collider2D, Rigidbody2D, Vector2>;

/// Implemented by a behaviour on a 3D collider's object, or on its body's, to hear of what it meets.
class IPhysicsListener {
public:
    virtual ~IPhysicsListener() = default;

    virtual void OnOverlapBegin(Collider& /*other*/) {}
    virtual void OnOverlapStay(Collider& /*other*/) {}
    virtual void OnOverlapEnd(Collider& /*other*/) {}
    virtual void OnContactBegin(const Contact&) {}
    virtual void OnContactStay(const Contact&) {}
    virtual void OnContactEnd(const Contact&) {}
};

/// Implemented by a behaviour on a 2D collider's object, or on its body's, to hear of what it meets.
class IPhysicsListener2D {
public:
    virtual ~IPhysicsListener2D() = default;

    virtual void OnOverlapBegin(Collider2D& /*other*/) {}
    virtual void OnOverlapStay(Collider2D& /*other*/) {}
    virtual void OnOverlapEnd(Collider2D& /*other*/) {}
    virtual void OnContactBegin(const Contact2D&) {}
    virtual void OnContactStay(const Contact2D&) {}
    virtual void OnContactEnd(const Contact2D&) {}
};

}  // namespace Engine
