/*
 * Collects the halos once, sorts them along the controller's own x axis, and on activation gives
 * each the same endless grow-and-shrink sequence. The sequences differ just in phase, which makes
 * the pulse travel. Deactivation kills them by their shared id.
 */
#include "builder/ambience/light_bulbs_controller.h"

#include "builder/scene/scene_helpers.h"
#include "engine/tween/tween.h"
#include "engine/tween/tween_node.h"

namespace Modules::UiKit::Builder {

namespace {

constexpr float pulseScale = 1.6f;
constexpr float halfCycle = 0.8f;
constexpr float headStartPerBulb = 0.4f;

}  // namespace

void LightBulbsController::OnCreated() {
    bulbHalos = FindBySuffix(*this, "_halo", false);
    std::ranges::stable_sort(bulbHalos, {}, [this](const Ref<Transform>& halo) {
        return GetTransform()->InverseTransformPoint(halo->Position()).x;
    });
}

void LightBulbsController::OnActivated() {
    int index = 0;
    for (const Ref<Transform>& halo : bulbHalos) {
        // Deactivation can stop a halo in mid-pulse, so each starts again from its resting size.
        halo->SetLocalScale(Vector3(1));
        const Tween pulse = Tween::NewSequence(this)
                                .Append(Tween::Scale(this, halo, pulseScale, halfCycle).SetEase(Ease::OutQuad))
                                .Append(Tween::Scale(this, halo, 1.0f, halfCycle).SetEase(Ease::InQuad))
                                .SetLoops(-1)
                                .SetId(this);
        // A full cycle takes 1.6 s, so bulb 2 begins 0.8 s in, at its peak, and bulb 4 is in step
        // with bulb 0 again.
        pulse.Node()->Advance(index++ * headStartPerBulb);
    }
}

void LightBulbsController::OnDeactivated() {
    Tween::KillById(this);
}

}  // namespace Modules::UiKit::Builder
