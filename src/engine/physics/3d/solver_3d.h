#pragma once

#include "engine/physics/3d/world_3d.h"

namespace Engine {

/// Wraps the 3D library. It keeps nothing between steps: dynamic 3D bodies are few and short-lived, so each step
/// builds its own small world from the scene, and nothing can fall out of step with it.
class Solver3D {
public:
    using PairTest = std::function<bool(const Collider&, const Collider&)>;

    Solver3D(Vector3 gravity, PairTest mayMeet);
    ~Solver3D();

    bool Overlap(const Solid& a, const Solid& b);
    /// Moves the bodies among the solid colliders, and returns the contacts that they made.
    std::vector<Touch> Step(std::span<Rigidbody* const> bodies, std::span<const Proxy3D> proxies, float seconds);

private:
    struct Actor;
    struct Library;

    void Launch(Actor& actor, float seconds);
    void Land(const Actor& actor);
    std::vector<Touch> Contacts() const;

    Vector3 gravity;
    std::unique_ptr<Library> library;
};

}  // namespace Engine
