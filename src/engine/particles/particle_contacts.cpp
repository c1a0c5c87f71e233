/*
 * Finds what particles touch and tells the listeners. `Collide` sweeps each moved particle through
 * the 2D colliders, bounces it and stores its hits, which `ReportHits` later turns into calls, one
 * round per object hit. `ReportTriggers` instead tests the particles' final places against the
 * solids in the trigger slots and notes who has just entered. Callbacks run after the step is
 * done, so no listener can change the particles while they are being moved.
 */
#include "engine/particles/particle_system.h"
#include "engine/physics/2d/physics_2d.h"
#include "engine/physics/3d/collider.h"

namespace Engine {
namespace {

/// The gap left between a particle and what it hit, so that the next cast starts clear.
constexpr float skin = 0.005f;

template <class Hook>
void TellListeners(const Ref<SceneObject>& object, Hook hook) {
    if (!object) return;
    for (const Ref<Component>& component : object->GetComponents<Component>()) {
        auto* listener = dynamic_cast<IParticleListener*>(component.Get());
        // The state is read just before each call, so a listener that an earlier one has disabled
        // is skipped.
        if (listener && component->IsActiveAndEnabled()) Guarded(component.Get(), [&] { hook(*listener); });
    }
}

void RecordHit(std::vector<ParticleHit>& hits, const RaycastHit2D& hit, const Particle& particle) {
    const Vector3 point(hit.point, particle.position.z);
    const Ref<SceneObject> object = hit.collider->GetObject();
    hits.push_back({object, point, particle.velocity});
    const Rigidbody2D* body = hit.collider->AttachedBody();
    // A collider may sit on another object than its body; the hit is then stored for both, so that
    // listeners on either can find it with `HitsOn`.
    if (body && body->GetObject() != object) hits.push_back({body->GetObject(), point, particle.velocity});
}

void Bounce(Particle& particle, Vector2 normal, const ParticleCollision& collision) {
    const Vector2 velocity(particle.velocity);
    // Only the part of the velocity that goes into the surface, and zero when the particle already
    // moves away. With velocity (3, -4), normal (0, 1), and friction and bounce both 0.5, this is
    // (0, -4) and the result is (1.5, 2).
    const Vector2 across = normal * std::min(0.0f, glm::dot(velocity, normal));
    const Vector2 bounced = (velocity - across) * (1 - collision.friction) - across * collision.bounce;
    particle.velocity = ToVector3(bounced, particle.velocity.z);
    // The loss is a share of the whole lifetime. It may end the particle, which `Step` then
    // removes in the same pass.
    particle.remainingLifetime -= particle.startLifetime * collision.lifetimeLoss;
}

}  // namespace

// Needs `collision` to be set and the particle to be in world space; `Step` checks both.
void ParticleSystem::Collide(Particle& particle, Vector3 from) {
    const Vector2 start(from);
    const Vector2 way = Vector2(particle.position) - start;
    const Vector2 heading = Normalized(way);
    // Travel under 1e-5 in the xy plane has no heading to cast along.
    if (heading == Vector2(0)) return;

    const QueryFilter filter(collision->layers, collision->report);
    const float radius = SizeOf(particle) / 2;
    for (const RaycastHit2D& hit : Physics2D::CircleCastAll(start, radius, heading, glm::length(way), filter)) {
        if (collision->report) RecordHit(hits, hit, particle);
        // Triggers are recorded but do not stop the particle. The first solid hit ends the loop,
        // so the hits must come nearest first.
        if (hit.collider->IsTrigger()) continue;
        // Puts the circle where it touched, plus the gap. The rest of the step's travel is
        // dropped, and z is kept because the cast is flat.
        particle.position = ToVector3(start + heading * hit.distance + hit.normal * skin, particle.position.z);
        return Bounce(particle, hit.normal, *collision);
    }
}

std::vector<ParticleHit> ParticleSystem::HitsOn(const Ref<SceneObject>& object) const {
    std::vector<ParticleHit> found;
    std::ranges::copy_if(hits, std::back_inserter(found), [&](const ParticleHit& hit) { return hit.object == object; });
    return found;
}

void ParticleSystem::ReportHits() {
    // Each object is listed once, so three particles hitting one wall cause one call, not three.
    std::vector<Ref<SceneObject>> objects;
    for (const ParticleHit& hit : hits) {
        if (std::ranges::count(objects, hit.object) == 0) objects.push_back(hit.object);
    }
    const Ref<SceneObject> own = GetObject();
    for (const Ref<SceneObject>& object : objects) {
        // A listener may have switched this system off during the previous round.
        if (!IsActiveAndEnabled()) return;
        TellListeners(object, [&](IParticleListener& listener) { listener.OnParticleHit(*this); });
        // The object is tested again, as the call above may have destroyed it.
        if (object) TellListeners(own, [&](IParticleListener& listener) { listener.OnParticleHitOther(*object); });
    }
}

void ParticleSystem::SetTriggerCollider(int slot, Ref<Collider> collider) {
    if (slot < 0 || slot >= triggerSlots) throw OutOfRangeError(fmt::format("There is no trigger slot {}", slot));
    triggerColliders.Set(slot, std::move(collider));
}

void ParticleSystem::ReportTriggers() {
    if (triggerColliders.empty() || !IsActiveAndEnabled()) return;
    std::vector<Solid> solids;
    for (const auto& [slot, collider] : triggerColliders) {
        if (collider && collider->IsActiveAndEnabled()) solids.push_back(collider->WorldSolid());
    }

    const Matrix4 toWorld = ParticlesToWorld();
    for (int index = 0; index < ParticleCount(); ++index) {
        Particle& particle = particles[index];
        const Vector3 centre = MultiplyPoint(toWorld, particle.position);
        const float radius = SizeOf(particle) * UnitOf(toWorld) / 2;
        const bool isInside = std::ranges::any_of(
            solids, [&](const Solid& solid) { return glm::distance(solid.ClosestPoint(centre), centre) <= radius; });
        // Stores the new state and reads the old one, so a particle counts only on the frame it
        // goes from outside to inside. The indices fit `particles` as it stands now, after the
        // dead have been erased.
        if (!std::exchange(particle.isInTrigger, isInside) && isInside) entered.push_back(index);
    }
    if (!entered.empty()) TellListeners(GetObject(), [](IParticleListener& listener) { listener.OnParticleOverlap(); });
}

}  // namespace Engine
