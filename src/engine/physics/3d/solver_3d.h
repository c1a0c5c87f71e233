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

    /// Leaves to the library only the pairs that its rounding or its error could decide: telling solids that are well
    /// apart or deep in each other from their shapes spares it a penetration search that a yes or no does not need.
    bool Overlap(const Solid& a, const Solid& b);
    /// The library's own answer.
    bool LibraryOverlap(const Solid& a, const Solid& b);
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
