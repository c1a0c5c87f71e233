/*
 * Keeps a Box2D world in step with the scene's colliders and rigidbodies, and records what touches
 * what. Adding a collider only makes an entry; Synchronize later gives it a body and makes, refits
 * or replaces its fixtures. Simulate steps the solver, frees balls buried in hollow ground, moves
 * the transforms and records touches, both the solver's contacts and pairs that the solver leaves
 * out. Fixtures carry the address of their proxy, which holds because std::map leaves its nodes in
 * place, so the fixtures have to go before the entry does.
 */
#include "engine/physics/2d/world_2d.h"

#include <box2d/b2_distance.h>
#include <box2d/box2d.h>

#include <ranges>

#include "engine/physics/2d/solver_math_2d.h"
#include "engine/physics/touch_delivery.h"
#include "engine/scene/scene.h"

namespace Engine {
namespace {

using Delivery = TouchDelivery<IPhysicsListener2D, Collider2D, Contact2D>;

constexpr int velocityIterations = 8;
constexpr int positionIterations = 3;
/// A collider that has shifted less than this on its body has not moved: it is rounding.
constexpr float placementTolerance = 1e-3f;

Proxy2D& ProxyOf(b2Fixture* fixture) {
    return *reinterpret_cast<Proxy2D*>(fixture->GetUserData().pointer);
}

glm::mat3x2 ShapeToBody(const Proxy2D& proxy) {
    const glm::mat3x2 world = proxy.collider->ShapeToWorld();
    const b2Transform& pose = proxy.body->GetTransform();
    // The first two columns are directions and are only turned back; the third is a place and is
    // shifted too. With the body at (10, 0) turned by 90 degrees, a collider origin at (10, 2)
    // becomes (2, 0).
    return {FromSolver(b2MulT(pose.q, ToSolver(world[0]))), FromSolver(b2MulT(pose.q, ToSolver(world[1]))),
            FromSolver(b2MulT(pose, ToSolver(world[2])))};
}

bool IsSamePlacement(const glm::mat3x2& a, const glm::mat3x2& b) {
    // All three columns count together: a shift of 0.0005 gives 2.5e-7, below the limit of 1e-6,
    // while one of 0.002 gives 4e-6 and is a move.
    return SqrLength(a[0] - b[0]) + SqrLength(a[1] - b[1]) + SqrLength(a[2] - b[2]) <
           placementTolerance * placementTolerance;
}

template <class Visit>
void ForEachPiece(const Proxy2D& proxy, const Visit& visit) {
    for (const b2Fixture* fixture : proxy.fixtures.pieces) {
        const b2Shape* shape = fixture->GetShape();
        for (int child = 0; child < shape->GetChildCount(); ++child) visit(*shape, child);
    }
}

/// The box around all pieces; a point at the body when there are none.
b2AABB BoundsOf(const Proxy2D& proxy) {
    std::optional<b2AABB> bounds;
    for (const b2Fixture* fixture : proxy.fixtures.pieces) {
        for (int child = 0; child < fixture->GetShape()->GetChildCount(); ++child) {
            if (!bounds) bounds = fixture->GetAABB(child);
            bounds->Combine(fixture->GetAABB(child));
        }
    }
    return bounds.value_or(b2AABB{proxy.body->GetPosition(), proxy.body->GetPosition()});
}

// The result is in world space. For a circle vertex 0 is the centre, which RescueBuried relies on;
// for a polygon or an edge it is a corner.
Vector2 AnyPointOf(const Proxy2D& proxy, const b2Shape& shape, int child) {
    b2DistanceProxy corners;
    corners.Set(&shape, child);
    return FromSolver(proxy.body->GetWorldPoint(corners.GetVertex(0)));
}

std::optional<Overlap2D> TestOverlap(const Proxy2D& own, const b2Shape& shape, int child, const Piece2D& other) {
    b2DistanceInput input;
    input.proxyA.Set(&shape, child);
    input.proxyB.Set(other.shape, other.child);
    input.transformA = own.body->GetTransform();
    input.transformB = other.proxy->body->GetTransform();
    input.useRadii = false;
    b2SimplexCache cache{};
    b2DistanceOutput output;
    b2Distance(&output, &cache, &input);
    // The distance is between the bare cores, so the radii are added here. Two circles of radius
    // 0.5 whose centres are 0.9 apart overlap, as 0.9 is not above 1; the point then lies 0.5 from
    // the other's centre, towards this one.
    if (output.distance > shape.m_radius + other.shape->m_radius) return std::nullopt;
    const Vector2 normal = Normalized(FromSolver(output.pointA - output.pointB));
    return Overlap2D{other.proxy, FromSolver(output.pointB) + normal * other.shape->m_radius, normal};
}

Vector2 VelocityOf(const Proxy2D& proxy) {
    return proxy.rigidbody ? proxy.rigidbody->TouchVelocity() : FromSolver(proxy.body->GetLinearVelocity());
}

Touch MakeTouch(const Proxy2D& own, const Proxy2D& other, Vector2 normal, std::vector<Vector3> points) {
    const Vector2 relativeVelocity = VelocityOf(other) - VelocityOf(own);
    const bool isOverlap = own.collider->IsTrigger() || other.collider->IsTrigger();
    return {own.collider, other.collider, isOverlap, ToVector3(relativeVelocity), ToVector3(normal), std::move(points)};
}

}  // namespace

bool Proxy2D::HollowContains(Vector2 point) const {
    return fixtures.hollow.Contains(FromSolver(body->GetLocalPoint(ToSolver(point))));
}

/// What the solver calls during a step.
class World2D::SolverHooks final : public b2ContactFilter, public b2ContactListener {
public:
    explicit SolverHooks(World2D& world) : world(world) {}

    bool ShouldCollide(b2Fixture* a, b2Fixture* b) override {
        // Sensor pairs are refused, as RecordUnsolved tests those. The solver asks when it pairs
        // two fixtures, not at each step, so a changed layer takes effect through new fixtures.
        return !a->IsSensor() && !b->IsSensor() && world.MayMeet(*ProxyOf(a).collider, *ProxyOf(b).collider);
    }

    // This runs before the solver answers the touch, so the velocities are still those of the
    // approach, and a touch that is over by the end of the step is recorded too.
    void PreSolve(b2Contact* contact, const b2Manifold*) override { world.RecordContact(*contact); }

private:
    World2D& world;
};

// The solver keeps bare pointers to the hooks. The class declares them before it, so they are made
// first and destroyed last.
World2D::World2D()
    : hooks(std::make_unique<SolverHooks>(*this)), solver(std::make_unique<b2World>(ToSolver(Settings().gravity2D))) {
    solver->SetContactFilter(hooks.get());
    solver->SetContactListener(hooks.get());
}

World2D::~World2D() = default;

void World2D::Add(Collider2D& collider) {
    Enter(collider);
    proxies[collider.Serial()].collider = &collider;
}

void World2D::Remove(Collider2D& collider) {
    const auto found = proxies.find(collider.Serial());
    if (found == proxies.end()) return;
    // The fixtures point at the entry, so they go before it is erased.
    Detach(found->second);
    proxies.erase(found);
    Leave(collider);
}

b2Body* World2D::Add(Rigidbody2D& rigidbody) {
    rigidbodies.push_back(&rigidbody);
    NoteChange();
    const b2BodyDef definition;
    return solver->CreateBody(&definition);
}

void World2D::Remove(Rigidbody2D& rigidbody) {
    for (auto& [serial, proxy] : proxies) {
        // Destroying the body would take its fixtures with it while proxies still point at them. A
        // detached collider keeps its entry and gets another body at the next Synchronize.
        if (proxy.rigidbody == &rigidbody) Detach(proxy);
    }
    solver->DestroyBody(rigidbody.body);
    std::erase(rigidbodies, &rigidbody);
    NoteChange();
}

void World2D::Synchronize() {
    // Bodies come first, since shapes are measured against their poses: with a stale pose, a
    // collider that moved along with its body would seem to have shifted on it.
    for (Rigidbody2D* rigidbody : rigidbodies) rigidbody->FollowTransform();
    // Nothing falls asleep until the next step.
    isAnyAsleep = std::ranges::any_of(
        rigidbodies, [](const Rigidbody2D* rigidbody) { return !rigidbody->IsKinematic() && rigidbody->IsSleeping(); });
    for (auto& [serial, proxy] : proxies) Synchronize(proxy);
}

void World2D::Synchronize(Proxy2D& proxy) {
    Rigidbody2D* rigidbody = proxy.collider->AttachedBody();
    // In the middle of an activation the body's turn may not have come yet.
    if (rigidbody && !rigidbody->body) rigidbody = nullptr;
    if (!proxy.body || rigidbody != proxy.rigidbody) {
        Detach(proxy);
        const b2BodyDef staticBody;
        proxy.rigidbody = rigidbody;
        proxy.body = rigidbody ? rigidbody->body : solver->CreateBody(&staticBody);
    }
    if (!rigidbody) PlaceStatic(proxy);
    // Whether anyone listens changes only with the components, which the scene's revision follows.
    if (const std::uint64_t sceneRevision = Slot<Scene>().Revision(); proxy.heardRevision != sceneRevision) {
        proxy.isHeard = Delivery::IsHeard(*proxy.collider, rigidbody);
        proxy.heardRevision = sceneRevision;
    }
    // Friction, the sensor flag and the filter's answer are taken in when fixtures are made, so
    // such changes need new ones. A new shape or a shift on the body may get by with a refit.
    if (proxy.settingsRevision != proxy.collider->SettingsRevision() || proxy.layer != proxy.collider->Layer()) {
        Rebuild(proxy);
    } else if (proxy.revision != proxy.collider->Revision() ||
               !IsSamePlacement(proxy.shapeToBody, ShapeToBody(proxy))) {
        Reshape(proxy);
    }
}

void World2D::PlaceStatic(Proxy2D& proxy) {
    const Transform& transform = *proxy.collider->GetTransform();
    const b2Vec2 position = ToSolver(Vector2(transform.Position()));
    const float angle = PlaneAngle(transform.Rotation());
    // Exact equality is enough, as an unmoved transform gives the same floats again. A NaN
    // position equals nothing, but IsValid turns it away and the body stays put.
    if ((position == proxy.body->GetPosition() && angle == proxy.body->GetAngle()) || !position.IsValid()) return;
    // Once for what loses its support at the old place, and again below for what is met at the new
    // one. A proxy just given its body has no pieces yet, so nothing happens here.
    WakeAround(proxy);
    proxy.body->SetTransform(position, angle);
    WakeAround(proxy);
}

// A hose's lines change with every frame and a free end's disc moves on its body: refitted, their pieces keep the
// contacts and the places in the broad phase that making them anew would throw away.
void World2D::Reshape(Proxy2D& proxy) {
    const bool isDynamic = proxy.IsDynamic();
    if (!isDynamic) WakeAround(proxy);
    const glm::mat3x2 shapeToBody = ShapeToBody(proxy);
    // A failed refit may have overwritten some pieces, so all are made anew; Rebuild then wakes
    // what is around the new shape itself.
    if (!Refit(proxy.collider->LocalShape().Transformed(shapeToBody), proxy.fixtures)) return Rebuild(proxy);
    proxy.shapeToBody = shapeToBody;
    proxy.revision = proxy.collider->Revision();
    // Placing the body where it is tells the broad phase of the pieces' new bounds.
    proxy.body->SetTransform(proxy.body->GetPosition(), proxy.body->GetAngle());
    if (proxy.rigidbody) proxy.rigidbody->ApplyMass();
    if (isDynamic) {
        proxy.body->SetAwake(true);  // as ending its contacts would have
    } else {
        WakeAround(proxy);
    }
}

void World2D::Rebuild(Proxy2D& proxy) {
    const Collider2D& collider = *proxy.collider;
    DestroyFixtures(proxy);
    proxy.shapeToBody = ShapeToBody(proxy);
    proxy.revision = collider.Revision();
    proxy.settingsRevision = collider.SettingsRevision();
    proxy.layer = collider.Layer();

    b2FixtureDef settings;
    // The solver mixes two frictions as the root of their product: -0.5 with 0.5 would give the
    // root of -0.25, which is NaN.
    settings.friction = std::max(collider.GetPhysicsMaterial().friction, 0.0f);
    settings.restitution = collider.GetPhysicsMaterial().bounciness;
    settings.isSensor = collider.IsTrigger();
    settings.userData.pointer = reinterpret_cast<uintptr_t>(&proxy);
    proxy.fixtures = AttachShape(collider.LocalShape().Transformed(proxy.shapeToBody), *proxy.body, settings);

    // Only now, as the solver would otherwise weigh the body anew for every piece.
    for (b2Fixture* piece : proxy.fixtures.pieces) piece->SetDensity(settings.isSensor ? 0.0f : 1.0f);
    if (proxy.rigidbody) proxy.rigidbody->ApplyMass();
    if (!proxy.fixtures.hollow.Loops().empty()) hollows.push_back(&proxy);
    if (!proxy.IsDynamic()) WakeAround(proxy);
}

// The solver itself wakes whatever touched a fixture that goes.
void World2D::DestroyFixtures(Proxy2D& proxy) {
    std::erase(hollows, &proxy);
    // Each removal weighs the body anew, and if its centre of mass shifts, the solver adjusts the
    // velocity of a spinning body. At 2 radians a second, a shift of 0.5 would change it by 1.
    const b2Vec2 velocity = proxy.body->GetLinearVelocity();
    // Newest first: that is the order of the body's list, which each removal searches.
    for (b2Fixture* piece : proxy.fixtures.pieces | std::views::reverse) proxy.body->DestroyFixture(piece);
    proxy.body->SetLinearVelocity(velocity);
    proxy.fixtures = {};
}

void World2D::Detach(Proxy2D& proxy) {
    if (!proxy.body) return;
    DestroyFixtures(proxy);
    if (proxy.rigidbody) {
        // A rigidbody's body lives on, perhaps with other colliders, and is weighed without these
        // pieces; a static one belongs to this proxy alone.
        proxy.rigidbody->ApplyMass();
    } else {
        solver->DestroyBody(proxy.body);
    }
    proxy = {.collider = proxy.collider, .fixtures = {}};
}

void World2D::WakeAround(const Proxy2D& proxy) {
    if (!isAnyAsleep || proxy.fixtures.pieces.empty() || proxy.collider->IsTrigger()) return;
    for (const Piece2D& piece : PiecesNear(BoundsOf(proxy))) {
        b2Body& body = *piece.proxy->body;
        if (!body.IsAwake() && piece.proxy->IsDynamic() && MayMeet(*proxy.collider, *piece.proxy->collider)) {
            body.SetAwake(true);
        }
    }
}

void World2D::Simulate(float seconds) {
    if (proxies.empty() && rigidbodies.empty()) return;
    for (Rigidbody2D* rigidbody : rigidbodies) rigidbody->MeasureMotion(seconds);
    solver->Step(seconds, velocityIterations, positionIterations);
    // This comes before MoveTransform, so that the transforms take the rescued positions and not
    // the buried ones.
    for (const auto& [serial, proxy] : proxies) RescueBuried(proxy);
    for (Rigidbody2D* rigidbody : rigidbodies) rigidbody->MoveTransform();

    // Bodies that sleep are not solved, yet still touch.
    for (b2Contact* contact = solver->GetContactList(); contact; contact = contact->GetNext()) {
        if (contact->IsTouching()) RecordContact(*contact);
    }
    for (const auto& [serial, proxy] : proxies) RecordUnsolved(proxy);
}

// A rim stops only what comes from outside. A ball that was spawned behind it, covered by a new outline or squeezed
// through by others would fall through the whole area, so it is put back at the nearest surface.
void World2D::RescueBuried(const Proxy2D& proxy) {
    if (!proxy.IsDynamic() || !proxy.body->IsAwake() || proxy.fixtures.pieces.empty()) return;
    const b2Fixture& fixture = *proxy.fixtures.pieces.front();
    if (fixture.IsSensor() || fixture.GetType() != b2Shape::e_circle) return;
    const Vector2 centre = AnyPointOf(proxy, *fixture.GetShape(), 0);
    for (const Proxy2D* ground : HollowsAround(centre)) {
        if (ground->collider->IsTrigger() || !MayMeet(*proxy.collider, *ground->collider)) continue;
        const Vector2 local = FromSolver(ground->body->GetLocalPoint(ToSolver(centre)));
        const Vector2 surface =
            FromSolver(ground->body->GetWorldPoint(ToSolver(ground->fixtures.hollow.ClosestPoint(local))));
        const Vector2 outwards = Normalized(surface - centre);
        // Under a flat surface at y = 0, a centre at (0, -0.3) is lifted by 0.3 plus weldDistance,
        // just past the rim. The ball's lower half still overlaps the ground, which is left to the
        // solver's next step.
        const Vector2 shift = surface - centre + outwards * Outline::weldDistance;
        proxy.body->SetTransform(proxy.body->GetPosition() + ToSolver(shift), proxy.body->GetAngle());
        const Vector2 velocity = proxy.rigidbody->Velocity();
        // Only the part heading inwards is dropped: with outwards (0, 1), a velocity of (2, -5)
        // becomes (2, 0), while (2, 3) stays.
        proxy.rigidbody->SetVelocity(velocity - outwards * std::min(glm::dot(velocity, outwards), 0.0f));
        return;
    }
}

void World2D::RecordContact(b2Contact& contact) {
    const Proxy2D& a = ProxyOf(contact.GetFixtureA());
    const Proxy2D& b = ProxyOf(contact.GetFixtureB());
    if (!a.isHeard && !b.isHeard) return;
    b2WorldManifold manifold;
    contact.GetWorldManifold(&manifold);
    std::vector<Vector3> points;
    for (int i = 0; i < contact.GetManifold()->pointCount; ++i)
        points.push_back(ToVector3(FromSolver(manifold.points[i])));
    // Box2D's normal runs from A to B; a touch wants it from the other, b, towards its own, a, as
    // TestOverlap gives it.
    Record(MakeTouch(a, b, -FromSolver(manifold.normal), std::move(points)));
}

// The solver only looks at solid pairs with a dynamic side. Triggers and kinematic bodies are tested here.
void World2D::RecordUnsolved(const Proxy2D& proxy) {
    const bool isTrigger = proxy.collider->IsTrigger();
    // What remains is triggers on any body and solid colliders on kinematic ones.
    if (!isTrigger && (!proxy.rigidbody || proxy.IsDynamic())) return;
    // The sand's field, a trigger that is only aimed at, spans every grain and every edge of the sand.
    if (!MayMeetAny(*proxy.collider)) return;
    const auto isWanted = [&](const Proxy2D& other) {
        // A solid kinematic collider skips dynamic ones, which the solver has handled. Two
        // triggers can find each other from both sides, and are then recorded twice, once from
        // either view.
        return (proxy.isHeard || other.isHeard) && other.body != proxy.body && (isTrigger || !other.IsDynamic()) &&
               MayMeet(*proxy.collider, *other.collider);
    };
    for (const Overlap2D& overlap : Overlaps(*proxy.collider, isWanted)) {
        Record(MakeTouch(proxy, *overlap.proxy, overlap.normal, {ToVector3(overlap.point)}));
    }
}

void World2D::Tell(const Touch& touch, TouchPhase phase) {
    Delivery::Tell(touch, phase);
}

std::vector<Piece2D> World2D::PiecesNear(const b2AABB& box) const {
    struct Collector {
        bool QueryCallback(int id) {
            const auto& entry = *static_cast<const b2FixtureProxy*>(broadPhase.GetUserData(id));
            pieces.push_back({&ProxyOf(entry.fixture), entry.fixture->GetShape(), entry.childIndex});
            return true;
        }

        const b2BroadPhase& broadPhase;
        std::vector<Piece2D> pieces;
    } collector{solver->GetContactManager().m_broadPhase, {}};
    collector.broadPhase.Query(&collector, box);
    return std::move(collector.pieces);
}

std::vector<Proxy2D*> World2D::HollowsAround(Vector2 point) const {
    std::vector<Proxy2D*> around;
    for (Proxy2D* hollow : hollows) {
        if (hollow->HollowContains(point)) around.push_back(hollow);
    }
    return around;
}

std::vector<Overlap2D> World2D::Overlaps(const Collider2D& collider,
                                         const std::function<bool(const Proxy2D&)>& wanted) const {
    const auto found = proxies.find(collider.Serial());
    if (found == proxies.end() || found->second.fixtures.pieces.empty()) return {};
    const Proxy2D& own = found->second;
    std::vector<Overlap2D> overlaps;
    const auto isOpen = [&](const Proxy2D* other) {
        return other != &own && std::ranges::find(overlaps, other, &Overlap2D::proxy) == overlaps.end() &&
               wanted(*other);
    };

    for (const Piece2D& other : PiecesNear(BoundsOf(own))) {
        if (!isOpen(other.proxy)) continue;
        std::optional<Overlap2D> overlap;
        const Vector2 corner = AnyPointOf(*other.proxy, *other.shape, other.child);
        // One point is enough: a piece that meets no edge of the rim is wholly inside or outside,
        // and one that does is found by the tests below. The normal stays zero here.
        if (own.HollowContains(corner)) overlap = Overlap2D{other.proxy, corner};
        ForEachPiece(own, [&](const b2Shape& shape, int child) {
            if (!overlap) overlap = TestOverlap(own, shape, child, other);
        });
        if (overlap) overlaps.push_back(*overlap);
    }
    // The same the other way round: a collider deep inside another's hollow may reach no edge's
    // box, so the loop above would miss it.
    const Vector2 ownCorner = AnyPointOf(own, *own.fixtures.pieces.front()->GetShape(), 0);
    for (Proxy2D* hollow : hollows) {
        if (isOpen(hollow) && hollow->HollowContains(ownCorner)) overlaps.push_back({hollow, ownCorner});
    }
    return overlaps;
}

}  // namespace Engine
