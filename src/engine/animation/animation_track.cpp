/*
 * Parses animation tracks and their targets from data, and samples a track at a given time. A
 * target's text is taken apart from both ends until a property name is left. Keys come from a map
 * of times, a list spread evenly, or a single value, and `Sample` then blends between the two keys
 * around the time by step, ease or smooth curve.
 */
#include "engine/animation/animation_track.h"

namespace Engine {
namespace {

/// Removes a trailing ".x" or ".a", and gives its index or -1.
int TakeAxis(std::string& property) {
    if (property.size() < 3 || property[property.size() - 2] != '.') return -1;
    const std::size_t found = std::string_view("xyzwrgba").find(property.back());
    if (found == std::string_view::npos) return -1;
    property.resize(property.size() - 2);
    // Both spellings share an index: "color.a" finds "a" at 7, and 7 % 4 = 3, the same as "w".
    return static_cast<int>(found % 4);
}

TrackTarget::Kind KindOf(std::string_view property) {
    using enum TrackTarget::Kind;
    if (property == "position") return Position;
    if (property == "rotation") return Rotation;
    if (property == "scale") return Scale;
    if (property == "size") return Size;
    return property == "active" ? Active : Field;
}

Vector4 ReadKeyValue(const DataValue& data) {
    if (data.IsBool()) return Vector4(data.AsBool() ? 1.0f : 0.0f);
    if (data.IsNumber()) return Vector4(data.AsFloat());
    if (data.IsText()) return Decode<Color>(data).ToVector();
    // Four numbers are taken as they are; otherwise three are read and the fourth becomes 1.
    return data.AsList().size() == 4 ? Decode<Vector4>(data) : Vector4(Decode<Vector3>(data), 1);
}

}  // namespace

TrackTarget TrackTarget::FromData(const DataValue& data) {
    TrackTarget target;
    std::string property = data.AsText();
    // Splits at the last colon, so an object path may hold colons itself. "Arm/Hand:=position.x"
    // gives the object "Arm/Hand", absolute, axis 0 and kind `Position`.
    if (const std::size_t colon = property.rfind(':'); colon != std::string::npos) {
        target.object = property.substr(0, colon);
        property.erase(0, colon + 1);
    }
    target.isAbsolute = property.starts_with('=');
    if (target.isAbsolute) property.erase(0, 1);
    // Has to come before `KindOf`, which compares the whole text and would not know "position.x".
    target.axis = TakeAxis(property);
    target.kind = KindOf(property);
    if (target.kind != Kind::Field) return target;

    const std::size_t dot = property.find('.');
    if (dot == std::string::npos) throw FormatError("unknown property \"" + property + "\"");
    target.component = property.substr(0, dot);
    target.field = property.substr(dot + 1);
    const TypeInfo& type = Types().Named(target.component);
    // A throwaway instance is needed because fields are listed from an object. Checking now makes
    // a misspelt field fail at parsing, and `AnimatedProperty::FindField` relies on it.
    const std::unique_ptr<Object> sample(type.create());
    if (!type.fields(*sample).Find(target.field)) throw FormatError("unknown field \"" + property + "\"");
    return target;
}

AnimationTrack AnimationTrack::FromData(const DataValue& data) {
    AnimationTrack track;
    // The list branch derives each time from the number of keys so far, so it must start from
    // none.
    track.keys.clear();
    if (data.IsMap()) {
        track.ReadTimedKeys(data.AsMap());
    } else if (data.IsList()) {
        // Three values have 2 gaps and land at 0, 0.5 and 1. The minimum of 1 avoids dividing by 0
        // for a single value.
        const float gaps = std::max(1.0f, static_cast<float>(data.AsList().size()) - 1);
        for (const DataValue& value : data.AsList()) {
            track.keys.push_back(ReadKey(static_cast<float>(track.keys.size()) / gaps, value));
        }
    } else {
        track.keys.push_back(ReadKey(0, data));
    }
    if (track.keys.empty()) throw FormatError("a track needs a key");
    return track;
}

AnimationTrack::Key AnimationTrack::ReadKey(float time, const DataValue& data) {
    // Bool keys are made steps, as there is nothing between on and off.
    return {time, ReadKeyValue(data), std::nullopt, data.IsBool()};
}

void AnimationTrack::ReadTimedKeys(const DataValue::Map& map) {
    // Marks the times as seconds, not as fractions of the clip's length.
    isSpread = false;
    for (const auto& [label, value] : map) {
        // A label is a time with an optional ease after a space: "0.5 Step" holds the previous
        // value until 0.5, then jumps.
        const std::size_t space = label.find(' ');
        const std::string ease = space == std::string::npos ? "" : label.substr(space + 1);
        Key key = ReadKey(DataValue::Parse(label.substr(0, space)).AsFloat(), value);
        if (ease == "Step") {
            key.isStep = true;
        } else if (!ease.empty()) {
            key.ease = Decode<Ease>(ease);
        }
        // Strictly rising times keep the spans that `Sample` and `SlopeAt` divide by above 0, and
        // the binary search needs sorted keys.
        if (!keys.empty() && key.time <= keys.back().time) throw FormatError("the times of the keys must rise");
        keys.push_back(key);
    }
}

// The harmonic mean of the two sides, flat at ends and turning points, so the curve never overshoots a key.
Vector4 AnimationTrack::SlopeAt(std::size_t index) const {
    Vector4 slope(0);
    // Must come first, since the lines below read the neighbours on both sides.
    if (index == 0 || index + 1 == keys.size()) return slope;
    const auto between = [](const Key& a, const Key& b) { return (b.value - a.value) / (b.time - a.time); };
    const Vector4 in = between(keys[index - 1], keys[index]);
    const Vector4 out = between(keys[index], keys[index + 1]);
    for (int axis = 0; axis < 4; ++axis) {
        // A positive product means both slopes have the same sign, so the sum cannot be 0. Slopes
        // of 1 and 3 give 2 * 3 / 4 = 1.5.
        if (in[axis] * out[axis] > 0) slope[axis] = 2 * in[axis] * out[axis] / (in[axis] + out[axis]);
    }
    return slope;
}

Vector4 AnimationTrack::Sample(float time, float length) const {
    // Spread keys run from 0 to 1, so second 1 of a 4 second clip looks up 0.25.
    const float at = isSpread ? time / length : time;
    // Finds the first key later than `at`, so a time exactly on a key starts from that key.
    const std::size_t next = std::ranges::upper_bound(keys, at, {}, &Key::time) - keys.begin();
    if (next == 0) return keys.front().value;
    const Key& from = keys[next - 1];
    // Past the last key its value holds. Step and ease belong to the key being approached, not the
    // one being left.
    if (next == keys.size() || keys[next].isStep) return from.value;

    const Key& to = keys[next];
    const float span = to.time - from.time;
    const float t = (at - from.time) / span;
    if (to.ease) return LerpUnclamped(from.value, to.value, Evaluate(*to.ease, t));
    // The slope part of a cubic Hermite curve. It is 0 at t = 0 and t = 1, so the curve still
    // meets both keys. With flat slopes only the smoothstep is left: from 0 to 10 at t = 0.25 it
    // gives 1.5625.
    const Vector4 bend = (SlopeAt(next - 1) * (1 - t) - SlopeAt(next) * t) * (span * t * (1 - t));
    return LerpUnclamped(from.value, to.value, t * t * (3 - 2 * t)) + bend;
}

}  // namespace Engine
