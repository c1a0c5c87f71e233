/*
 * Counts time down in steps that its owner supplies, and calls back once when it reaches zero.
 */
#pragma once

#include "engine/engine.h"

namespace Modules::Advertising {

/// A countdown that its owner advances.
class SimpleTimer {
public:
    explicit SimpleTimer(float duration = 0, Callback<> callback = nullptr) {
        ResetTimer(duration, std::move(callback));
    }

    float RemainingTime() const { return remainingTime; }

    /// With no duration, the callback runs at once.
    void ResetTimer(float duration, Callback<> callback = nullptr) {
        remainingTime = duration;
        completeCallback = std::move(callback);
        // A negative duration neither runs the callback here nor later, since CustomUpdate returns
        // at once.
        if (Mathf::Approximately(duration, 0)) completeCallback();
    }

    void CustomUpdate(float deltaTime) {
        if (remainingTime <= 0) return;
        // Clamping makes the end exactly 0: 0.01 left minus a step of 0.016 gives 0, which the
        // next line tests. Later steps return early, so the callback is not repeated.
        remainingTime = std::max(0.0f, remainingTime - deltaTime);
        if (remainingTime == 0) completeCallback();
    }

private:
    float remainingTime = 0;
    Callback<> completeCallback;
};

}  // namespace Modules::Advertising
