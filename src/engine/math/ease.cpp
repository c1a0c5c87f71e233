/*
 * Computes the easing functions from one ease-in formula per family. The out form is that formula
 * mirrored in time and value, and the in-out form joins a half-size copy of each.
 */
#include "engine/math/ease.h"

#include "engine/math/mathf.h"

namespace Engine {
namespace {

// After `Linear`, the eases come in threes (in, out, in-out) of these families.
enum class Family { Sine, Quad, Cubic, Quart, Quint, Expo, Circ, Elastic, Back, Bounce };

float BounceOut(float t) {
    const auto arc = [t](float middle, float floor) { return 7.5625f * (t - middle) * (t - middle) + floor; };
    if (t < 1 / 2.75f) return arc(0, 0);
    if (t < 2 / 2.75f) return arc(1.5f / 2.75f, 0.75f);
    if (t < 2.5f / 2.75f) return arc(2.25f / 2.75f, 0.9375f);
    return arc(2.625f / 2.75f, 0.984375f);
}

float EaseIn(Family family, float t, float overshoot) {
    switch (family) {
        case Family::Sine:
            return 1 - std::cos(t * Mathf::pi / 2);
        case Family::Quad:
            return t * t;
        case Family::Cubic:
            return t * t * t;
        case Family::Quart:
            return t * t * t * t;
        case Family::Quint:
            return t * t * t * t * t;
        case Family::Expo:
            return std::exp2(10 * (t - 1));
        case Family::Circ:
            return 1 - std::sqrt(1 - t * t);
        case Family::Elastic:
            return -std::exp2(10 * (t - 1)) * std::sin((t - 1.075f) * 2 * Mathf::pi / 0.3f);
        case Family::Back:
            return t * t * ((overshoot + 1) * t - overshoot);
        case Family::Bounce:
            return 1 - BounceOut(1 - t);
    }
    return t;
}

}  // namespace

float Evaluate(Ease ease, float t, float overshoot) {
    // Makes the ends exact, as the Expo formula alone would give 1/1024 at 0, and keeps the root
    // in Circ real.
    if (t <= 0 || t >= 1 || ease == Ease::Linear) return Mathf::Clamp01(t);
    // OutCubic has the value 8, so its index is 7: 7 / 3 selects family 2, Cubic, and the
    // remainder 1 selects the out form.
    const int index = static_cast<int>(ease) - 1;
    const auto family = static_cast<Family>(index / 3);
    if (index % 3 == 0) return EaseIn(family, t, overshoot);
    if (index % 3 == 1) return 1 - EaseIn(family, 1 - t, overshoot);
    const float halved = overshoot * 1.525f;  // Each half is half as tall, and should overshoot as far.
    return t < 0.5f ? EaseIn(family, 2 * t, halved) / 2 : 1 - EaseIn(family, 2 - 2 * t, halved) / 2;
}

}  // namespace Engine
