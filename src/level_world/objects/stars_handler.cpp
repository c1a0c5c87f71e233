#include "level_world/objects/stars_handler.h"

#include "engine/ui/canvas/canvas_group.h"
#include "engine/ui/graphics/image.h"
#include "framework/scheduler/scheduler.h"
#include "game_services/services_hub.h"
#include "game_services/sound/sounds_service.h"
#include "game_services/vibration/vibration_service.h"

namespace Drennick {

namespace {

using Kestro::Services::ServicesHub;

// How far a lost star falls, in canvas units: off the bottom of the screen.
constexpr float fallDepth = -1400;

}  // namespace

void StarController::EnableStar() {
    sequence.Kill();
    ReturnToRest();
    activeState->SetActive(true);
    emission->SetColor(emission->GetColor().WithAlpha(0));
}

void StarController::ReturnToRest() {
    const Ref<Transform> star = activeState->GetTransform();
    star->SetLocalPosition(Vector3(0));
    star->SetLocalScale(Vector3(1));
    star->SetLocalRotation({});
}

void StarController::OnDeactivated() {
    sequence.Kill();
    ReturnToRest();
}

void StarController::PlayFlyAwayAnimation() {
    const auto scheduler = Modules::General::Scheduler::Instance();
    scheduler->CallMethodWithDelay(this, {this, [] { ServicesHub::Instance()->Sounds()->Play("Star_left"); }}, 0.7f);
    scheduler->CallMethodWithDelay(
        this,
        {this, [] { ServicesHub::Instance()->VibrationService()->PlayVibration(Platform::HapticType::LightImpact); }},
        1.2f);

    const Ref<Transform> star = activeState->GetTransform();
    sequence.Kill();
    sequence = Tween::NewSequence(this);
    sequence.Join(Tween::LocalPosition(this, star, Coordinate::Y, fallDepth, 1).SetEase(Ease::OutBounce))
        .Join(Tween::ShakeRotation(this, star, Vector3(90), 1, 5, 90, true))
        .Join(Tween::Fade(this, emission, 1, 0.5f))
        .Insert(0.5f, Tween::Scale(this, star, 0, 0.5f).SetEase(Ease::Linear))
        .SetDelay(1)
        .OnComplete([this] { activeState->SetActive(false); });
}

void StarsHandler::SetStars(int count) {
    starsRoot->GetObject()->SetActive(true);
    starsRoot->GetComponent<CanvasGroup>()->SetAlpha(1);
    BounceIn();
    if (count == 1 && lastStarsCount == 1) return;
    for (const Ref<StarController>& star : stars) star->EnableStar();
    if (count == 2) stars.at(2)->PlayFlyAwayAnimation();
    if (count == 1) {
        stars.at(2)->DisableStar();
        stars.at(1)->PlayFlyAwayAnimation();
    }
    lastStarsCount = count;
}

void StarsHandler::BounceIn() {
    const Ref<Transform> root = starsRoot;
    Tween::KillByTarget(root);
    const Vector3 rest = restScale.value_or(root->LocalScale());
    restScale = rest;
    root->SetLocalScale(Vector3(0));
    Tween::Scale(this, root, rest, 1).SetEase(Ease::OutBounce);
}

}  // namespace Drennick
