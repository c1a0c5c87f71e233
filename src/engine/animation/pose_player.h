#pragma once

#include "engine/animation/animated_property.h"
#include "engine/animation/animation_clip.h"

namespace Engine {

/// Poses a tree of objects by one clip at a time, blending from wherever the last one left it.
/// A property's rest value is read when a clip takes it over, and given back when none drives it any more.
class PosePlayer {
public:
    /// A null clip is the rest pose.
    void Start(Transform& root, std::shared_ptr<const AnimationClip> nextClip, float fadeSeconds);
    /// `elapsed` is the seconds since the last call, which move the blend on.
    void Apply(float clipTime, float elapsed);
    /// Back to the rest pose, at once.
    void Release();

private:
    struct Channel {
        AnimatedProperty property;
        Vector4 rest{0};
        Vector4 from{0};
        Vector4 goal{0};
        Vector4 shown{0};
        bool isDriven = false;
        bool isFresh = true;  ///< Not written since the clip began.
    };

    struct Binding {
        const TrackTarget* target;
        const AnimationTrack* track;
        std::size_t channel;
    };

    std::size_t TakeChannel(const AnimatedProperty& property);
    void SampleGoals(float clipTime);
    void UnwindTurns();

    std::shared_ptr<const AnimationClip> clip;
    std::vector<Channel> channels;
    std::vector<Binding> bindings;
    float fade = 0;
    float age = 0;
};

}  // namespace Engine
