/*
 * Builds curves and gradients from keys or authored data, and evaluates them. Both constructors
 * sort the keys by time, and both Evaluate methods rely on that order for a binary search. Curve
 * blends neighbouring keys with a cubic shaped by their tangents, while Gradient blends colours
 * linearly.
 */
#include "engine/math/curve.h"

#include "engine/assets/authored.h"
#include "engine/math/ease.h"

namespace Engine {
namespace {

float Slope(const Keyframe& a, const Keyframe& b) {
    return b.time == a.time ? 0 : (b.value - a.value) / (b.time - a.time);
}

/// A tangent with which the curve stays between its keys.
float SmoothTangent(const std::vector<Keyframe>& keys, std::size_t index) {
    if (keys.size() < 2) return 0;
    if (index == 0) return Slope(keys[0], keys[1]);
    const float before = Slope(keys[index - 1], keys[index]);
    if (index + 1 == keys.size()) return before;
    const float after = Slope(keys[index], keys[index + 1]);
    // The harmonic mean stays near the flatter side: slopes 1 and 3 give 1.5. Where the slopes
    // change sign the key is a peak or a dip, and a flat tangent keeps the curve from passing it.
    return before * after <= 0 ? 0 : 2 * before * after / (before + after);
}

Curve SampleEase(Ease ease) {
    constexpr int steps = 32;
    std::vector<Keyframe> keys;
    for (int i = 0; i <= steps; ++i) {
        const float time = static_cast<float>(i) / steps;
        keys.push_back({time, Evaluate(ease, time)});
    }
    // Needs all keys in place, since a tangent depends on the key after it.
    for (std::size_t i = 0; i < keys.size(); ++i) keys[i].inTangent = keys[i].outTangent = SmoothTangent(keys, i);
    return Curve(std::move(keys));
}

Keyframe ReadKey(const DataValue::List& key) {
    if (key.size() == 2) return {key[0].AsFloat(), key[1].AsFloat()};
    if (key.size() == 4) return {key[0].AsFloat(), key[1].AsFloat(), key[2].AsFloat(), key[3].AsFloat()};
    throw FormatError("expected [time, value] or [time, value, inTangent, outTangent]");
}

}  // namespace

Curve::Curve(std::vector<Keyframe> unsorted) : keys(std::move(unsorted)) {
    // Keys of equal time keep their given order, which allows jumps: with values 1 and 5 both at
    // time 1, the curve approaches 1 and is 5 from time 1 on.
    std::ranges::stable_sort(keys, {}, &Keyframe::time);
}

Curve Curve::Linear(float startTime, float startValue, float endTime, float endValue) {
    const float slope = Slope({startTime, startValue}, {endTime, endValue});
    return Curve({{startTime, startValue, slope, slope}, {endTime, endValue, slope, slope}});
}

// Tangents of 0 make it start and stop flat: from 0 to 1 over one second, it is 0.15625 at 0.25.
Curve Curve::EaseInOut(float startTime, float startValue, float endTime, float endValue) {
    return Curve({{startTime, startValue}, {endTime, endValue}});
}

Curve Curve::FromData(const DataValue& data) {
    if (data.IsNumber()) return Constant(data.AsFloat());
    if (data.IsText()) return SampleEase(Decode<Ease>(data));

    const DataValue::List& list = data.AsList();
    std::vector<Keyframe> keys;
    for (const DataValue& key : list) keys.push_back(ReadKey(key.AsList()));
    for (std::size_t i = 0; i < keys.size(); ++i) {
        // The test looks at the data, because a Keyframe cannot tell an omitted tangent from an
        // authored 0.
        if (list[i].AsList().size() == 2) keys[i].inTangent = keys[i].outTangent = SmoothTangent(keys, i);
    }
    return Curve(std::move(keys));
}

float Curve::Evaluate(float time) const {
    if (keys.empty()) return 0;
    // The next key is strictly later than `time` and the one before it is not, so the span below
    // is above 0.
    const auto next = std::ranges::upper_bound(keys, time, {}, &Keyframe::time);
    if (next == keys.begin()) return keys.front().value;
    if (next == keys.end()) return keys.back().value;

    const Keyframe& from = *std::prev(next);
    const float span = next->time - from.time;
    const float t = (time - from.time) / span;
    const float rest = 1 - t;
    // Tangents are slopes per unit of time, so they are multiplied by the span to fit t, which
    // runs from 0 to 1.
    return rest * rest * ((1 + 2 * t) * from.value + t * span * from.outTangent) +
           t * t * ((3 - 2 * t) * next->value - rest * span * next->inTangent);
}

Gradient::Gradient(std::vector<GradientKey> unsorted) : keys(std::move(unsorted)) {
    std::ranges::stable_sort(keys, {}, &GradientKey::time);
}

Gradient Gradient::FromData(const DataValue& data) {
    if (data.IsText()) return Gradient({{0, Decode<Color>(data)}});

    const DataValue::List& list = data.AsList();
    std::vector<GradientKey> keys;
    for (const DataValue& key : list) {
        if (key.IsList() && key.AsList().size() == 2) {
            keys.push_back({key.AsList()[0].AsFloat(), Decode<Color>(key.AsList()[1])});
        } else {
            // Each element adds one key, so keys.size() is the element's index: three colours land
            // at 0, 0.5 and 1. The max avoids dividing by 0 for a single colour.
            keys.push_back({keys.size() / std::max(1.0f, list.size() - 1.0f), Decode<Color>(key)});
        }
    }
    return Gradient(std::move(keys));
}

Color Gradient::Evaluate(float time) const {
    if (keys.empty()) return Color::White();
    const auto next = std::ranges::upper_bound(keys, time, {}, &GradientKey::time);
    if (next == keys.begin()) return keys.front().color;
    if (next == keys.end()) return keys.back().color;
    const GradientKey& from = *std::prev(next);
    return Lerp(from.color, next->color, Mathf::InverseLerp(from.time, next->time, time));
}

}  // namespace Engine
