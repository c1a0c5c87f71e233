/*
 * Ties a scene object to a solver body and carries settings, velocities and the pose between them.
 * `FollowTransform` hands a moved transform to the solver, and `MoveTransform` writes the solver's
 * pose back. Both record the pose in `seenPosition` and `seenAngle`, so that neither's work looks
 * like a new move to `FollowTransform`. `body` is null while inactive; the pose and motion methods
 * use it unchecked and need an active body.
 */
#include "engine/physics/2d/rigidbody_2d.h"

#include <box2d/box2d.h>

#include "engine/physics/2d/solver_math_2d.h"
#include "engine/physics/2d/world_2d.h"

namespace Engine {
namespace {

constexpr float minMass = 1e-4f;

}  // namespace

void Rigidbody2D::SetKinematic(bool value) {
    isKinematic = value;
    ApplySettings();
}

void Rigidbody2D::SetLinearDrag(float value) {
    linearDrag = value;
    ApplySettings();
}

void Rigidbody2D::SetGravityScale(float value) {
    gravityScale = value;
    ApplySettings();
}

Vector2 Rigidbody2D::Velocity() const {
    return body ? FromSolver(body->GetLinearVelocity()) : startVelocity;
}

// Without a solver body the value waits in `startVelocity` until `OnActivated` hands it over.
void Rigidbody2D::SetVelocity(Vector2 value) {
    if (body) return body->SetLinearVelocity(ToSolver(value));
    startVelocity = value;
}

float Rigidbody2D::AngularVelocity() const {
    return body ? body->GetAngularVelocity() * Mathf::radToDeg : startAngularVelocity;
}

// Degrees a second outside, radians in the solver: 180 goes in as about 3.14. The waiting start
// value stays in degrees, as it passes through here again on activation.
void Rigidbody2D::SetAngularVelocity(float value) {
    if (body) return body->SetAngularVelocity(value * Mathf::degToRad);
    startAngularVelocity = value;
}

// A push on an inactive body is lost, not kept as a velocity is. The solver also ignores it on a
// kinematic body.
void Rigidbody2D::AddForce(Vector2 force) {
    if (body) body->ApplyForceToCenter(ToSolver(force), true);
}

void Rigidbody2D::AddImpulse(Vector2 impulse) {
    if (body) body->ApplyLinearImpulseToCenter(ToSolver(impulse), true);
}

void Rigidbody2D::AddImpulseAtPoint(Vector2 impulse, Vector2 worldPoint) {
    if (!body) return;
    // The spin depends on the pose and the shapes, which a body activated a moment ago does not have yet.
    Slot<World2D>().Refresh();
    body->ApplyLinearImpulse(ToSolver(impulse), ToSolver(worldPoint), true);
}

void Rigidbody2D::Sleep() {
    SetVelocity({});
    SetAngularVelocity(0);
    if (!body) return;
    // Otherwise a move made just before would wake it again.
    Slot<World2D>().Refresh();
    body->SetAwake(false);
}

bool Rigidbody2D::IsSleeping() const {
    return !body || !body->IsAwake();
}

void Rigidbody2D::OnActivated() {
    body = Slot<World2D>().Add(*this);
    // Settings go before velocities, because the solver ignores a velocity given to a static body.
    ApplySettings();
    // The exchange empties the start value, so that a later activation does not repeat it.
    SetVelocity(std::exchange(startVelocity, {}));
    SetAngularVelocity(std::exchange(startAngularVelocity, 0.0f));
    seenPosition = {};
    seenAngle = 0;
    // Without this, `MeasureMotion` would count the leap from where the body was before it was
    // deactivated.
    steppedPosition.reset();
    motionVelocity = {};
}

void Rigidbody2D::OnDeactivated() {
    if (body) Slot<World2D>().Remove(*this);
    body = nullptr;
}

void Rigidbody2D::ApplySettings() {
    if (!body) return;
    body->SetType(isKinematic ? b2_kinematicBody : b2_dynamicBody);
    body->SetLinearDamping(std::max(linearDrag, 0.0f));
    body->SetAngularDamping(std::max(angularDrag, 0.0f));
    body->SetGravityScale(gravityScale);
    body->SetFixedRotation(freezeRotation);
    body->SetAwake(true);
    // Must come last: the solver works the mass out from the shapes again when the type or the
    // fixed rotation changes.
    ApplyMass();
}

// The shapes decide where the mass lies; how much there is stays as authored.
void Rigidbody2D::ApplyMass() {
    if (isKinematic) return;
    // When the centre of mass shifts, the solver alters the velocity of a spinning body. Putting
    // the old one back at the end keeps its course.
    const b2Vec2 velocity = body->GetLinearVelocity();
    body->ResetMassData();
    b2MassData data;
    body->GetMassData(&data);
    const float wanted = std::max(mass, minMass);
    // Inertia grows in step with mass: shapes of mass 2 and inertia 4 under an authored mass of 6
    // give 12.
    data.I = data.mass > 0 ? data.I * wanted / data.mass : 0;
    // The solver asserts on an inertia that rounding has left no greater than that of a point.
    if (data.I <= wanted * b2Dot(data.center, data.center)) data.I = 0;
    data.mass = wanted;
    body->SetMassData(&data);
    body->SetLinearVelocity(velocity);
}

// An unchanged pose returns early, so a body left alone is not woken. A position that is not
// finite is neither passed on nor recorded.
void Rigidbody2D::FollowTransform() {
    const Vector2 position(GetTransform()->Position());
    const float angle = PlaneAngle(GetTransform()->Rotation());
    if ((position == seenPosition && angle == seenAngle) || !ToSolver(position).IsValid()) return;
    seenPosition = position;
    seenAngle = angle;
    body->SetTransform(ToSolver(position), angle);
    body->SetAwake(true);
}

// Measures how far a kinematic body was moved since the last `MoveTransform`: 0.5 in 0.02 seconds
// gives 25. It must run before `MoveTransform` overwrites `steppedPosition`.
void Rigidbody2D::MeasureMotion(float seconds) {
    const Vector2 position = FromSolver(body->GetPosition());
    const bool measured = isKinematic && steppedPosition && seconds > 0;
    motionVelocity = measured ? (position - *steppedPosition) / seconds : Vector2{};
}

Vector2 Rigidbody2D::TouchVelocity() const {
    return FromSolver(body->GetLinearVelocity()) + motionVelocity;
}

void Rigidbody2D::MoveTransform() {
    const Vector2 position = FromSolver(body->GetPosition());
    // Recorded before the early return, so that a body at rest also leaves a start for the next
    // measurement.
    steppedPosition = position;
    const bool stood = body->GetLinearVelocity().LengthSquared() == 0 && body->GetAngularVelocity() == 0;
    if (stood && Approximately(position, seenPosition)) return;
    Transform& transform = *GetTransform();
    // Turned on from where it is, so that a tilt out of the plane stays.
    const float turn = body->GetAngle() - PlaneAngle(transform.Rotation());
    transform.SetPosition(ToVector3(position, transform.Position().z));
    transform.SetRotation(glm::normalize(AngleAxis(turn * Mathf::radToDeg, Axis::forward) * transform.Rotation()));
    // Read back from the transform, because `FollowTransform` compares exactly and would take a
    // rounding difference for a move.
    seenPosition = Vector2(transform.Position());
    seenAngle = PlaneAngle(transform.Rotation());
}

}  // namespace Engine
