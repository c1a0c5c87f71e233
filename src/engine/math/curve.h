#pragma once

#include <vector>

#include "engine/core/data_value.h"
#include "engine/math/color.h"

namespace Engine {

struct Keyframe {
    float time = 0;
    float value = 0;
    float inTangent = 0;
    float outTangent = 0;
};

/// A keyframed cubic curve that holds its end values outside its keys. An empty one is 0.
/// In data: a number (constant), an ease's name, or keys `[time, value]` (smooth, never overshooting a key) and
/// `[time, value, inTangent, outTangent]`.
class Curve {
public:
    Curve() = default;
    explicit Curve(std::vector<Keyframe> keys);

    static Curve Constant(float value) { return Curve({{0, value}, {1, value}}); }
    static Curve Linear(float startTime, float startValue, float endTime, float endValue);
    static Curve EaseInOut(float startTime, float startValue, float endTime, float endValue);
    static Curve FromData(const DataValue& data);

    float Evaluate(float time) const;
    const std::vector<Keyframe>& Keys() const { return keys; }
    bool IsEmpty() const { return keys.empty(); }
    float EndTime() const { return keys.empty() ? 0 : keys.back().time; }

private:
    std::vector<Keyframe> keys;
};

struct GradientKey {
    float time = 0;
    Color color;
};

/// Colours, with their alpha, blended over 0..1. An empty one is white.
/// In data: one colour, a list of evenly spaced colours, or keys `[time, colour]`.
class Gradient {
public:
    Gradient() = default;
    explicit Gradient(std::vector<GradientKey> keys);

    static Gradient FromData(const DataValue& data);

    Color Evaluate(float time) const;
    const std::vector<GradientKey>& Keys() const { return keys; }

private:
    std::vector<GradientKey> keys;
};

}  // namespace Engine
