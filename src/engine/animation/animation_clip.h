#pragma once

#include "engine/animation/animation_track.h"

namespace Engine {

/// Tracks and events over a stretch of time. It names objects loosely, so one clip serves many models.
class AnimationClip : public Asset {
public:
    /// A call, by name, to the components of the animator's object.
    struct TimedEvent {
        float time = 0;
        std::string method;
    };

    /// In seconds; always above 0.
    float Length() const { return duration; }
    bool IsLooping() const { return loop; }
    const OrderedMap<TrackTarget, AnimationTrack>& Tracks() const { return tracks; }
    /// In order of time.
    const std::vector<TimedEvent>& Events() const { return timeline; }

    void OnLoaded() override;

private:
    std::optional<float> length;
    bool loop = false;
    OrderedMap<TrackTarget, AnimationTrack> tracks;
    OrderedMap<std::string, DataValue> events;  ///< From a method to its time, its times, or "end".

    float duration = 1;
    std::vector<TimedEvent> timeline;

    AUTHORED_FIELDS(AnimationClip, Asset, length, loop, tracks, events);
};

}  // namespace Engine
