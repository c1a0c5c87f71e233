#pragma once

#include "engine/engine.h"

namespace Drennick::Pipes {

/// The timings, curves and distances of a hose end's animations. A curve that ends on 0 swings back to where it began.
class HoseTweenSettings : public Asset {
public:
    float MovementDuration() const { return movementDuration; }
    const Curve& MovementCurve() const { return movementCurve; }
    float MovementDistance() const { return movementDistance; }
    float DangleDuration() const { return dangleDuration; }
    const Curve& DangleCurve() const { return dangleCurve; }
    float DangleTargetValue() const { return dangleTargetValue; }
    float DangleInertiaReduceCoeff() const { return dangleInertiaReduceCoeff; }
    const Curve& DangleCurveVertical() const { return dangleCurveVertical; }
    float VerticalDangleTargetValue() const { return verticalDangleTargetValue; }
    float HitTargetValue() const { return hitTargetValue; }
    const Curve& HitAnimationCurve() const { return hitAnimationCurve; }
    float HitTweenDuration() const { return hitTweenDuration; }

private:
    float movementDuration = 0;  ///< Of the sway of a hose that liquid runs through.
    Curve movementCurve;
    float movementDistance = 0.1f;
    float dangleDuration = 0;
    Curve dangleCurve;
    float dangleTargetValue = 0.1f;
    float dangleInertiaReduceCoeff = 12;
    Curve dangleCurveVertical;
    float verticalDangleTargetValue = 0;
    float hitTargetValue = 0;
    Curve hitAnimationCurve;
    float hitTweenDuration = 0;

    AUTHORED_FIELDS(HoseTweenSettings, Asset, movementDuration, movementCurve, movementDistance, dangleDuration,
                    dangleCurve, dangleTargetValue, dangleInertiaReduceCoeff, dangleCurveVertical,
                    verticalDangleTargetValue, hitTargetValue, hitAnimationCurve, hitTweenDuration);
};

}  // namespace Drennick::Pipes
