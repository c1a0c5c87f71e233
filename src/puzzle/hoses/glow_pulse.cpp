#include "puzzle/hoses/glow_pulse.h"

namespace Drennick::Pipes {
namespace {

constexpr float peakGlow = 2;
constexpr float halfBeat = 0.5f;  ///< Seconds up, and as many down.

}  // namespace

void GlowPulse::Start(const Owner& owner, const Ref<Transform>& body, Vector3 restingScale, float swell,
                      const std::function<void(float)>& setGlow) {
    sequence.Kill();
    body->SetLocalScale(restingScale);
    sequence = Tween::NewSequence(owner);
    sequence.Append(Tween::Value(owner, restingGlow, peakGlow, halfBeat, setGlow).SetEase(Ease::OutSine))
        .Join(Tween::Scale(owner, body, restingScale * swell, halfBeat).SetEase(Ease::OutCubic))
        .Append(Tween::Value(owner, peakGlow, restingGlow, halfBeat, setGlow).SetEase(Ease::InSine))
        .Join(Tween::Scale(owner, body, restingScale, halfBeat).SetEase(Ease::InCubic));
    // Each beat starts the next, so that `Finish` can let the present one end.
    sequence.OnComplete([this, owner, body, restingScale, swell, setGlow] {
        if (body) Start(owner, body, restingScale, swell, setGlow);
    });
}

}  // namespace Drennick::Pipes
