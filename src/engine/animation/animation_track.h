#pragma once

#include "engine/engine.h"

namespace Engine {

/// The property that a track drives. In data: "Object:property.axis", where the object and the axis may be left out.
struct TrackTarget {
    enum class Kind { Position, Rotation, Scale, Size, Active, Field };

    static TrackTarget FromData(const DataValue& data);
    bool operator==(const TrackTarget&) const = default;

    std::string object;  ///< Empty for the animator's own.
    Kind kind = Kind::Field;
    std::string component;  ///< With `field`, for `Kind::Field`.
    std::string field;
    int axis = -1;            ///< -1 for the whole value.
    bool isAbsolute = false;  ///< Otherwise a placement is relative to the rest pose.
};

/// The keys of one property. In data: one value, a list of evenly spaced values, or `{"seconds Ease": value}`.
class AnimationTrack {
public:
    static AnimationTrack FromData(const DataValue& data);

    /// `length` is the clip's, over which a list of values is spread.
    Vector4 Sample(float time, float length) const;
    /// The time of the last key; 0 when the keys have no times of their own.
    float EndTime() const { return isSpread ? 0 : keys.back().time; }

private:
    struct Key {
        float time = 0;
        Vector4 value{0};
        std::optional<Ease> ease;  ///< Of the way to this key; a smooth curve otherwise.
        bool isStep = false;
    };

    static Key ReadKey(float time, const DataValue& data);
    void ReadTimedKeys(const DataValue::Map& map);
    Vector4 SlopeAt(std::size_t index) const;

    std::vector<Key> keys{Key{}};
    bool isSpread = true;
};

}  // namespace Engine
