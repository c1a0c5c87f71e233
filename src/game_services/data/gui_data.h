#pragma once

#include "engine/animation/animator.h"
#include "engine/engine.h"

namespace Kestro::Services {

/// The two ways in which a button can be animated.
class GuiData : public Asset {
public:
    void SetButtonBounceActive(const Ref<Animator>& buttonAnimator, bool isActive) const {
        buttonAnimator->SetController(isActive ? buttonBounceController : buttonStaticController);
    }

private:
    std::shared_ptr<AnimatorController> buttonStaticController;
    std::shared_ptr<AnimatorController> buttonBounceController;

    AUTHORED_FIELDS(GuiData, Asset, buttonStaticController, buttonBounceController);
};

}  // namespace Kestro::Services
