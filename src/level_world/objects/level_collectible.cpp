/*
 * Runs the life of a pick-up item: idle swing, collection, flight to the HUD and return to its
 * place. isCollected is the gate: ResetState closes it, BecomeCollectable opens it after a delay,
 * and Collect closes it again. Subclasses choose counter before they call the base Collect, and
 * PlayPickUp builds the whole sequence from it. The stages move the same transform, so both
 * ResetState and Collect first kill the tweens that are left on it.
 */
#include "level_world/objects/level_collectible.h"

#include "app_flow/level_screens/in_game_screen.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/2d/collider_2d.h"
#include "engine/render/camera.h"
#include "game_services/levels/level.h"
#include "game_services/services_hub.h"
#include "game_services/themes/theme_influenced_object.h"
#include "level_world/objects/game_camera.h"
#include "ui/core/ui_manager.h"

namespace Drennick {

using Kestro::Services::HapticType;
using Kestro::Services::ServicesHub;

namespace {

constexpr float pickUpEffectScale = 0.6f;
constexpr float revealEffectScale = 0.85f;
constexpr float resetDelayAtCreation = 1;
constexpr Vector3 riseOffset{0, 2, -10};
constexpr float riseTime = 0.5f;
constexpr float pauseBeforeFlight = 0.15f;
constexpr float flightTime = 0.6f;

}  // namespace

// One event serves all items, so a listener hears every pick-up and has to remove itself before it
// goes.
Event<Ref<LevelCollectible>>& LevelCollectible::OnCollect() {
    struct Shared {
        Event<Ref<LevelCollectible>> onCollect;
    };
    return Slot<Shared>().onCollect;
}

void LevelCollectible::OnCreated() {
    uiManager = Modules::General::Services::GetService<Modules::UiKit::IUiManager>();
    originalPosition = GetTransform()->Position();
    vfx = CreateEffect(vfxTemplate, pickUpEffectScale);
    if (revealVfxTemplate) revealVfx = CreateEffect(revealVfxTemplate, revealEffectScale);
    ResetState(resetDelayAtCreation);
    // ResetState has just switched the object on, so an item authored as hidden can be switched
    // off only after it.
    GetObject()->SetActive(!hidden);
}

Ref<ParticleSystem> LevelCollectible::CreateEffect(const Ref<SceneObject>& effectTemplate, float scale) {
    const Ref<SceneObject> effect = Instantiate(effectTemplate, GetTransform());
    const Ref<ParticleSystem> system = effect->GetComponentInChildren<ParticleSystem>(true);
    if (!system) throw ContentError(effectTemplate->Name() + " has no particle system");
    system->GetTransform()->SetLocalScale(Vector3(scale));
    system->Stop();
    return system;
}

void LevelCollectible::OnStarted() {
    const auto level = ServicesHub::Instance()->LevelService()->ActiveLevel();
    if (!level) return;
    const auto theme = level->GetCurrentLevelThemeType();
    for (const auto& themed : GetComponentsInChildren<Kestro::Services::ThemeInfluencedObject>()) {
        themed->UpdateTheme(theme);
    }
}

void LevelCollectible::OnDeactivated() {
    Tween::KillByTarget(GetTransform());
}

void LevelCollectible::SetHidden(bool value) {
    hidden = value;
    if (hidden) return;
    ResetState(0);
    if (revealVfx) revealVfx->Play();
}

void LevelCollectible::ResetState(float delay) {
    Tween::KillByTarget(GetTransform());
    Tween::KillByTarget(this);
    // A flight that was under way must not put the item away after the reset.
    collectSequence.Kill();
    // Ends a wait left from an earlier reset, which would otherwise open the item before the new
    // delay is over.
    StopTasks();
    isCollected = true;
    GetObject()->SetActive(true);
    GetTransform()->SetPosition(originalPosition);
    GetTransform()->SetLocalScale(Vector3(1));
    SetColliderEnabled(true);
    StartIdleAnimation();
    Run(BecomeCollectable(delay));
}

Task LevelCollectible::BecomeCollectable(float delay) {
    co_await NextFrame();
    // On top of the animation that the reset began: the two swings add up.
    StartIdleAnimation();
    co_await Seconds(delay);
    isCollected = false;
}

void LevelCollectible::StartIdleAnimation() {
    const Ref<Transform> transform = GetTransform();
    Tween::LocalPosition(GetObject(), transform, Coordinate::Y, 0.15f, 2)
        .SetEase(Ease::InOutSine)
        .SetLoops(-1, LoopType::Yoyo);
    transform->SetLocalEulerAngles({0, -20, 0});
    Tween::Rotation(GetObject(), transform, {0, 20, 0}, 1.2f, RotateMode::WorldAxisAdd)
        .SetEase(Ease::InOutSine)
        .SetLoops(-1, LoopType::Yoyo);
}

void LevelCollectible::Collect() {
    // Only the first hit gets through; later ones during the rise or flight return here, so the
    // item is counted once.
    if (std::exchange(isCollected, true)) return;
    Tween::KillByTarget(GetTransform());
    collectSequence = PlayPickUp();
    SetColliderEnabled(false);
    ServicesHub::Instance()->VibrationService()->PlayVibration(HapticType::LightImpact);
    // Raised at the start of the pick-up, so a listener counts the item over a second before the
    // HUD counter does.
    OnCollect().Raise(this);
}

// Builds the stages as one sequence: 0.5 seconds of rise, then with a counter 0.15 of pause and
// 0.6 of flight, so Earn comes 1.25 seconds after the pick-up. Without a counter the item is gone
// after 0.5.
Sequence LevelCollectible::PlayPickUp() {
    const Ref<SceneObject> object = GetObject();
    const Ref<Transform> transform = GetTransform();
    const Sequence sequence = Tween::NewSequence(object);
    sequence.AppendCallback([this] { vfx->Play(); })
        .Append(Tween::Position(object, transform, transform->Position() + riseOffset, riseTime).SetEase(Ease::OutBack))
        .Join(Tween::Scale(object, transform, scaleOnShow, riseTime).SetEase(Ease::Linear))
        .Join(Tween::Rotation(object, transform, {0, 360, 0}, riseTime, RotateMode::WorldAxisAdd)
                  .SetEase(Ease::InOutSine));
    // Without a HUD to count it, the item only rises and goes.
    if (counter && uiManager) {
        sequence.AppendCallback([this] { counter->Show(); })
            .AppendInterval(pauseBeforeFlight)
            .Append(FlyToCounter(flightTime))
            .Join(Tween::Scale(object, transform, 1, flightTime).SetEase(Ease::InOutSine));
    }
    sequence.OnComplete([this] {
        if (counter) counter->Earn();
        GetObject()->SetActive(false);
    });
    return sequence;
}

Tween LevelCollectible::FlyToCounter(float duration) {
    // Taken once, while the sequence is being built, so the flight heads for where the counter
    // stood at the pick-up.
    const Vector3 target = uiManager->UiCamera()->WorldToViewportPoint(counter->FlyTarget());
    const Ref<Transform> transform = GetTransform();
    // The flight is tweened in viewport space, because the counter is seen by the UI camera and
    // the item by the game camera, and a viewport point means the same place on screen to both.
    // Each step asks for the game camera anew, so the item keeps its path on screen when that
    // camera moves.
    const auto seen = [transform] { return GameCamera()->WorldToViewportPoint(transform->Position()); };
    const auto place = [transform](Vector3 viewportPoint) {
        const Vector3 world = GameCamera()->ViewportToWorldPoint(viewportPoint);
        transform->SetPosition({world.x, world.y, ZOffsetOnShow});
    };
    return Tween::To(GetObject(), seen, place, target, duration).DependOn(transform);
}

Ref<Kestro::Gui::InGameScreen> LevelCollectible::ActiveGameScreen() const {
    return uiManager ? uiManager->ScreenManager()->GetActiveScreen<Kestro::Gui::InGameScreen>() : nullptr;
}

void LevelCollectible::SetColliderEnabled(bool value) {
    // The search includes inactive children, and an item without a collider is left as it is.
    if (const auto collider = GetComponentInChildren<Collider2D>(true)) collider->SetEnabled(value);
}

}  // namespace Drennick
