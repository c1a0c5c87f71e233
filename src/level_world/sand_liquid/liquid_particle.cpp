/*
 * Runs a single drop of liquid. Initialize must come first, as it stores the source and settings
 * that Emit uses to place and launch the drop. OnPhysicsStep then takes one of two courses: an
 * endless drop falls until it passes minY and is emitted again, while a mortal one changes size
 * with age and is switched off at the end of its life. DisableParticle reports the end through the
 * completed event.
 */
#include "level_world/sand_liquid/liquid_particle.h"

#include "engine/physics/2d/rigidbody_2d.h"
#include "engine/render/sprite_renderer.h"
#include "level_world/input_camera/layer_manager.h"

namespace Drennick {

namespace {

struct ParticleEvents {
    Event<Ref<LiquidParticle>> completed;
};

constexpr PropertyId colorId{"_Color"};
constexpr PropertyId colorLightId{"_ColorLight"};
constexpr PropertyId colorDarkId{"_ColorDark"};

// The distance includes alpha, so opaque black and clear need separate tests. The squared limit
// accepts colours within about 1e-5 of either.
bool IsUnset(Color color) {
    const auto distance = [&](Color other) {
        const Vector4 d = color.ToVector() - other.ToVector();
        return glm::dot(d, d);
    };
    return distance(Color::Black()) < 9.9999994e-11f || distance(Color::Clear()) < 9.9999994e-11f;
}

Color Squared(Color c) {
    return {c.r * c.r, c.g * c.g, c.b * c.b, c.a * c.a};
}

}  // namespace

Event<Ref<LiquidParticle>>& LiquidParticle::OnComplete() {
    return Slot<ParticleEvents>().completed;
}

void LiquidParticle::OnCreated() {
    rigidBody = GetComponent<Rigidbody2D>();
}

float LiquidParticle::Velocity() const {
    return rigidBody ? glm::length(rigidBody->Velocity()) : 0;
}

void LiquidParticle::Initialize(const Info& info, const LiquidData::LiquidColorInfo& colorInfo,
                                const Ref<Transform>& source) {
    sourceInfo = info;
    sourceTransform = source;
    GetObject()->SetLayer(LayerManager::WaterLayer());
    // A life of 0 means endless, which also keeps OnPhysicsStep from dividing by zero.
    infinite = info.life == 0 || std::isinf(info.life);

    if (colorInfo.baseColors.empty()) throw InvalidOperationError("A liquid's base colours must not be empty");
    if (sourceInfo.colorIndex >= 0) {
        // An index past the end takes the last colour, so 7 among three colours becomes 2; a
        // negative index picks one at random.
        sourceInfo.colorIndex = std::min(sourceInfo.colorIndex, int(colorInfo.baseColors.size()) - 1);
        const float variance = 1 + colorInfo.colorVariance * (0.5f - Random::Value());
        color = colorInfo.baseColors[sourceInfo.colorIndex] * variance;
    } else {
        color = colorInfo.baseColors[Random::Index(colorInfo.baseColors.size())];
    }
    // The lighter colour is worked out before SetColors scales the alpha of the base colour.
    SetColors(IsUnset(colorInfo.lightColor) ? color * 1.5f : colorInfo.lightColor);

    rigidBody = GetComponent<Rigidbody2D>();
    if (rigidBody) rigidBody->SetLinearDrag(infinite ? 0.2f : 1.3f);
    GetTransform()->SetLocalScale(Vector3(sourceInfo.startScale));
    if (trail) trailRenderer = trail->GetComponent<SpriteRenderer>();
}

void LiquidParticle::SetColors(Color lightColor) {
    // This changes the stored colour, so a second call without assigning it afresh would scale the
    // alpha twice.
    color.a *= alphaMultiplier;
    if (mainRenderer) mainRenderer->SetColor(Squared(color));
    if (!volumeRenderer) return;
    volumeRenderer->SetColor(color);
    PropertyBlock& block = volumeRenderer->Properties();
    block.SetColor(colorId, color);
    block.SetColor(colorLightId, lightColor);
    block.SetColor(colorDarkId, color * 0.5f);
}

void LiquidParticle::Emit() {
    life = 0;
    isActive = true;
    GetObject()->SetActive(true);

    // The variance is the full width of the cone: 20 gives up to 10 degrees to either side of the
    // source's negative x axis.
    const float spread = sourceInfo.angleVariance * (0.5f - Random::Value());
    const Vector3 direction = AngleAxis(spread, Axis::forward) * (sourceTransform->Rotation() * Vector3(-1, 0, 0));
    // A radius drawn evenly puts the drops more densely near the centre than an even spread over
    // the disc would.
    const float radius = sourceInfo.spawnRadius * Random::Value();
    const float turn = 2 * Mathf::pi * Random::Value();
    const Vector3 origin = sourceTransform->Position();
    GetTransform()->SetPosition({origin.x + radius * std::cos(turn), origin.y + radius * std::sin(turn), origin.z});
    if (rigidBody) rigidBody->SetVelocity(Vector2(direction) * sourceInfo.speed);
}

void LiquidParticle::OnPhysicsStep() {
    // Skipped steps do not age the drop either, so a larger _interval lengthens its life. It must
    // not be zero.
    if (!isActive || Time::FrameCount() % _interval != 0) return;
    UpdateTrail();
    if (infinite) {
        if (rigidBody) rigidBody->AddForce({0, -sourceInfo.additionalGravity});
        if (GetTransform()->Position().y >= minY) return;
        // Its emitter may have gone with the pouring effect that held it; then the drop has nowhere to restart.
        if (!sourceTransform) return DisableParticle();
        return Emit();
    }
    // Squaring the share makes the size change slowly at first: from scale 1 to 0, half the life
    // gives 0.75.
    const float share = life / sourceInfo.life;
    GetTransform()->SetLocalScale(
        Vector3(sourceInfo.startScale + share * share * (sourceInfo.endScale - sourceInfo.startScale)));
    life += Time::PhysicsStep();
    if (life >= sourceInfo.life) DisableParticle();
}

void LiquidParticle::UpdateTrail() {
    if (!trail || !trail->GetObject()->ActiveInHierarchy()) return;
    const Vector2 velocity = rigidBody ? rigidBody->Velocity() : Vector2(0);
    // The trail points against the motion, so a drop falling straight down turns it to 90 degrees.
    const Quaternion target = AngleAxis(glm::degrees(std::atan2(-velocity.y, -velocity.x)), Axis::forward);
    float speedTerm = glm::length(velocity);
    if (infinite) {
        // A lerp between quaternions loses unit length, hence the normalize. The turn closes 5
        // percent of the gap per update, which smooths out jitter.
        trail->SetRotation(glm::normalize(glm::lerp(trail->Rotation(), target, 0.05f)));
        speedTerm = std::max(0.0f, (speedTerm - minTrailSpeed) * 1.2f);
    } else {
        trail->SetRotation(target);
    }
    // Smaller drops get a larger k and so a longer trail; the 0.01 avoids division by zero at
    // scale 0.
    const float k = 1 / (GetTransform()->LocalScale().x + 0.01f);
    if (trailRenderer)
        trailRenderer->SetColor({color.r * color.r, color.g * color.g, color.b * color.b, (color.a + k) * color.a});
    Vector3 scale = trail->LocalScale();
    // With k = 1 and a speed term of 2 the target is 2.9 unless maxTrailScale is lower, and a
    // trail at 1 grows to 1.019.
    scale.x = Mathf::Lerp(scale.x, std::min(speedTerm * k + 0.9f, maxTrailScale), 0.01f);
    trail->SetLocalScale(scale);
}

void LiquidParticle::DisableParticle() {
    isActive = false;
    GetObject()->SetActive(false);
    // Raised last, so a listener that emits the drop again does not have its new state
    // overwritten.
    OnComplete().Raise(this);
}

void LiquidParticle::LimitVelocity() {
    // Caps the speed and keeps the direction: a speed of 5 becomes 0.1, while 0.05 stays.
    if (rigidBody) rigidBody->SetVelocity(ClampLength(rigidBody->Velocity(), 0.1f));
}

}  // namespace Drennick
