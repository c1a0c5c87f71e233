/*
 * Slides the time scale down, holds it, and slides it back up as one tween sequence. The sequence
 * carries this helper as its id, which is how `Clear` finds it.
 */
#include "level_world/helpers/slow_motion_helper.h"

#include "engine/tween/tween.h"
#include "game_services/services_hub.h"

namespace Kestro::HelperClasses {

namespace {

constexpr float slowTimeScale = 0.3f;
constexpr float slowSeconds = 0.3f;
constexpr float normalPhysicsStep = 0.02f;

}  // namespace

SlowMotionHelper::SlowMotionHelper() : timeService(Services::ServicesHub::Instance()->TimeService()) {}

void SlowMotionHelper::Run(float setDuration) {
    const auto slide = [this, setDuration](float end) {
        return Tween::To(
            this, [this] { return timeService->TimeScale(); }, [this](float scale) { SetTimeScale(scale); }, end,
            setDuration);
    };
    Tween::NewSequence(this).Append(slide(slowTimeScale)).AppendInterval(slowSeconds).Append(slide(1)).SetId(this);
}

void SlowMotionHelper::Clear() {
    // The sequence must die first, or its next update would overwrite the restored scale.
    Tween::KillById(this);
    SetTimeScale(1);
}

void SlowMotionHelper::SetTimeScale(float timeScale) {
    timeService->SetTimeScale(timeScale);
    // At a scale of 0.3 the step becomes 0.006, so the number of physics steps per real second
    // stays the same.
    timeService->SetFixedDeltaTime(timeScale * normalPhysicsStep);
}

}  // namespace Kestro::HelperClasses
