#pragma once

#include "engine/core/enum_names.h"

namespace Platform {

enum class HapticType { Selection, Success, Warning, Failure, LightImpact, MediumImpact, HeavyImpact, None };
ENUM_NAMES(HapticType, Selection, Success, Warning, Failure, LightImpact, MediumImpact, HeavyImpact, None);

/// The phone's vibration motor. The stand-in only writes to the journal.
class Haptics {
public:
    // On a scale of 1 to 255.
    static constexpr int lightAmplitude = 40;
    static constexpr int mediumAmplitude = 120;
    static constexpr int heavyAmplitude = 255;

    static Haptics& Get();

    void Play(HapticType type);
    void StartContinuous(int amplitude);
    void StopContinuous();
    /// Once a frame, to keep a continuous vibration going.
    void Update();

private:
    bool isContinuous = false;
    int continuousFrames = 0;
};

}  // namespace Platform
