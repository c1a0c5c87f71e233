#pragma once

#include "engine/animation/animator.h"

namespace Drennick {

/// One bool parameter of the animator on its object.
class AnimationBool : public Behaviour {
public:
    /// Does nothing before the first frame.
    void Set(bool value) {
        if (!animator || value == cachedValue) return;
        animator->SetBool(triggerName, value);
        cachedValue = value;
    }

private:
    void OnStarted() override {
        animator = GetComponent<Animator>();
        if (TrueOnStart) Set(true);
        if (animator) cachedValue = animator->GetBool(triggerName);
    }

    std::string triggerName;
    bool TrueOnStart = false;
    Ref<Animator> animator;
    bool cachedValue = false;

    AUTHORED_FIELDS(AnimationBool, Behaviour, triggerName, TrueOnStart);
};

}  // namespace Drennick
