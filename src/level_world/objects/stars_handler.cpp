/*
 * Shows a result of one to three stars and lets the lost ones drop off the screen. SetStars
 * bounces the whole group in, puts all stars back to rest and then hides or drops those beyond the
 * count. Each StarController moves only its activeState, through one tween sequence plus two
 * scheduler calls for sound and vibration, so a restart has to cancel both kinds. The last count
 * is kept so that a repeated result of one star does not play its fall again.
 */
#include "level_world/objects/stars_handler.h"

#include "engine/render/camera.h"
#include "engine/ui/canvas/canvas.h"
#include "engine/ui/canvas/canvas_group.h"
#include "engine/ui/graphics/image.h"
#include "framework/scheduler/scheduler.h"
#include "game_services/services_hub.h"

namespace Drennick {

namespace {

constexpr float fallDelay = 1;
constexpr float fallTime = 1;
constexpr float fallDepth = 5;  ///< Below the middle of the screen, in world units.
// Counted from the start of the fall: 0.5 + 0.5 = 1, so the star reaches zero size just as the
// fall ends.
constexpr float shrinkStart = 0.5f;
constexpr float shrinkTime = 0.5f;
constexpr float flashTime = 0.5f;
// Counted from the call, not from the fall: the sound comes 0.3 seconds before the star starts to
// drop, the vibration 0.2 seconds after.
constexpr float soundDelay = 0.7f;
constexpr float hapticDelay = 1.2f;

void SetAlpha(const Ref<Image>& image, float alpha) {
    image->SetColor(image->GetColor().WithAlpha(alpha));
}

}  // namespace

void StarController::EnableStar() {
    // A fall that is still under way would otherwise take the star again.
    sequence.Kill();
    // Killing the sequence does not reach the delayed sound and vibration, which belong to the
    // scheduler.
    Modules::General::Scheduler::Instance()->UnscheduleAllMethodForTarget(this);
    ReturnToRest();
    activeState->SetActive(true);
    // The flight fades the emission up to 1, so it has to be cleared for the next one.
    SetAlpha(emission, 0);
}

void StarController::OnDeactivated() {
    sequence.Kill();
    ReturnToRest();
}

void StarController::ReturnToRest() {
    activeState->GetTransform()->SetLocalPosition(Vector3(0));
    activeState->GetTransform()->SetLocalScale(Vector3(1));
}

void StarController::PlayFlyAwayAnimation() {
    const auto scheduler = Modules::General::Scheduler::Instance();
    scheduler->CallMethodWithDelay(
        this, {this, [] { Kestro::Services::ServicesHub::Instance()->Sounds()->Play("Star_left"); }}, soundDelay);
    scheduler->CallMethodWithDelay(this,
                                   {this,
                                    [] {
                                        Kestro::Services::ServicesHub::Instance()->VibrationService()->PlayVibration(
                                            Kestro::Services::HapticType::LightImpact);
                                    }},
                                   hapticDelay);

    const Ref<Transform> star = activeState->GetTransform();
    // The screen may lie anywhere in the world: the star falls to below the middle of its view.
    const auto canvas = GetComponentInParent<Canvas>();
    const auto view = canvas ? canvas->WorldCamera() : nullptr;
    // With the view's middle at a height of 10 the star falls to 5; without a canvas or camera the
    // middle counts as 0.
    const float middle = view ? view->GetTransform()->Position().y : 0;
    sequence.Kill();
    sequence = Tween::NewSequence(this);
    sequence
        .Insert(0, Tween::Position(this, star, Coordinate::Y, middle - fallDepth, fallTime).SetEase(Ease::OutBounce))
        .Insert(0, Tween::ShakeRotation(this, star, {0, 0, 90}, fallTime, 5, 90, true))
        .Insert(shrinkStart, Tween::Scale(this, star, 0, shrinkTime).SetEase(Ease::Linear))
        .Insert(0, Tween::Fade(this, emission, 1, flashTime));
    sequence.SetDelay(fallDelay).OnComplete([this] { activeState->SetActive(false); });
}

void StarsHandler::SetStars(int count) {
    BounceIn();
    // The third star is already hidden and the second has fallen or is falling, so restoring them
    // would replay the loss.
    if (count == 1 && lastStarsCount == 1) return;
    for (const Ref<StarController>& star : stars) star->EnableStar();
    if (count == 2) stars.at(2)->PlayFlyAwayAnimation();
    if (count == 1) {
        // Going straight to one star, the third vanishes at once and only the second falls.
        stars.at(2)->DisableStar();
        stars.at(1)->PlayFlyAwayAnimation();
    }
    lastStarsCount = count;
}

void StarsHandler::BounceIn() {
    starsRoot->GetObject()->SetActive(true);
    starsRoot->GetComponent<CanvasGroup>()->SetAlpha(1);
    // Taken only once, since a later call may come in mid-bounce, when the scale is not the
    // resting one.
    if (!restScale) restScale = starsRoot->LocalScale();
    // A bounce still running would go on writing the scale against the new one.
    Tween::KillByTarget(starsRoot);
    starsRoot->SetLocalScale(Vector3(0));
    Tween::Scale(this, starsRoot, *restScale, 1).SetEase(Ease::OutBounce);
}

}  // namespace Drennick
