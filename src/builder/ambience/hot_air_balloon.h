#pragma once

#include "engine/engine.h"
#include "engine/tween/tween.h"

namespace Modules::UiKit::Builder {

/// Drifts up and down by as much as 3 local units. Place it where its local and its world height agree.
class HotAirBalloon : public Behaviour {
    void OnCreated() override { positionY = GetTransform()->Position().y; }
    void OnStarted() override { Drift(); }
    void Drift();
    Tween GetMoveTweener(float range);
    Tween GetIdle();

    float positionY = 0;

    AUTHORED_FIELDS(HotAirBalloon, Behaviour);
};

}  // namespace Modules::UiKit::Builder
