/*
 * Runs one scale animation at a time on the button's object, with currentState telling which.
 * Pointer events come in through Animate, while changes of the flags or of the button's
 * interactable state go to UpdateIdleAnimation. A finished release leads back to the idle loop.
 */
#include "ui/widgets/buttons/button_scale_behaviour.h"

namespace Kestro::Gui {

void ButtonScaleBehaviour::SetIsEnabled(bool value) {
    // The new value is stored before the update reads it, and an unchanged value does not restart
    // the loop.
    if (std::exchange(isEnabled, value) != value) UpdateIdleAnimation();
}

void ButtonScaleBehaviour::SetIsIdleBlocked(bool value) {
    if (std::exchange(isIdleBlocked, value) != value) UpdateIdleAnimation();
}

void ButtonScaleBehaviour::OnFrame() {
    // The update records the new value first, so each change triggers it once.
    if (button && button->Interactable() != lastInteractableCheck) UpdateIdleAnimation();
}

bool ButtonScaleBehaviour::InteractionActive() const {
    return button && isEnabled && (button->Interactable() || !disableIfNotInteractable);
}

void ButtonScaleBehaviour::Animate(const std::shared_ptr<ScaleData>& data, ButtonScaleState state) {
    // Comes before the checks, so a disabled button also drops what it was playing.
    StopAnimation();
    if (!data || !InteractionActive()) return;
    currentState = state;
    ScaleTo(*data).SetTarget(button).OnComplete([this, state] {
        currentState = ButtonScaleState::None;
        if (state == ButtonScaleState::AnimatingPointerUp) UpdateIdleAnimation();
    });
}

void ButtonScaleBehaviour::UpdateIdleAnimation() {
    if (!button) return;
    lastInteractableCheck = button->Interactable();
    // A press or release is not cut short; the end of the release calls this again.
    if (currentState == ButtonScaleState::AnimatingPointerDown || currentState == ButtonScaleState::AnimatingPointerUp)
        return;

    if (InteractionActive() && enableIdleAnimation && !isIdleBlocked) {
        StopAnimation();
        Tween::NewSequence(this)
            .Append(ScaleTo(*scaleUpIdleData))
            .Append(ScaleTo(*scaleDownIdleData))
            .SetLoops(-1)
            .SetTarget(button);
        currentState = ButtonScaleState::AnimatingIdle;
    } else if (!isEnabled || disableIfNotInteractable || isIdleBlocked) {
        StopAnimation();
    }
}

void ButtonScaleBehaviour::StopAnimation() {
    if (button) {
        Tween::KillByTarget(button, true);
        Tween::KillByTarget(button);  // A completed release starts the idle loop.
    }
    // Reset last, because completing a release above may have set it to AnimatingIdle.
    currentState = ButtonScaleState::None;
}

Tween ButtonScaleBehaviour::ScaleTo(const ScaleData& data) {
    return Tween::Scale(this, GetTransform(), data.scale, data.duration).SetEase(data.ease);
}

}  // namespace Kestro::Gui
