#pragma once

#include "engine/engine.h"
#include "engine/tween/tween.h"

namespace Modules::UiKit {

/// The timing of an animation, in seconds.
struct CommonAnimation {
    float Time() const { return duration + delay; }

    /// Takes over all but the looping.
    void SetupData(const CommonAnimation& other) {
        duration = other.duration;
        curve = other.curve;
        delay = other.delay;
        shouldUseUnscaledDeltaTime = other.shouldUseUnscaledDeltaTime;
    }

    float duration = 0;
    Curve curve;
    float delay = 0;
    bool loop = false;
    LoopType loopType = LoopType::Restart;
    bool shouldUseUnscaledDeltaTime = false;

    AUTHORED_RECORD(CommonAnimation, duration, curve, delay, loop, loopType, shouldUseUnscaledDeltaTime);
};

}  // namespace Modules::UiKit
