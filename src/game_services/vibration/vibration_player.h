#pragma once

#include "engine/engine.h"
#include "platform/haptics.h"

namespace Kestro::Services {

using Platform::HapticType;

/// Plays haptics, and drops those that come too fast to be told apart.
class VibrationPlayer : public Behaviour {
public:
    static constexpr float MinVibrationDelay = 0.05f;

    void PlayVibration(HapticType type);
    /// Goes on vibrating for `time` real seconds.
    void PlayVibration(HapticType type, float time);
    bool CanPlayVibrationType(HapticType type) const;
    void SetVibrationTypeDelay(HapticType type, float delay) { vibrationDelays.Set(type, delay); }
    void ResetVibrationTypeDelay(HapticType type) { vibrationDelays.Remove(type); }

private:
    void OnFrame() override { Platform::Haptics::Get().Update(); }
    bool TryStart(HapticType type);

    OrderedMap<HapticType, float> vibrationDelays;
    OrderedMap<HapticType, double> lastVibrationTime;
    bool canPlayVibration = true;

    AUTHORED_FIELDS(VibrationPlayer, Behaviour);
};

}  // namespace Kestro::Services
