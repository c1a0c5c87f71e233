#pragma once

#include "engine/physics/2d/physics_2d.h"
#include "engine/physics/2d/shape_2d.h"
#include "engine/physics/physics_world.h"

class b2Contact;
class b2Shape;
class b2World;
struct b2AABB;

namespace Engine {

/// An active collider as the solver has it.
struct Proxy2D {
    bool IsDynamic() const { return rigidbody && !rigidbody->IsKinematic(); }
    /// Whether the point lies in an area of which the solver has only the rim.
    bool HollowContains(Vector2 point) const;

    Collider2D* collider = nullptr;
    Rigidbody2D* rigidbody = nullptr;
    /// The rigidbody's, or else a static one of the proxy's own.
    b2Body* body = nullptr;
    Fixtures2D fixtures;
    bool isHeard = false;
    /// The scene's revision when `isHeard` was found; a new body finds it anew.
    std::uint64_t heardRevision = std::numeric_limits<std::uint64_t>::max();

    // What the fixtures were made from.
    glm::mat3x2 shapeToBody{};
    unsigned revision = 0;
    unsigned settingsRevision = 0;
    int layer = 0;
};

/// One convex piece of a collider: a circle, a polygon or a single edge.
struct Piece2D {
    Proxy2D* proxy = nullptr;
    const b2Shape* shape = nullptr;
    int child = 0;
};

/// A collider that another one overlaps, and where.
struct Overlap2D {
    Proxy2D* proxy = nullptr;
    Vector2 point{};
    Vector2 normal{};  ///< From this collider towards the one asked about.
};

/// The 2D solver's world, kept in step with the scene. Game code goes through the components and `Physics2D`.
class World2D final : public PhysicsWorld {
public:
    World2D();
    ~World2D() override;

    void Add(Collider2D& collider);
    void Remove(Collider2D& collider);
    b2Body* Add(Rigidbody2D& rigidbody);
    void Remove(Rigidbody2D& rigidbody);

    /// The pieces whose bounds reach into the box.
    std::vector<Piece2D> PiecesNear(const b2AABB& box) const;
    /// The colliders that `PiecesNear` misses because the point is deep inside them.
    std::vector<Proxy2D*> HollowsAround(Vector2 point) const;
    /// Each collider once, of those that are `wanted`.
    std::vector<Overlap2D> Overlaps(const Collider2D& collider,
                                    const std::function<bool(const Proxy2D&)>& wanted) const;

private:
    class SolverHooks;

    void Synchronize() override;
    void Simulate(float seconds) override;
    void Tell(const Touch& touch, TouchPhase phase) override;

    void Synchronize(Proxy2D& proxy);
    void PlaceStatic(Proxy2D& proxy);
    void Reshape(Proxy2D& proxy);
    void Rebuild(Proxy2D& proxy);
    void DestroyFixtures(Proxy2D& proxy);
    void Detach(Proxy2D& proxy);
    void WakeAround(const Proxy2D& proxy);
    void RescueBuried(const Proxy2D& proxy);
    void RecordContact(b2Contact& contact);
    void RecordUnsolved(const Proxy2D& proxy);

    std::unique_ptr<SolverHooks> hooks;
    std::unique_ptr<b2World> solver;
    std::map<uint64_t, Proxy2D> proxies;  ///< By serial.
    std::vector<Proxy2D*> hollows;
    std::vector<Rigidbody2D*> rigidbodies;
    /// Whether a dynamic body slept when the colliders were last brought into step, which a shape that moves has to
    /// look around for.
    bool isAnyAsleep = false;
};

}  // namespace Engine
