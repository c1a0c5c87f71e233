#pragma once

#include "engine/render/property_block.h"
#include "engine/tween/tween.h"

namespace Drennick::Pipes {

/// A swell and a glow, once a second, that draws the eye to something that can be touched.
class GlowPulse {
public:
    static constexpr PropertyId glowId{"_FalloffPower"};
    static constexpr float restingGlow = 1;

    /// Replaces the running pulse. `setGlow` gets values from 1 to 2.
    void Start(const Owner& owner, const Ref<Transform>& body, Vector3 restingScale, float swell,
               const std::function<void(float)>& setGlow);
    /// Lets the running beat play to its end.
    void Finish() { sequence.OnComplete(nullptr); }
    void Kill() { sequence.Kill(); }
    bool IsRunning() const { return sequence.IsActive(); }

private:
    Sequence sequence;
};

}  // namespace Drennick::Pipes
