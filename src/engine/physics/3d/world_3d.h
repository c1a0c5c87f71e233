#pragma once

#include "engine/physics/3d/physics.h"
#include "engine/physics/physics_world.h"

namespace Engine {

class Solver3D;

/// An active collider as it stood at the last refresh.
struct Proxy3D {
    bool IsDynamic() const { return rigidbody && !rigidbody->IsKinematic(); }

    Collider* collider = nullptr;
    Rigidbody* rigidbody = nullptr;
    Solid solid;
    float boundingRadius = 0;
    bool isHeard = false;
    /// The scene's revision when `isHeard` was found; a new proxy finds it anew.
    std::uint64_t heardRevision = std::numeric_limits<std::uint64_t>::max();
};

/// The active 3D colliders and bodies. Game code goes through the components and `Physics`.
class World3D final : public PhysicsWorld {
public:
    World3D();
    ~World3D() override;

    void Add(Collider& collider);
    void Remove(Collider& collider);
    void Add(Rigidbody& rigidbody);
    void Remove(Rigidbody& rigidbody);

    /// In order of activation.
    const std::vector<Proxy3D>& Proxies() const { return proxies; }

private:
    void Synchronize() override;
    void Simulate(float seconds) override;
    void Tell(const Touch& touch, TouchPhase phase) override;

    void MoveBodies(float seconds);
    void RecordOverlaps();

    std::unique_ptr<Solver3D> solver;
    std::vector<Proxy3D> proxies;
    std::vector<Rigidbody*> rigidbodies;
};

}  // namespace Engine
