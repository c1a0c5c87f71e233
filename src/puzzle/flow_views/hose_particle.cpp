/*
 * Carries one bubble or streak along the hose's curve. Emit draws a fresh offset and speed; while
 * the particle is active, UpdateParticle places it through Locate and steps its progress in
 * Advance. At progress 1 Advance calls Reset, which hides the particle and raises the shared event
 * that returns it to its pool. Initialize must come before the first update, since it adds the
 * renderer.
 */
#include "puzzle/flow_views/hose_particle.h"

namespace Drennick::Pipes {
namespace {

constexpr float velocitySpread = 0.005f;
constexpr float sizeSpread = 0.1f;
constexpr float speedFactor = 10;  // Per frame, and over the curve's length: 0.15 units a frame on average.
constexpr float lastProgress = 0.99f;

struct CompletionEvent {
    Event<HoseParticle*> event;
};

}  // namespace

Event<HoseParticle*>& HoseParticle::OnComplete() {
    return Slot<CompletionEvent>().event;
}

HoseParticle::HoseParticle(const Ref<Transform>& system)
    : transform(SceneObject::Create("HoseParticle", system)->GetTransform()) {}

void HoseParticle::Initialize(const HoseParticleSystemInfo& particleSystemInfo) {
    TakeSettings(particleSystemInfo);
    renderer = transform->GetObject()->AddComponent<SpriteRenderer>();
    renderer->SetSprite(particleSystemInfo.sprite);
    // The random part is at most half of sizeSpread either way, so a scale of 0.3 gives 0.25 to
    // 0.35. A reused particle keeps its size.
    transform->SetLocalScale(Vector3(particleSystemInfo.scale + (0.5f - Random::Value()) * sizeSpread));
    renderer->SetColor(Color::White().WithAlpha(particleSystemInfo.opacity));
}

void HoseParticle::Emit() {
    progress = 0;
    isActive = true;
    transform->GetObject()->SetActive(true);
    initialLocalPosition = Vector3(radius * (0.5f - Random::Value()), radius * (0.5f - Random::Value()), 0);
    transform->SetLocalPosition(initialLocalPosition);
    velocity = baseVelocity + (0.5f - Random::Value()) * velocitySpread;
}

void HoseParticle::UpdateParticle(const Line& nodes, float splineLength) {
    if (!isActive) return;
    UpdatePosition(nodes, splineLength);
    Advance(splineLength);
}

// Call it on an active particle only: the owning system lists the particle as free on this event,
// and a second raise would list it twice.
void HoseParticle::Reset() {
    isActive = false;
    transform->GetObject()->SetActive(false);
    OnComplete().Raise(this);
}

void HoseParticle::TakeSettings(const HoseParticleSystemInfo& particleSystemInfo) {
    radius = particleSystemInfo.spawnRadius;
    reverse = particleSystemInfo.reverse;
}

// Dividing by the length gives long and short hoses the same speed in units: at velocity 0.015, a
// curve of length 6 adds 0.15 / 6 = 0.025 a frame.
void HoseParticle::Advance(float splineLength) {
    // A curve of no length is crossed at once.
    progress += splineLength > 0 ? velocity * speedFactor / splineLength : 1;
    if (progress >= 1) Reset();
}

void HoseParticle::UpdatePosition(const Line& nodes, float /*splineLength*/) {
    transform->SetPosition(Locate(nodes, progress));
}

// With 5 nodes and `at` 0.4, place is 1.6: the point lies 0.6 of the way from node 1 to node 2, or
// from node 3 to node 2 in reverse.
Vector3 HoseParticle::Locate(const Line& nodes, float at) const {
    const int count = static_cast<int>(nodes.size());
    if (count < 2) return transform->Position();
    const float place = (count - 1) * at;
    // Stopping at count - 2 keeps the segment's second node in the list; at the very end t becomes
    // 1 instead.
    const int base = Mathf::Clamp(Mathf::FloorToInt(place), 0, count - 2);
    const float t = Mathf::Clamp01(place - base);
    // Reverse particles run from the free end to the fixed end.
    const Vector3 from(nodes[reverse ? count - 1 - base : base]);
    const Vector3 to(nodes[reverse ? count - 2 - base : base + 1]);
    const Vector3 along = Normalized(to - from);
    Vector3 position =
        from + (to - from) * t + Vector3(-along.y * initialLocalPosition.x, along.x * initialLocalPosition.y, 0);
    const Ref<Transform> system = transform->Parent();
    // The shift cancels the system's x and y in the final sum and puts the rope's in their place;
    // the depth stays the system's.
    if (reverse) {
        const Ref<Transform> view = system->Parent();
        const Ref<Transform> rope = view ? view->Parent() : nullptr;
        const Vector3 shift = rope ? rope->Position() - system->Position() : Vector3(0);
        position = Vector3(position.x + shift.x, position.y + shift.y, 0);
    }
    return position + system->Position();
}

void HoseTrailParticle::Initialize(const HoseParticleSystemInfo& particleSystemInfo) {
    TakeSettings(particleSystemInfo);
    renderer = transform->GetObject()->AddComponent<LineRenderer>();
    renderer->SetStartWidth(particleSystemInfo.scale);
    renderer->SetEndWidth(particleSystemInfo.scale);
    renderer->SetPositionCount(trailSegments);
    if (particleSystemInfo.trailMaterial) renderer->SetSharedMaterial(particleSystemInfo.trailMaterial);
    renderer->SetStartColor(Color::White().WithAlpha(particleSystemInfo.opacity));
    renderer->SetEndColor(Color::White().WithAlpha(0));
    renderer->SetUseWorldSpace(false);
    transform->SetLocalPosition(Vector3(0));
}

void HoseTrailParticle::UpdateParticle(const Line& nodes, float splineLength) {
    if (!isActive) return;
    Advance(splineLength);
    if (isActive) UpdatePosition(nodes, splineLength);
}

void HoseTrailParticle::UpdatePosition(const Line& nodes, float /*splineLength*/) {
    for (int i = 0; i < trailSegments; ++i) {
        // Point 0 is the head. At progress 0.1 the points sit at 0.1, 0.04, 0, 0 and 0, so the
        // streak grows out of the entry.
        progresses[i] = Mathf::Clamp(progress - segmentLength * i, 0, lastProgress);
        positions[i] = transform->InverseTransformPoint(Locate(nodes, progresses[i]));
        renderer->SetPosition(i, positions[i]);
    }
}

}  // namespace Drennick::Pipes
