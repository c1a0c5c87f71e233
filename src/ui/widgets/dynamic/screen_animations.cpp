/*
 * Drives one animator by triggers and tracks which animation is running, until a clip event,
 * arriving by name, finishes it.
 */
#include "ui/widgets/dynamic/screen_animations.h"

namespace Modules::UiKit {

std::vector<std::string> ScreenAnimations::Triggers() const {
    std::vector<std::string> names;
    if (!screenAnimator) return names;
    for (const AnimatorParameter& parameter : screenAnimator->Parameters()) {
        if (parameter.type == AnimatorParameterType::Trigger) names.push_back(parameter.name);
    }
    return names;
}

void ScreenAnimations::Play(State next, const std::string& trigger, EndCallback callback) {
    if (state == next) throw InvalidOperationError(Describe() + " is playing that animation already");
    state = next;
    // When a hide replaces a running show, the show's callback is dropped uncalled.
    actionCallback = std::move(callback);
    screenAnimator->SetTrigger(trigger);
    // A zero step makes the animator take up the trigger now, without advancing time.
    screenAnimator->Update(0);
}

void ScreenAnimations::Finish() {
    state = State::None;
    // State and callback are cleared before the call, so the callback may itself start the next
    // animation.
    std::exchange(actionCallback, nullptr)(this);
}

bool ScreenAnimations::CallMethod(std::string_view name) {
    if (name == "Animator_OnShow_Internal") {
        Animator_OnShow_Internal();
    } else if (name == "Animator_OnHide_Internal") {
        Animator_OnHide_Internal();
    } else {
        return false;
    }
    return true;
}

}  // namespace Modules::UiKit
