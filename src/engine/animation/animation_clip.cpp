/*
 * Prepares a loaded clip: settles its duration from the tracks, then flattens the authored events
 * into one list sorted by time.
 */
#include "engine/animation/animation_clip.h"

namespace Engine {

void AnimationClip::OnLoaded() {
    float lastKey = 0;
    for (const auto& [target, track] : tracks) lastKey = std::max(lastKey, track.EndTime());
    // An authored length wins even if keys lie beyond it. Without one, a last key at 2.5 gives
    // 2.5, and no key after 0 gives 1.
    duration = length.value_or(lastKey > 0 ? lastKey : 1);
    if (duration <= 0) throw FormatError("the length must be above 0");

    timeline.clear();
    for (const auto& [method, times] : events) {
        for (const DataValue& when : times.IsList() ? times.AsList() : DataValue::List{times}) {
            const float time = when == DataValue("end") ? duration : when.AsFloat();
            if (time < 0 || time > duration) throw FormatError("the event " + method + " lies outside the clip");
            timeline.push_back({time, method});
        }
    }
    // Stable, so events at the same time keep the order they were collected in.
    std::ranges::stable_sort(timeline, {}, &TimedEvent::time);
}

}  // namespace Engine
