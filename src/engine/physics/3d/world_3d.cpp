/*
 * Keeps a proxy for each active 3D collider and runs the physics step over them. `Synchronize`
 * takes the shapes from the colliders; `Simulate` looks up their bodies and listeners, lets the
 * solver move the dynamic bodies, and tests triggers for overlap. Contacts and overlaps both go to
 * `Record`, and `Tell` hands a touch on for delivery.
 */
#include "engine/physics/3d/world_3d.h"

#include "engine/physics/3d/solver_3d.h"
#include "engine/physics/touch_delivery.h"
#include "engine/scene/scene.h"

namespace Engine {
namespace {

using Delivery = TouchDelivery<IPhysicsListener, Collider, Contact>;

}  // namespace

World3D::World3D()
    : solver(std::make_unique<Solver3D>(Settings().gravity,
                                        [this](const Collider& a, const Collider& b) { return MayMeet(a, b); })) {}

World3D::~World3D() = default;

void World3D::Add(Collider& collider) {
    Enter(collider);
    proxies.emplace_back().collider = &collider;
}

void World3D::Remove(Collider& collider) {
    // Erasing keeps the others in order of activation.
    std::erase_if(proxies, [&](const Proxy3D& proxy) { return proxy.collider == &collider; });
    Leave(collider);
}

void World3D::Add(Rigidbody& rigidbody) {
    rigidbodies.push_back(&rigidbody);
}

void World3D::Remove(Rigidbody& rigidbody) {
    std::erase(rigidbodies, &rigidbody);
}

void World3D::Synchronize() {
    for (Proxy3D& proxy : proxies) {
        proxy.solid = proxy.collider->WorldSolid();
        proxy.boundingRadius = proxy.solid.BoundingRadius();
    }
}

void World3D::Simulate(float seconds) {
    const std::uint64_t sceneRevision = Slot<Scene>().Revision();
    for (Proxy3D& proxy : proxies) {
        Rigidbody* rigidbody = proxy.collider->AttachedBody();
        // Whether anyone listens changes only with the components, which the scene's revision follows, and the body.
        if (proxy.heardRevision != sceneRevision || rigidbody != proxy.rigidbody) {
            proxy.isHeard = Delivery::IsHeard(*proxy.collider, rigidbody);
            proxy.heardRevision = sceneRevision;
        }
        proxy.rigidbody = rigidbody;
    }
    // The solver reads the bodies set above, and the overlaps need the solids as they stand after
    // the move, so the order matters.
    MoveBodies(seconds);
    RecordOverlaps();
}

void World3D::MoveBodies(float seconds) {
    std::vector<Rigidbody*> dynamic = rigidbodies;
    std::erase_if(dynamic, [](const Rigidbody* body) { return body->IsKinematic(); });
    if (dynamic.empty()) return;
    for (Touch& touch : solver->Step(dynamic, proxies, seconds)) Record(std::move(touch));
    // The solver has moved transforms, so the solids are taken again.
    Synchronize();
}

void World3D::RecordOverlaps() {
    for (const Proxy3D& trigger : proxies) {
        if (!trigger.collider->IsTrigger()) continue;
        for (const Proxy3D& other : proxies) {
            // Two triggers come up twice, once each way round, and count when `trigger` lies
            // earlier in the vector: with triggers at 0 and 2, (0, 2) is tested and (2, 0)
            // skipped. A trigger against itself is skipped too.
            const bool isOthersTurn = &other <= &trigger && other.collider->IsTrigger();
            const bool sameBody = trigger.rigidbody && trigger.rigidbody == other.rigidbody;
            // Parts of one body do not report each other, and a pair that nobody listens to is
            // spared the test.
            if (isOthersTurn || sameBody || !(trigger.isHeard || other.isHeard)) continue;
            if (glm::distance(trigger.solid.centre, other.solid.centre) > trigger.boundingRadius + other.boundingRadius)
                continue;
            if (MayMeet(*trigger.collider, *other.collider) && solver->Overlap(trigger.solid, other.solid)) {
                Record({.own = trigger.collider, .other = other.collider, .isOverlap = true, .points = {}});
            }
        }
    }
}

void World3D::Tell(const Touch& touch, TouchPhase phase) {
    Delivery::Tell(touch, phase);
}

}  // namespace Engine
