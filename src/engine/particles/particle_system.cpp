/*
 * Runs the particles from birth to death. `Tick` clears last frame's contacts, prewarms if asked,
 * advances one `Step` and only then reports hits and triggers. A step moves and collides the
 * existing particles, erases the dead and then emits, so newborns are not moved twice. `time` is
 * the place in the emission cycle, negative during the delay, and `owed` carries fractions of a
 * birth from frame to frame. Particles live in the world, or in the object's space when `local`.
 */
#include "engine/particles/particle_system.h"

namespace Engine {
namespace {

constexpr float prewarmStep = 1 / 30.0f;
constexpr float longestPrewarm = 20;
constexpr float shortestCycle = 0.01f;
constexpr float swayRadiansPerSecond = 4;

}  // namespace

std::vector<Ref<ParticleSystem>> ParticleSystem::Family(bool withChildren) {
    if (!withChildren) return {this};
    std::vector<Ref<ParticleSystem>> family = GetComponentsInChildren<ParticleSystem>();
    // Guarantees that the system itself is handled even when the search finds none.
    if (family.empty()) family.emplace_back(this);
    return family;
}

void ParticleSystem::Play(bool withChildren) {
    for (const Ref<ParticleSystem>& system : Family(withChildren)) {
        // Playing a running loop again changes nothing, while a one-shot starts its clock anew and
        // keeps its living particles.
        if (system->isEmitting && system->loop) continue;
        system->isEmitting = true;
        system->needsPrewarm = system->prewarm && system->loop;
        system->time = -system->delay;
        system->owed = 0;
        // Forgets the old place, so that a move made while stopped does not count as distance to
        // emit over.
        system->lastPosition.reset();
    }
}

void ParticleSystem::Stop(bool withChildren) {
    for (const Ref<ParticleSystem>& system : Family(withChildren)) {
        // Living particles play out their time; `Clear` is what removes them.
        system->isEmitting = false;
        system->needsPrewarm = false;
    }
}

void ParticleSystem::Clear(bool withChildren) {
    for (const Ref<ParticleSystem>& system : Family(withChildren)) {
        system->particles.clear();
        system->entered.clear();
    }
}

void ParticleSystem::Emit(int count) {
    // Gives up at the first failed birth, when the system is full.
    while (count-- > 0 && Spawn()) {}
}

void ParticleSystem::OnActivated() {
    Renderer::OnActivated();
    Slot<Loop>().Enter(*this);
    if (playOnActivate) Play(false);
}

void ParticleSystem::OnDeactivated() {
    Stop(false);
    Clear(false);
    Renderer::OnDeactivated();
}

Matrix4 ParticleSystem::EmitterToWorld() const {
    const Transform& transform = sceneObject->RawTransform();
    if (!scaleShapeOnly) return transform.LocalToWorld();
    // Leaves out the object's own scale but keeps its parents'. `Spawn` applies the own scale to
    // the birth point alone.
    const Matrix4 unscaled = Trs(transform.LocalPosition(), transform.LocalRotation(), Vector3(1));
    return transform.RawParent() ? transform.RawParent()->LocalToWorld() * unscaled : unscaled;
}

float ParticleSystem::UnitOf(const Matrix4& space) {
    // The mean length of the x and y axes: scales of 2 and 4 give 3, and z has no say.
    return (glm::length(Vector3(space[0])) + glm::length(Vector3(space[1]))) / 2;
}

float ParticleSystem::SizeOf(const Particle& particle) const {
    if (sizeOverLife.IsEmpty()) return particle.startSize;
    return particle.startSize * std::max(0.0f, sizeOverLife.Evaluate(particle.Progress()));
}

void ParticleSystem::Tick() {
    // Cleared before the early returns, so old contacts do not linger once the system stops or
    // time stands still.
    hits.clear();
    entered.clear();
    if (!IsPlaying()) return;
    if (std::exchange(needsPrewarm, false)) Prewarm();
    const float seconds = unscaledTime ? Time::UnscaledDelta() : Time::Delta();
    if (seconds <= 0) return;
    Step(seconds);
    ReportHits();
    ReportTriggers();
}

void ParticleSystem::Prewarm() {
    // Skips the delay, which would otherwise use up part of the prewarm.
    time = 0;
    // Long enough for a full cycle and for the longest-lived particle, but at most 20 seconds, or
    // 600 steps.
    const float span = std::min(std::max(duration, lifetime.max), longestPrewarm);
    for (int steps = Mathf::CeilToInt(span / prewarmStep); steps > 0; --steps) Step(prewarmStep);
    // Contacts made while prewarming are not reported to listeners.
    hits.clear();
}

void ParticleSystem::Step(float seconds) {
    const Matrix4 emitter = EmitterToWorld();
    // Gravity grows with the emitter, so an effect at twice the scale falls twice as far in the
    // same time.
    Vector3 acceleration = Axis::up * (-gravity * UnitOf(emitter));
    if (local) acceleration = sceneObject->RawTransform().InverseTransformVector(acceleration);
    // The inverse transform takes out the object's own scale, which particles do not carry when
    // only the shape is scaled, so it is multiplied back in.
    if (local && scaleShapeOnly) acceleration *= sceneObject->RawTransform().LocalScale();

    for (Particle& particle : particles) {
        const Vector3 from = particle.position;
        Move(particle, acceleration, seconds);
        if (collision && !local && particle.remainingLifetime > 0) Collide(particle, from);
    }
    // Erasing before emission also frees room under `maxParticles` for this step's births.
    std::erase_if(particles, [](const Particle& particle) { return particle.remainingLifetime <= 0; });
    if (isEmitting) RunEmission(seconds);
}

void ParticleSystem::Move(Particle& particle, Vector3 acceleration, float seconds) {
    particle.remainingLifetime -= seconds;
    // Dividing lets strong drag slow a particle without reversing it: drag 2 over half a second
    // halves the velocity.
    particle.velocity = (particle.velocity + acceleration * seconds) / (1 + drag * seconds);
    particle.position += particle.velocity * seconds;
    particle.rotation += particle.spin * seconds;
    particle.tumble += particle.tumbleSpeed * seconds;
    if (sway == 0) return;
    const float before = std::sin(particle.phase);
    particle.phase += swayRadiansPerSecond * seconds;
    // Adds only the change in the sine, so the particle swings around its path and does not drift
    // off it.
    particle.position.x += (std::sin(particle.phase) - before) * sway * particle.startSize;
}

void ParticleSystem::RunEmission(float seconds) {
    const float cycle = std::max(duration, shortestCycle);
    const float from = time;
    time += seconds;
    if (time <= 0) return;
    EmitBursts(from, time);
    // Counts only time inside the cycle. Going from -0.1 to 0.2 streams for 0.2 seconds, and a
    // one-shot of length 1 going from 0.9 to 1.1 streams for 0.1.
    EmitStream((loop ? time : std::min(time, cycle)) - std::max(from, 0.0f));
    if (time < cycle) return;
    isEmitting = loop;
    time = Mathf::Repeat(time, cycle);
    // The wrapped time has already entered the next cycle, so its first bursts are due now. If it
    // wraps to exactly 0, nothing fires here and the next step does it.
    if (loop) EmitBursts(0, time);
}

void ParticleSystem::EmitBursts(float from, float to) {
    if (from <= 0 && to > 0) Emit(Mathf::RoundToInt(burst.Pick()));
    for (const auto& [at, count] : bursts) {
        // The range leaves out its end, so a burst at 0.5 fires once when one frame ends at 0.5
        // and the next starts there.
        if (from <= at && at < to) Emit(Mathf::RoundToInt(count.Pick()));
    }
}

// Births are spread over the frame and over the emitter's way, so a fast stream has no clumps.
void ParticleSystem::EmitStream(float seconds) {
    const Matrix4 emitter = EmitterToWorld();
    const Vector3 position(emitter[3]);
    const Vector3 travel = position - lastPosition.value_or(position);
    lastPosition = position;
    const float unit = UnitOf(emitter);
    // At a rate of 50 and 60 frames a second, 0.83 is owed after one frame, giving no birth; the
    // next makes it 1.67, giving one and keeping 0.67. Distance counts in the emitter's own units.
    owed += rate * seconds + (unit > 0 ? rateOverDistance * glm::length(travel) / unit : 0);

    const int count = Mathf::FloorToInt(owed);
    owed -= static_cast<float>(count);
    for (int i = count - 1; i >= 0; --i) {
        Particle* particle = Spawn();
        // The system is full; the remaining births are lost, as `owed` has already been reduced.
        if (!particle) return;
        // Of four births the first is 0.75 of the frame old and the last is new. Each is set back
        // along the emitter's way and then moved on by its age; local particles travel with the
        // emitter and need no setting back.
        const float earlier = static_cast<float>(i) / static_cast<float>(count);
        if (!local) particle->position -= travel * earlier;
        Move(*particle, Vector3(0), seconds * earlier);
    }
}

Vector3 ParticleSystem::PickDirection(Vector3 fromCentre) const {
    const bool hasRadius = radial && fromCentre != Vector3(0);
    // A radial birth at the very centre has no outward direction, so any angle will do. Otherwise
    // a spread of 30 turns by -15 to 15 degrees.
    const float fan = radial && !hasRadius ? 360 : spread;
    const float turn = RandomRange{-fan / 2, fan / 2}.Pick();
    return AngleAxis(turn, Axis::forward) * Normalized(hasRadius ? fromCentre : direction);
}

Particle* ParticleSystem::Spawn() {
    if (ParticleCount() >= maxParticles) return nullptr;
    const Transform& transform = sceneObject->RawTransform();
    const Matrix4 toParticles = local ? Matrix4(1) : EmitterToWorld();
    const Vector3 shapeScale = scaleShapeOnly ? transform.LocalScale() : Vector3(1);
    const std::optional<Vector3> onSurface = surface.PickPoint();
    // Surface points come in world space and are brought into the object's, so both sources share
    // the steps below.
    const Vector3 point = onSurface ? transform.InverseTransformPoint(*onSurface) : shape.PickPoint();

    Particle& particle = particles.emplace_back();
    particle.position = MultiplyPoint(toParticles, (point + shape.offset) * shapeScale);
    // The direction is not normalized again, so the emitter's scale also scales the speed.
    particle.velocity = MultiplyVector(toParticles, PickDirection(point));
    particle.velocity *= speed.Pick();
    // The lower limit keeps `Progress` from dividing by zero.
    particle.startLifetime = particle.remainingLifetime = std::max(lifetime.Pick(), shortestCycle);
    particle.startSize = size.Pick() * UnitOf(toParticles);
    particle.startColor = color.Pick();
    particle.rotation = rotation.Pick();
    particle.spin = spin.Pick();
    particle.tumbleSpeed = tumble.Pick();
    if (particle.tumbleSpeed != 0) particle.tumble = Random::Range(0.0f, 360.0f);
    if (sway != 0) particle.phase = Random::Range(0.0f, 2 * Mathf::pi);
    // Valid only until the next birth, which may reallocate the list; `EmitStream` finishes with
    // it before spawning again.
    return &particle;
}

}  // namespace Engine
