/*
 * Breaks an object by hiding its intact root and showing loose pieces, and puts everything back on
 * Reset. Contacts, particles and DestroyObject go through TryCollide, which lets one break
 * through, pushes the pieces, plays the effect and raises OnDestroyed. Break is a shorter way,
 * with no effect and no event. OnCreated gives the object and its pieces a
 * ShatteredObjectController, which records the starting pose that Reset needs.
 */
#include "level_world/objects/level_object_destruction_handler.h"

#include "engine/particles/particle_system.h"
#include "engine/physics/2d/physics_2d.h"
#include "engine/ui/input/input.h"
#include "framework/build/build_info.h"
#include "game_services/data/data_hub.h"
#include "game_services/levels/level.h"
#include "game_services/services_hub.h"
#include "game_services/themes/theme_influenced_object.h"
#include "level_world/objects/destroyable_object_data.h"
#include "level_world/objects/fractures_handler.h"
#include "puzzle/segments/levels/reference_level.h"

namespace Drennick {

using Kestro::Services::HapticType;
using Kestro::Services::ServicesHub;

namespace {

constexpr float effectLifetime = 4;

}  // namespace

const char* LevelObjectDestructionHandler::BreakSound(ObjectType type) {
    switch (type) {
        case ObjectType::Mud:
            return "sand_dirt";
        case ObjectType::Bottle:
            return "glass_break";
        case ObjectType::Chicken:
            return "chicken_disappear";
        case ObjectType::Duck:
            return "rubber_toy";
        case ObjectType::None:
            break;
    }
    return nullptr;
}

// The recorded pose must be the untouched one, so this has to run before the first break.
void LevelObjectDestructionHandler::ShatteredObjectController::Init(bool shouldDownscale) {
    const Ref<Transform> transform = GetTransform();
    defaultPosition = transform->LocalPosition();
    defaultRotation = transform->LocalRotation();
    startScale = transform->LocalScale();
    shouldScaleDown = shouldDownscale;
    Reset();
}

void LevelObjectDestructionHandler::ShatteredObjectController::Reset() {
    const Ref<Transform> transform = GetTransform();
    transform->SetLocalPosition(defaultPosition);
    transform->SetLocalRotation(defaultRotation);
    transform->SetLocalScale(startScale);
    if (const auto body = GetComponent<Rigidbody2D>()) body->Sleep();
}

// Runs each time the piece is shown, so every break starts a new shrink; hiding the piece kills
// it.
void LevelObjectDestructionHandler::ShatteredObjectController::OnActivated() {
    if (!shouldScaleDown) return;
    const auto data = Kestro::Services::DataHub::Instance()->DestroyableObject();
    scaleTween = Tween::Scale(this, GetTransform(), 0, data->ScaleDownDuration()).SetDelay(data->ScaleDownDelay());
}

void LevelObjectDestructionHandler::OnCreated() {
    objectCollider = GetComponent<Collider2D>();
    vibration = ServicesHub::Instance()->VibrationService();
    // The object itself is tracked too, so Reset returns it to its place if it was pushed away,
    // but it never shrinks.
    AddController(GetObject(), false);
    if (shatteredRoot) {
        for (const Ref<Transform>& piece : shatteredRoot->GetComponentsInChildren<Transform>()) {
            if (piece != shatteredRoot->GetTransform()) AddController(piece->GetObject(), shouldScaleDownParts);
        }
    }
    ThemeHiddenPieces();
    Reset();
}

void LevelObjectDestructionHandler::AddController(const Ref<SceneObject>& object, bool shouldDownscale) {
    const auto controller = object->AddComponent<ShatteredObjectController>();
    controller->Init(shouldDownscale);
    shatteredObjects.push_back(controller);
}

void LevelObjectDestructionHandler::ThemeHiddenPieces() {
    const auto level = ServicesHub::Instance()->LevelService()->ActiveLevel();
    if (!shatteredRoot || !level) return;
    // Pieces that are active style themselves; the others would show the default look when they appear.
    const auto theme = level->Reference()->ThemeType;
    for (const auto& themed : shatteredRoot->GetComponentsInChildren<Kestro::Services::ThemeInfluencedObject>(true)) {
        if (themed->GetObject()->ActiveInHierarchy()) continue;
        themed->UpdateComponents();
        themed->SetThemeValues(theme);
    }
}

void LevelObjectDestructionHandler::Reset() {
    // Hiding comes first: it makes the pieces kill their shrink tweens and a FracturesHandler set
    // its pieces to scale 1. The loop below can then restore the recorded scales for good.
    ShowPieces(false);
    for (const Ref<ShatteredObjectController>& controller : shatteredObjects) controller->Reset();
    if (objectCollider) objectCollider->SetEnabled(true);
    isBroken = false;
    isLockedForCollision = false;
}

void LevelObjectDestructionHandler::ShowPieces(bool value) {
    if (activeRoot) activeRoot->SetActive(!value);
    if (shatteredRoot) shatteredRoot->SetActive(value);
}

void LevelObjectDestructionHandler::OnFrame() {
    // A cheat for trying the pieces out.
    if (Input::KeyWentDown(KeyCode::Space) && Modules::General::BuildInfo::IsDebugBuild()) Break();
}

void LevelObjectDestructionHandler::OnContactBegin(const Contact2D& contact) {
    const float speed = glm::length(contact.relativeVelocity);
    if (speed < minForceToBreak) return;
    TryCollide(Push{contact.points.front(), contact.relativeVelocity, speed});
}

void LevelObjectDestructionHandler::OnParticleHit(ParticleSystem& system) {
    const std::vector<ParticleHit> hits = system.HitsOn(GetObject());
    if (hits.empty()) return;
    // The speeds of all the hits are added up, so a stream can break what one drop cannot: with a
    // minimum of 10, three hits at speed 4 make 12 and pass. The push then uses the last hit
    // alone, with a force of 4.
    float speeds = 0;
    for (const ParticleHit& hit : hits) speeds += glm::length(hit.velocity);
    if (speeds < minForceToBreak) return;
    const ParticleHit& last = hits.back();
    TryCollide(Push{Vector2(last.intersection), Vector2(last.velocity), glm::length(last.velocity)});
}

void LevelObjectDestructionHandler::TryCollide(std::optional<Push> push) {
    if (isLockedForCollision || isBroken) return;
    isLockedForCollision = true;
    isBroken = true;
    if (objectCollider) objectCollider->SetEnabled(false);
    // Both roots are needed for the swap; without one the object keeps its look, but the effect
    // and OnDestroyed still follow.
    if (activeRoot && shatteredRoot) {
        // The pieces have to be active before the push, as AddImpulse searches for bodies without
        // asking for inactive ones.
        ShowPieces(true);
        if (push && shouldAddImpulse) AddImpulse(push->point, push->direction, push->force);
    }
    PlayBreakEffect();
    if (objectType == ObjectType::Mud) vibration->PlayVibration(HapticType::MediumImpact);
    OnDestroyed.Raise(this);
}

void LevelObjectDestructionHandler::PlayBreakEffect() {
    // The sound depends on the effect: with no collisionEffect, none is played.
    if (!collisionEffect) return;
    Destroy(Instantiate(collisionEffect, GetTransform()), effectLifetime);
    if (const char* sound = BreakSound(objectType)) ServicesHub::Instance()->Sounds()->Play(sound);
}

void LevelObjectDestructionHandler::AddImpulse(Vector2 point, Vector2 direction, float force) {
    const float length = glm::length(direction);
    // A push with almost no direction becomes zero, which avoids a division by zero.
    const Vector2 unit = length > 0.00001f ? direction / length : Vector2(0);
    for (const Ref<Rigidbody2D>& body : shatteredRoot->GetComponentsInChildren<Rigidbody2D>()) {
        // Mass is multiplied in so that light and heavy pieces gain the same speed. For direction
        // (3, 4), force 5, mass 2 and multiplier 1, the unit is (0.6, 0.8) and the impulse (6, 8).
        body->AddImpulseAtPoint(unit * force * body->Mass() * impulseMultiplier, point);
    }
}

void LevelObjectDestructionHandler::Break() {
    // Setting isBroken here also makes TryCollide ignore hits until Reset.
    if (std::exchange(isBroken, true)) return;
    ShowPieces(true);
    if (!shatteredRoot) return;
    const Vector3 centre = shatteredRoot->GetTransform()->Position();
    AddImpulse({centre.x, centre.y}, {0, 1}, impulseMultiplier);
    if (const auto fractures = shatteredRoot->GetComponent<FracturesHandler>()) fractures->StartTimer();
}

}  // namespace Drennick
