#pragma once

#include "engine/engine.h"

namespace Kestro::Services {
class ITimeService;
}

namespace Kestro::HelperClasses {

/// A short dip into slow motion and back, on the game clock. Call `Clear` before the helper goes, or time stays
/// as slow as the dip left it.
class SlowMotionHelper : public Object {
public:
    static constexpr float SetDuration = 0.2f;  ///< Seconds of each slide, into and out of slow motion.

    SlowMotionHelper();

    void Run(float setDuration = SetDuration);
    void Clear();
    /// Scales the physics step with time, so that slow motion stays smooth.
    void SetTimeScale(float timeScale);

private:
    Ref<Services::ITimeService> timeService;
};

}  // namespace Kestro::HelperClasses
