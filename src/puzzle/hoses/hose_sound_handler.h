#pragma once

#include "framework/contracts/sound.h"

namespace Drennick::Pipes {

/// Plays the dragging sound while the finger moves a hose, and pulses the phone while the hose is at full stretch.
class HoseSoundHandler : public Behaviour {
public:
    /// Seconds between pulses at full stretch.
    static constexpr float MaxLengthSignalPeriod = 0.5f;

    void OnFingerTouch(Vector2 touchPosition);
    void OnFingerDrag(Vector2 touchPosition);
    void OnFingerTouchEnd();

    bool ShouldSignalHoseMaxLengthReached() const { return shouldSignalHoseMaxLengthReached; }
    void SetShouldSignalHoseMaxLengthReached(bool value) { shouldSignalHoseMaxLengthReached = value; }

private:
    void OnFrame() override;
    void SetPaused(bool paused);

    float sensitivity = 0.05f;  ///< World units of finger travel at or below which the sound pauses.
    Vector2 currentTouchPosition{0};
    float delta = -1;  ///< From the press to the latest drag; -1 when no drag came since the last frame.
    bool isPaused = false;
    bool isSoundEnded = true;
    Modules::General::SoundHandle audioSourceWrapper;
    Ref<SceneObject> sourceWrapperObject;
    float currentSignalTimer = -1;
    bool shouldSignalHoseMaxLengthReached = false;

    AUTHORED_FIELDS(HoseSoundHandler, Behaviour, sensitivity);
};

}  // namespace Drennick::Pipes
