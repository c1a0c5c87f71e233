/*
 * Compares a hose's length with a limit and, when the result flips, tells the sound handler and
 * the rope. UpdateHoseLength goes through SetIsHoseMaxTensionReached, which can also be called
 * directly to clear the state.
 */
#include "puzzle/hoses/hose_tension_controller.h"

#include "puzzle/hoses/hose_sound_handler.h"
#include "puzzle/hoses/rope/elastic_rope_controller.h"
#include "puzzle/puzzle_services.h"

namespace Drennick::Pipes {
namespace {

// With a reach of 5, full stretch counts from about 4.8.
constexpr float slack = 0.2f;

}  // namespace

HoseTensionController::HoseTensionController(Ref<HoseSoundHandler> soundHandler,
                                             Ref<ElasticRopeController> ropeController, float hoseMaxLength)
    : soundHandler(std::move(soundHandler)),
      ropeController(std::move(ropeController)),
      maxHoseLength(hoseMaxLength - slack) {}

void HoseTensionController::UpdateHoseLength(float currentLength) {
    SetIsHoseMaxTensionReached(maxHoseLength - currentLength < Mathf::epsilon);
}

void HoseTensionController::SetIsHoseMaxTensionReached(bool value) {
    // Repeated values stop here, so the collision sound plays once per stretch, not on every
    // update.
    if (value == isHoseMaxTensionReached) return;
    if (soundHandler) soundHandler->SetShouldSignalHoseMaxLengthReached(value);
    if (ropeController) ropeController->SetTensionTweenState(value);
    isHoseMaxTensionReached = value;
    if (value) PlaySound("gofra_collision");
}

}  // namespace Drennick::Pipes
