#pragma once

#include "engine/engine.h"

namespace Modules::UiKit {

/// Scatters a few coins from a point, and pulls them into a target.
class CoinsFlightController : public Behaviour {
public:
    float AnimationTime() const { return flightOutTime + flightTime; }
    /// Deactivation ends the flight, and calls back at once.
    void ProcessCoinsAnimation(const Ref<Transform>& startTransform, Callback<> onFinished);

private:
    void OnDeactivated() override;

    Ref<Transform> CreateCoin(int index, Vector3 position);

    Ref<Transform> targetRoot;
    Ref<SceneObject> coinTemplate;
    Curve flightOutCure;
    float flightOutTime = 0;
    Curve flightCurve;
    float flightTime = 0;
    float scaleTime = 0;
    int flyingCoinsCount = 5;
    float movementRandomSide = 0;  ///< In the target's units.

    AUTHORED_FIELDS(CoinsFlightController, Behaviour, targetRoot, coinTemplate, flightOutCure, flightOutTime,
                    flightCurve, flightTime, scaleTime, flyingCoinsCount, movementRandomSide);
};

}  // namespace Modules::UiKit
