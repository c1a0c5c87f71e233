/*
 * Runs a pin from the tap until it is gone. Overlaps collect the holders that it passes through,
 * and a tap then casts a ray ahead of it. If the way is free, the pin slides out, opens those
 * holders, is handed over to physics and is switched off. If another pin blocks it, only its model
 * knocks against that pin and comes back. The flag isReleased is set once and not cleared here; it
 * stops further taps and tells other pins that this one no longer blocks them.
 */
#include "puzzle/valves_pins/pin_stick_handler.h"

#include "engine/particles/particle_system.h"
#include "engine/physics/3d/collider.h"
#include "engine/physics/3d/physics.h"
#include "engine/physics/3d/rigidbody.h"
#include "framework/scheduler/scheduler.h"
#include "game_services/levels/level.h"
#include "game_services/levels/level_service.h"
#include "level_world/input_camera/layer_manager.h"
#include "puzzle/puzzle_services.h"
#include "puzzle/valves_pins/pin_handler.h"

namespace Drennick::Pipes {
namespace {

constexpr const char* hintKey = "label_tutorial_tap_to_pull_out";
constexpr float towardsCamera = 5;
constexpr float liftOnRelease = 3;
constexpr float slideTime = 0.35f;
constexpr float flightTime = 1;  ///< Real seconds from the end of the slide until the pin is gone.
constexpr float pushForce = 1200;
constexpr float pushTorque = 800;
constexpr float fallForce = 100;  ///< Every physics step, on top of gravity.
// With the usual bounce curve the model first reaches its target at 1/2.75 of bounceTime, about
// 0.18 s, so the sound and effect come just after the first knock.
constexpr float collisionDelay = 0.22f;
constexpr float bounceTime = 0.5f;
constexpr float effectDepth = -10;

Ref<Kestro::Services::IPlayerDataService> PlayerData() {
    return ServicesHub::Instance()->PlayerDataService();
}

/// The effects' parent: the level, or the room when there is none.
Ref<Transform> EffectsParent(const Ref<Transform>& fallback) {
    const Ref<Kestro::Services::Level> level = ServicesHub::Instance()->LevelService()->ActiveLevel();
    return level ? level->GetTransform() : fallback;
}

Ref<ParticleSystem> SpawnEffect(VFXEffectType type, const Ref<Transform>& parent) {
    const Ref<SceneObject> effect = Effects()->LoadVFXEffect(type);
    // Null stands both for an effect that didn't load and for one without a particle system, so
    // callers check the result before they use it.
    if (!effect) return nullptr;
    return Instantiate(effect, parent)->GetComponentInChildren<ParticleSystem>(true);
}

}  // namespace

}  // namespace Drennick::Pipes

using namespace Drennick::Pipes;

void PinStickHandler::OnActivated() {
    pins.clear();
    if (pinStickModel) {
        const Ref<Transform> model = pinStickModel->GetTransform();
        model->SetLocalPosition(model->LocalPosition() - Vector3(0, 0, towardsCamera));
    }
    rigidBody = GetComponent<Rigidbody>();
    sequence = Tween::NewSequence(this);
    // The collider's y size is taken as the pin's length, matching the up axis that the ray and
    // the slide follow. Without a box the length keeps its former value, at first 0.
    if (const Ref<BoxCollider> box = GetComponent<BoxCollider>()) pinLength = box->Size().y;
    if (tapHand) tapHand->SetActive(false);
}

void PinStickHandler::OnDeactivated() {
    // The caption hangs beside the active screen, not under the pin, so it wouldn't vanish
    // together with the pin.
    hint.RemoveCaption();
}

void PinStickHandler::OnOverlapBegin(Collider& other) {
    const Ref<PinHandler> holder = other.GetComponent<PinHandler>();
    // A holder that is met twice is listed once, or it would be opened twice and get two effects.
    if (holder && std::ranges::find(pins, holder) == pins.end()) pins.push_back(holder);
}

void PinStickHandler::OnPhysicsStep() {
    if (isReleased && rigidBody) rigidBody->AddForce(-Axis::up * fallForce);
}

// The ray reaches half a pin's length past the pin: with a length of 4 it is cast over 6. The way
// is free if nothing is hit, if the hit has no pin above it, or if that pin is already released,
// even while it is still sliding. Only a blocked result writes hitDistance, which Bounce needs, so
// this must run before Bounce.
bool PinStickHandler::CanReleasePin(Vector3& hitPoint) {
    hitPoint = Vector3(0);
    const Ref<Transform> transform = GetTransform();
    const auto hit = Physics::Raycast({transform->Position(), transform->Up()}, pinLength * 1.5f,
                                      QueryFilter(Drennick::LayerManager::PinsLayerMask(), true));
    if (!hit || !hit->collider) return true;
    const Ref<PinStickHandler> other = hit->collider->GetComponentInParent<PinStickHandler>();
    if (!other || other->IsReleased()) return true;
    hitDistance = hit->distance;
    hitPoint = hit->point;
    return false;
}

void PinStickHandler::OnFingerTouch() {
    // A tap during a bounce is dropped; otherwise Bounce would take a displaced model's height as
    // its resting place.
    if (isReleased || (sequence.IsActive() && sequence.IsPlaying())) return;
    HideTutorial();
    // The lesson is the tap itself, so it counts as learnt even when the pin turns out to be
    // stuck.
    PlayerData()->SetWasPinTutorialCompleted(true);
    Vector3 hitPoint;
    if (CanReleasePin(hitPoint)) return Release();
    Bounce(hitPoint);
}

void PinStickHandler::Release() {
    // Set before anything moves, so that a second tap is refused and pins behind this one find
    // their way free at once.
    isReleased = true;
    if (pinStickModel) {
        const Ref<Transform> model = pinStickModel->GetTransform();
        const Vector3 scale = model->LocalScale();
        // The model starts at nine tenths of its size and springs back to the scale read above,
        // which gives the tap a small pop.
        model->SetLocalScale(scale * 0.9f);
        Tween::Scale(this, model, scale, 0.3f).SetEase(Ease::OutBack);
    }
    const Ref<Transform> transform = GetTransform();
    transform->SetPosition(transform->Position() - transform->Forward() * liftOnRelease);
    // Measured after the lift. With a length of 4 the tail lies 1.8 behind the pin's position. A
    // holder 1 ahead of the old position is then 2.8 away along the pin and 3 in depth, so the
    // slide is about 4.1 long.
    const Vector3 tail = transform->Position() - transform->Up() * (pinLength * 0.45f);
    const float distance = glm::distance(NearestHolderPosition(), tail);
    // Out along its own length, however the room has turned it.
    const Vector3 along = transform->LocalRotation() * Axis::up;
    // Both the start and the direction are in the parent's space, so the slide goes along with a
    // room that moves. The holders open only when it has ended.
    Tween::LocalPosition(this, transform, transform->LocalPosition() + along * distance, slideTime)
        .SetEase(Ease::InQuad)
        .OnComplete([this] { FlyAway(); });
    PlaySound("pin_open");
    Vibrate(HapticType::MediumImpact);
    PlayReleaseEffects();
}

/// Of the holders that it passes through, the one nearest to its middle; the origin when there is none.
Vector3 PinStickHandler::NearestHolderPosition() const {
    const Ref<Transform> transform = GetTransform();
    const Vector3 middle = transform->Position() + transform->Up() * (pinLength * 0.5f);
    Vector3 nearest{0};
    float best = Mathf::infinity;
    for (const Ref<PinHandler>& holder : pins) {
        if (!holder) continue;
        const Vector3 position = holder->GetTransform()->Position();
        const float distance = glm::distance(position, middle);
        // On a tie the holder listed first stays.
        if (distance >= best) continue;
        best = distance;
        nearest = position;
    }
    return nearest;
}

void PinStickHandler::FlyAway() {
    // The holders are opened here rather than at the tap, so the pipe joint stays apart until the
    // pin has slid out.
    for (const Ref<PinHandler>& holder : pins) {
        if (holder) holder->OnFingerTouch();
    }
    if (rigidBody) {
        const Ref<Transform> transform = GetTransform();
        // This must come before the push, since a kinematic body ignores forces. Clearing the
        // constraints lets the torque spin the pin.
        rigidBody->SetKinematic(false);
        rigidBody->SetUseGravity(true);
        rigidBody->SetConstraints({});
        rigidBody->AddForce(transform->Up() * pushForce);
        rigidBody->AddTorque(transform->Forward() * pushTorque);
    }
    // The object is switched off, not destroyed, and this happens without a rigidbody too.
    Tween::DelayedCall(this, flightTime, [this] { GetObject()->SetActive(false); });
}

void PinStickHandler::PlayReleaseEffects() {
    for (const Ref<PinHandler>& holder : pins) {
        if (!holder) continue;
        const Ref<ParticleSystem> effect =
            SpawnEffect(VFXEffectType::Pin_Release, EffectsParent(GetTransform()->Parent()));
        // The remaining holders would ask for the same effect, so the first failure ends the loop.
        if (!effect) return;
        Vector3 place = holder->GetTransform()->Position();
        // The effects keep the holder's x and y but share one depth.
        place.z = effectDepth;
        effect->GetTransform()->SetPosition(place);
        releaseVfx = effect;
        effect->Play();
    }
}

void PinStickHandler::Bounce(Vector3 hitPoint) {
    // Without a model there is no knock at all, neither sound nor effect.
    if (!pinStickModel) return;
    const Ref<Transform> model = pinStickModel->GetTransform();
    const float base = model->LocalPosition().y;
    Modules::General::Scheduler::Instance()->CallMethodWithDelay(
        this, {this, [this, hitPoint] { PlayStuckEffect(hitPoint); }}, collisionDelay);
    sequence.Kill();
    sequence = Tween::NewSequence(this);
    // Only the model moves; this object and its box stay, so rays from other pins meet it where it
    // was. With a length of 4 and a hit at 3, the model goes up by 3 - 2 + 0.7 = 1.7 and then
    // returns to base. The two halves take 1 s, during which taps are ignored.
    sequence
        .Append(
            Tween::LocalPosition(this, model, Coordinate::Y, base + (hitDistance - pinLength * 0.5f) + 0.7f, bounceTime)
                .SetEase(Ease::OutBounce))
        .Append(Tween::LocalPosition(this, model, Coordinate::Y, base, bounceTime).SetEase(Ease::InSine));
}

void PinStickHandler::PlayStuckEffect(Vector3 hitPoint) {
    PlaySound("pin_collision");
    Vibrate(HapticType::MediumImpact);
    // Spawned at the first knock, then moved and played again at later ones.
    if (!stuckVfx) stuckVfx = SpawnEffect(VFXEffectType::Pin_Stack, EffectsParent(GetTransform()->Parent()));
    if (!stuckVfx) return;
    stuckVfx->GetTransform()->SetPosition(hitPoint);
    stuckVfx->Play();
}

void PinStickHandler::TryShowTutorial() {
    if (PlayerData()->WasPinTutorialCompleted()) return;
    hint.Show(this, tapHand, hintKey, duration, bounceSize);
}

void PinStickHandler::HideTutorial() {
    hint.Dismiss(this);
}
