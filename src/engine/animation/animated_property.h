#pragma once

#include "engine/animation/animation_track.h"

namespace Engine {

/// One property of one scene object, read and written as four floats.
class AnimatedProperty {
public:
    /// Nothing when `root` has no such object or component. Throws for a field that cannot be animated.
    static std::optional<AnimatedProperty> Find(Transform& root, const TrackTarget& target);

    TrackTarget::Kind Kind() const { return kind; }
    bool Exists() const { return static_cast<bool>(component); }
    /// A switch cannot be blended.
    bool IsSwitch() const { return kind == TrackTarget::Kind::Active || field.codec == &CodecOf<bool>(); }
    Vector4 Read() const;
    void Write(Vector4 value) const;

    bool operator==(const AnimatedProperty& other) const;

private:
    static std::optional<AnimatedProperty> FindField(SceneObject& object, const TrackTarget& target);
    Transform& Placement() const { return static_cast<Transform&>(*component); }
    RectTransform& Rectangle() const { return static_cast<RectTransform&>(*component); }
    Vector4 ReadField() const;
    void WriteField(Vector4 value) const;

    Ref<Component> component;
    TrackTarget::Kind kind = TrackTarget::Kind::Field;
    bool isRect = false;
    Field field{};
    int floatCount = 0;  ///< Of a field that is made of floats.
};

}  // namespace Engine
