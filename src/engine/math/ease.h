/*
 * Lists the eases that data and code can name, and declares their evaluation.
 */
#pragma once

#include "engine/core/enum_names.h"

namespace Engine {

// clang-format off
enum class Ease {
    // The order matters, since Evaluate derives family and form from the value; a new family needs
    // three entries in a row and a matching place in Family.
    Linear,
    InSine, OutSine, InOutSine, InQuad, OutQuad, InOutQuad, InCubic, OutCubic, InOutCubic,
    InQuart, OutQuart, InOutQuart, InQuint, OutQuint, InOutQuint, InExpo, OutExpo, InOutExpo,
    InCirc, OutCirc, InOutCirc, InElastic, OutElastic, InOutElastic, InBack, OutBack, InOutBack,
    InBounce, OutBounce, InOutBounce
};
// clang-format on
ENUM_NAMES(Ease, Linear, InSine, OutSine, InOutSine, InQuad, OutQuad, InOutQuad, InCubic, OutCubic, InOutCubic, InQuart,
           OutQuart, InOutQuart, InQuint, OutQuint, InOutQuint, InExpo, OutExpo, InOutExpo, InCirc, OutCirc, InOutCirc,
           InElastic, OutElastic, InOutElastic, InBack, OutBack, InOutBack, InBounce, OutBounce, InOutBounce);

// Makes InBack dip to about -0.1 before it rises.
inline constexpr float defaultOvershoot = 1.70158f;

/// The eased progress at `t` in 0..1. `overshoot` shapes the back eases.
float Evaluate(Ease ease, float t, float overshoot = defaultOvershoot);

}  // namespace Engine
