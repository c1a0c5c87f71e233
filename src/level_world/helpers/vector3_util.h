#pragma once

#include "engine/engine.h"

namespace Kestro::HelperClasses::Vector3Util {

/// Keeps the length between the two limits. A vector too short to have a direction gives zero.
inline Vector3 ClampMagnitude(Vector3 v, float min, float max) {
    const float squared = SqrLength(v);
    if (squared > max * max) return Normalized(v) * max;
    if (squared < min * min) return Normalized(v) * min;
    return v;
}

}  // namespace Kestro::HelperClasses::Vector3Util
