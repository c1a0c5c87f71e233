#pragma once

#include "engine/engine.h"

namespace Drennick {

/// Bursts a handful of coin icons out of a point of a screen and flies them into `targetRoot`.
class CoinsFlightController : public Behaviour {
public:
    /// The first letter is Cyrillic.
    static constexpr const char* flightSound = "сoins_&_key_flying_add_collect";

    /// A flight that is still running ends first, as if it had arrived.
    void ProcessCoinsAnimation(const Ref<Transform>& startTransform, Callback<> onFinish = nullptr);
    bool IsAnimating() const;
    float AnimationTime() const { return flightOutTime + flightTime; }

private:
    void OnDestroyed() override;
    void EndFlight();
    Ref<Transform> CreateCoin(int index, Vector3 position);
    void DestroyCoins();

    Ref<Transform> targetRoot;
    Ref<SceneObject> coinTemplate;
    Curve flightOutCure;
    float flightOutTime = 0;
    Curve flightCurve;
    float flightTime = 0;
    float scaleTime = 0;
    int flyingCoinsCount = 7;
    float movementRandomSide = 0;  ///< The largest offset of the burst on each axis.
    std::vector<Ref<Transform>> coins;

    AUTHORED_FIELDS(CoinsFlightController, Behaviour, targetRoot, coinTemplate, flightOutCure, flightOutTime,
                    flightCurve, flightTime, scaleTime, flyingCoinsCount, movementRandomSide);
};

}  // namespace Drennick
