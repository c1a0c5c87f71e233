/*
 * Gives a key its spin, sparkle and trail on top of the shared pick-up, which Fly starts. Fly does
 * nothing while isCollected is set, so a key in flight or waiting after a reset is left alone.
 */
#include "level_world/objects/level_key.h"

#include "app_flow/level_screens/in_game_screen.h"
#include "engine/particles/particle_system.h"
#include "engine/render/line_renderer.h"
#include "game_services/services_hub.h"

namespace Drennick {

void LevelKey::OnCreated() {
    // This already runs the ResetState below, with trailRenderer still null, so the test for null
    // there is needed.
    LevelCollectible::OnCreated();
    SetItemType(CollectibleType::Key);
    trailRenderer = GetComponent<TrailRenderer>();
}

void LevelKey::ResetState(float delay) {
    if (idleVfx) idleVfx->Play();
    // Back home at once, with no streak across the screen.
    if (trailRenderer) {
        trailRenderer->SetEmitting(false);
        trailRenderer->Clear();
    }
    LevelCollectible::ResetState(delay);
}

void LevelKey::StartIdleAnimation() {
    GetTransform()->SetLocalEulerAngles(Vector3(0));
    // A full turn ends where it began, so the restart shows no jump.
    Tween::LocalRotation(GetObject(), GetTransform(), {0, 360, 0}, rotationTime, RotateMode::LocalAxisAdd)
        .SetLoops(-1, LoopType::Restart)
        .SetEase(rotationEase);
}

void LevelKey::Fly() {
    if (isCollected) return;
    GetTransform()->SetRotation(Quaternion());
    // The idle sparkle travels with the key.
    if (idleVfx) idleVfx->GetTransform()->SetParent(GetTransform());
    if (trailRenderer) trailRenderer->SetEmitting(true);
    const auto screen = ActiveGameScreen();
    counter = screen ? screen->KeysCounter() : nullptr;
    Kestro::Services::ServicesHub::Instance()->VibrationService()->PlayVibration(
        Kestro::Services::HapticType::LightImpact);
    Collect();
}

}  // namespace Drennick
