#pragma once

#include "engine/animation/animator.h"

namespace Kestro::HelperClasses {

/// Starts its animator in one of its idle variants, chosen afresh each time it is enabled.
class RandomAnimationOnEnable : public Behaviour {
public:
    static constexpr int Index = Animator::StringToHash("Index");

private:
    void OnCreated() override { targetAnimator = GetComponent<Animator>(); }
    void OnActivated() override;

    int statesCount = 0;  ///< The variants are 0 up to, not including, this.
    Ref<Animator> targetAnimator;

    AUTHORED_FIELDS(RandomAnimationOnEnable, Behaviour, statesCount);
};

}  // namespace Kestro::HelperClasses
