/*
 * Runs the 3D physics library one step at a time and answers whether two solids overlap. `Step`
 * turns each body with its solid colliders, and each remaining solid collider, into an `Actor`,
 * puts them into the library's world, steps it, reads the contacts and takes them out again.
 * `Launch` carries velocities and gathered forces into an actor, and `Land` brings pose and
 * velocities back. `Overlap` settles clear cases from the gap between two solids and leaves close
 * ones to the library.
 */
#include "engine/physics/3d/solver_3d.h"

#include <btBulletDynamicsCommon.h>

#include <deque>
#include <limits>
#include <numbers>

namespace Engine {
namespace {

constexpr float minHalfSize = 1e-4f;
// The library takes a mass of 0 for a body that does not move, so a `Rigidbody` is kept above it.
constexpr float minMass = 1e-4f;
/// The library's pools grow on demand; its default sizes are meant for thousands of bodies.
constexpr int poolSize = 64;
/// The library's pair tests round a box's edges and corners by its margin, at most its default, which takes up to
/// margin * (sqrt(3) - 1) off a corner; they are good to a tenth of a millimetre besides.
constexpr float boxRounding = CONVEX_DISTANCE_MARGIN * (std::numbers::sqrt3_v<float> - 1);
constexpr float pairTestError = 1e-3f;

btVector3 ToSolver(Vector3 vector) {
    return {vector.x, vector.y, vector.z};
}

Vector3 FromSolver(const btVector3& vector) {
    return {vector.x(), vector.y(), vector.z()};
}

btTransform SolverPose(Vector3 position, Quaternion rotation) {
    // The library's quaternion takes w last, whereas `Quaternion` is built with w first.
    return btTransform(btQuaternion(rotation.x, rotation.y, rotation.z, rotation.w), ToSolver(position));
}

std::unique_ptr<btCollisionShape> MakeShape(const Solid& solid) {
    const Vector3 halfSize = glm::max(solid.halfSize, minHalfSize);
    if (solid.isBall) return std::make_unique<btSphereShape>(halfSize.x);
    return std::make_unique<btBoxShape>(ToSolver(halfSize));
}

// A factor of 1 for a free axis and 0 for a frozen one: freezing y alone yields (1, 0, 1).
btVector3 FreeAxes(bool frozenX, bool frozenY, bool frozenZ) {
    return ToSolver(Vector3(!frozenX, !frozenY, !frozenZ));
}

btDefaultCollisionConstructionInfo SmallPools() {
    btDefaultCollisionConstructionInfo info;
    info.m_defaultMaxPersistentManifoldPoolSize = poolSize;
    info.m_defaultMaxCollisionAlgorithmPoolSize = poolSize;
    return info;
}

// Applies the same floor as `MakeShape`, so the gap and the library judge the same solid.
Solid AsSolver(const Solid& solid) {
    return {solid.centre, solid.rotation, glm::max(solid.halfSize, minHalfSize), solid.isBall};
}

/// The largest gap between the two along the boxes' axes and their edges' cross products, or the first beyond
/// `enough`: below zero, the least overlap along any of them, which is how deep the boxes go into each other.
float BoxGap(const Solid& a, const Solid& b, float enough) {
    const glm::mat3 axesA = glm::mat3_cast(a.rotation), axesB = glm::mat3_cast(b.rotation);
    const Vector3 between = b.centre - a.centre;
    // `axis` must have length 1. Half sizes of 1 along it with centres 3 apart give 3 - 2 = 1;
    // centres 1.5 apart give -0.5.
    const auto gapAlong = [&](Vector3 axis) {
        float reach = 0;
        for (int i = 0; i < 3; ++i) {
            reach +=
                a.halfSize[i] * std::abs(glm::dot(axesA[i], axis)) + b.halfSize[i] * std::abs(glm::dot(axesB[i], axis));
        }
        return std::abs(glm::dot(between, axis)) - reach;
    };
    // Faces part most boxes that are apart.
    float gap = -std::numeric_limits<float>::infinity();
    for (const glm::mat3* axes : {&axesA, &axesB}) {
        for (int i = 0; i < 3; ++i) {
            gap = std::max(gap, gapAlong((*axes)[i]));
            if (gap > enough) return gap;
        }
    }
    // Boxes that cross edge to edge can be apart though no face axis parts them.
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 3; ++j) {
            const Vector3 edges = glm::cross(axesA[i], axesB[j]);
            const float length = glm::length(edges);
            if (length == 0) continue;  // Parallel edges: their faces' axes decide.
            // Edges that are not at right angles have a shorter cross product, which would shrink
            // the gap.
            gap = std::max(gap, gapAlong(edges / length));
            if (gap > enough) return gap;
        }
    }
    return gap;
}

/// The distance between the two, or below zero a depth that they reach into each other at least; between boxes, any
/// gap found beyond `enough`.
float Gap(const Solid& a, const Solid& b, float enough) {
    if (!a.isBall && !b.isBall) return BoxGap(a, b, enough);
    if (!a.isBall) return Gap(b, a, enough);
    // A centre inside `b` is its own closest point, so the result stops at minus the radius
    // however deep it lies. Radius 0.5 with the centre 2 from a box gives 1.5.
    return glm::distance(a.centre, b.ClosestPoint(a.centre)) - a.halfSize.x;
}

struct OverlapResult : btCollisionWorld::ContactResultCallback {
    btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper*, int, int,
                             const btCollisionObjectWrapper*, int, int) override {
        // The library also reports points that are still a little apart, so only a distance of 0
        // or less counts.
        touches |= point.getDistance() <= 0;
        return 0;
    }

    bool touches = false;
};

}  // namespace

/// A dynamic body with its solid colliders, or one solid collider that the solver does not move.
struct Solver3D::Actor {
    Actor(Rigidbody* rigidbody, std::vector<const Proxy3D*> solids) : rigidbody(rigidbody), parts(std::move(solids)) {
        // The library turns a body about its origin, so the origin is put at the centre of mass
        // and each shape is placed relative to it.
        const btTransform pose = SolverPose(CentreOfMass(), Rotation());
        for (const Proxy3D* part : parts) {
            shapes.push_back(MakeShape(part->solid));
            compound.addChildShape(pose.inverseTimes(SolverPose(part->solid.centre, part->solid.rotation)),
                                   shapes.back().get());
        }
        const float mass = rigidbody ? std::max(rigidbody->Mass(), minMass) : 0;
        btVector3 inertia(mass, mass, mass);
        if (!parts.empty()) compound.calculateLocalInertia(mass, inertia);

        // A body without solid colliders still has to fall and fly, so it gets a tiny ball, which
        // the pair filter lets meet nothing.
        btCollisionShape* shape = parts.empty() ? static_cast<btCollisionShape*>(&nothing) : &compound;
        btRigidBody::btRigidBodyConstructionInfo info(mass, nullptr, shape, inertia);
        info.m_startWorldTransform = pose;
        // The first part's material speaks for the whole body. Square roots make the product a
        // geometric mean: frictions 0.4 and 0.9 combine to 0.6. Negative values count as 0.
        if (!parts.empty()) {
            // The library multiplies the two sides' values.
            info.m_friction = std::sqrt(std::max(parts[0]->collider->GetPhysicsMaterial().friction, 0.0f));
            info.m_restitution = std::sqrt(std::max(parts[0]->collider->GetPhysicsMaterial().bounciness, 0.0f));
        }
        body = std::make_unique<btRigidBody>(info);
        // The pair filter and the contacts find the actor through this pointer, so an actor must
        // not move in memory once built.
        body->setUserPointer(this);
    }

    static const Actor& Of(const void* object) {
        return *static_cast<const Actor*>(static_cast<const btCollisionObject*>(object)->getUserPointer());
    }

    // The plain mean of the parts' centres, whatever their sizes: parts at x = 0 and x = 2 give 1.
    Vector3 CentreOfMass() const {
        if (parts.empty()) return rigidbody->GetTransform()->Position();
        Vector3 sum(0);
        for (const Proxy3D* part : parts) sum += part->solid.centre;
        return sum / float(parts.size());
    }

    Quaternion Rotation() const { return rigidbody ? rigidbody->GetTransform()->Rotation() : parts[0]->solid.rotation; }
    // An index of -1 becomes huge as `size_t` and falls to the last part. There must be one, which
    // the pair filter ensures by refusing actors without parts.
    Collider* Part(int child) const { return parts[std::min(size_t(child), parts.size() - 1)]->collider; }

    Rigidbody* rigidbody;
    std::vector<const Proxy3D*> parts;
    std::vector<std::unique_ptr<btCollisionShape>> shapes;
    btCompoundShape compound{false};
    btSphereShape nothing{minHalfSize};
    // Declared after the shapes it points to, so that it is destroyed before them.
    std::unique_ptr<btRigidBody> body;
    // The velocity before any contact changed it; 0 for an actor that the solver does not move.
    Vector3 startVelocity{};
};

struct Solver3D::Library : btOverlapFilterCallback {
    explicit Library(PairTest mayMeet) : mayMeet(std::move(mayMeet)) {
        broadphase.getOverlappingPairCache()->setOverlapFilterCallback(this);
    }

    bool needBroadphaseCollision(btBroadphaseProxy* first, btBroadphaseProxy* second) const override {
        const Actor& a = Actor::Of(first->m_clientObject);
        const Actor& b = Actor::Of(second->m_clientObject);
        if (!a.rigidbody && !b.rigidbody) return false;
        return std::ranges::any_of(a.parts, [&](const Proxy3D* own) {
            return std::ranges::any_of(b.parts,
                                       [&](const Proxy3D* other) { return mayMeet(*own->collider, *other->collider); });
        });
    }

    PairTest mayMeet;
    btDefaultCollisionConfiguration configuration{SmallPools()};
    btCollisionDispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver constraints;
    // Holds pointers to the members above, so it comes last, to be built after them and destroyed
    // before them.
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &constraints, &configuration};
};

Solver3D::Solver3D(Vector3 gravity, PairTest mayMeet)
    : gravity(gravity), library(std::make_unique<Library>(std::move(mayMeet))) {
    // `Launch` adds gravity itself; set here as well, it would act twice.
    library->world.setGravity(btVector3(0, 0, 0));
}

Solver3D::~Solver3D() = default;

bool Solver3D::Overlap(const Solid& a, const Solid& b) {
    const Solid solverA = AsSolver(a), solverB = AsSolver(b);
    // With the library's margin of 0.04, two boxes round by about 0.059: a gap of 0.01 is apart,
    // -0.1 overlaps, and -0.03 goes to the library. For two balls the doubtful band is just 0.001
    // to either side.
    const float gap = Gap(solverA, solverB, pairTestError);
    if (gap > pairTestError) return false;
    const float rounding = (solverA.isBall ? 0 : boxRounding) + (solverB.isBall ? 0 : boxRounding);
    if (gap < -rounding - pairTestError) return true;
    return LibraryOverlap(solverA, solverB);
}

bool Solver3D::LibraryOverlap(const Solid& a, const Solid& b) {
    const std::unique_ptr<btCollisionShape> shapeA = MakeShape(a), shapeB = MakeShape(b);
    btCollisionObject objectA, objectB;
    objectA.setCollisionShape(shapeA.get());
    objectB.setCollisionShape(shapeB.get());
    objectA.setWorldTransform(SolverPose(a.centre, a.rotation));
    objectB.setWorldTransform(SolverPose(b.centre, b.rotation));
    OverlapResult result;
    library->world.contactPairTest(&objectA, &objectB, result);
    return result.touches;
}

std::vector<Touch> Solver3D::Step(std::span<Rigidbody* const> bodies, std::span<const Proxy3D> proxies, float seconds) {
    // A deque leaves its elements in place as it grows, which the library's pointers to the actors
    // and their shapes need.
    std::deque<Actor> actors;
    for (Rigidbody* rigidbody : bodies) {
        std::vector<const Proxy3D*> parts;
        for (const Proxy3D& proxy : proxies) {
            if (proxy.rigidbody == rigidbody && !proxy.collider->IsTrigger()) parts.push_back(&proxy);
        }
        Launch(actors.emplace_back(rigidbody, std::move(parts)), seconds);
    }
    for (const Proxy3D& proxy : proxies) {
        if (!proxy.IsDynamic() && !proxy.collider->IsTrigger()) actors.emplace_back(nullptr, std::vector{&proxy});
    }

    for (const Actor& actor : actors) library->world.addRigidBody(actor.body.get());
    // With 0 substeps the library advances once by exactly `seconds`, rather than in fixed slices
    // of its own.
    library->world.stepSimulation(seconds, 0);
    // Read before the bodies leave, since their removal frees the contact data.
    std::vector<Touch> contacts = Contacts();
    for (const Actor& actor : actors) library->world.removeRigidBody(actor.body.get());
    for (const Actor& actor : actors) {
        if (actor.rigidbody) Land(actor);
    }
    return contacts;
}

// Forces are integrated here, so that the limit on spin already holds in the step of a hard twist.
void Solver3D::Launch(Actor& actor, float seconds) {
    Rigidbody& source = *actor.rigidbody;
    btRigidBody& body = *actor.body;
    const BodyConstraints& frozen = source.constraints;
    body.setLinearFactor(FreeAxes(frozen.positionX, frozen.positionY, frozen.positionZ));
    body.setAngularFactor(FreeAxes(frozen.rotationX, frozen.rotationY, frozen.rotationZ));

    // Taking the force resets it, so it acts for one step.
    const Vector3 acceleration =
        std::exchange(source.force, {}) * body.getInvMass() + (source.useGravity ? gravity : Vector3(0));
    const Vector3 twist = FromSolver(body.getInvInertiaTensorWorld() * ToSolver(std::exchange(source.torque, {})));
    // Dividing by the drag slows without reversing: velocity 10 with drag 100 over 0.02 s gives 10
    // / 3, where subtracting would give -10.
    const Vector3 velocity = (source.velocity + acceleration * seconds) / (1 + source.linearDrag * seconds);
    const Vector3 spin = (source.angularVelocity + twist * seconds) / (1 + source.angularDrag * seconds);
    body.setLinearVelocity(ToSolver(velocity) * body.getLinearFactor());
    body.setAngularVelocity(ToSolver(ClampLength(spin, source.maxAngularVelocity)) * body.getAngularFactor());
    actor.startVelocity = FromSolver(body.getLinearVelocity());
}

void Solver3D::Land(const Actor& actor) {
    Rigidbody& target = *actor.rigidbody;
    Transform& transform = *target.GetTransform();
    // The object's offset from the centre of mass, in its own axes, taken before the transform is
    // written. Without any turn, an object at x = 0 with its centre at 1 has offset -1, so a pose
    // that ends at 1.5 puts it at 0.5.
    const Vector3 fromCentre = glm::conjugate(transform.Rotation()) * (transform.Position() - actor.CentreOfMass());
    const btTransform& pose = actor.body->getWorldTransform();
    const btQuaternion turned = pose.getRotation();
    transform.SetPosition(FromSolver(pose * ToSolver(fromCentre)));
    transform.SetRotation(Quaternion(turned.w(), turned.x(), turned.y(), turned.z()));
    target.velocity = FromSolver(actor.body->getLinearVelocity());
    target.angularVelocity = FromSolver(actor.body->getAngularVelocity());
}

std::vector<Touch> Solver3D::Contacts() const {
    std::vector<Touch> contacts;
    for (int i = 0; i < library->dispatcher.getNumManifolds(); ++i) {
        const btPersistentManifold& manifold = *library->dispatcher.getManifoldByIndexInternal(i);
        // The library keeps manifolds for pairs that are merely near, and those may have no
        // points.
        if (manifold.getNumContacts() == 0) continue;
        const Actor& a = Actor::Of(manifold.getBody0());
        const Actor& b = Actor::Of(manifold.getBody1());
        const btManifoldPoint& first = manifold.getContactPoint(0);
        // One touch a manifold, named after the parts at its first point. The velocity is that of
        // `b` relative to `a` before the contact, and the normal points from `b` towards `a`.
        Touch& touch = contacts.emplace_back(Touch{a.Part(first.m_index0),
                                                   b.Part(first.m_index1),
                                                   false,
                                                   b.startVelocity - a.startVelocity,
                                                   FromSolver(first.m_normalWorldOnB),
                                                   {}});
        for (int point = 0; point < manifold.getNumContacts(); ++point) {
            touch.points.push_back(FromSolver(manifold.getContactPoint(point).getPositionWorldOnB()));
        }
    }
    return contacts;
}

}  // namespace Engine
