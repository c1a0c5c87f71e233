#pragma once

#include "engine/engine.h"
#include "engine/tween/tween.h"

namespace Modules::UiKit {

enum class TweenType {
    Move = 0,
    LocalMove = 1,
    AnchoredMove = 2,
    Rotate = 3,
    LocalRotate = 4,
    Scale = 5,
    Fade = 6,
    Color = 7
};
ENUM_NAMES(TweenType, Move, LocalMove, AnchoredMove, Rotate, LocalRotate, Scale, Fade, Color);

enum class JoinType { Join = 0, Append = 1 };
ENUM_NAMES(JoinType, Join, Append);

/// One tween of a dynamic element: from the given value to where the template put the target, or the other way round.
struct TweenSettings {
    /// Gives the tween this delay and easing.
    Tween Apply(const Tween& tween) const {
        return (curve.IsEmpty() ? tween.SetEase(ease) : tween.SetEase(curve)).SetDelay(delay);
    }

    Ref<SceneObject> target;
    TweenType type = TweenType::Move;
    JoinType joinType = JoinType::Join;
    float delay = 0;
    float duration = 0;
    Ease ease = Ease::OutQuad;
    Curve curve;  ///< A custom easing, in place of `ease`.
    bool inverted = false;
    float floatValue = 0;
    Vector3 vectorValue{0};
    Color colorValue = Color::White();

    AUTHORED_RECORD(TweenSettings, target, type, joinType, delay, duration, ease, curve, inverted, floatValue,
                    vectorValue, colorValue);
};

enum class AnimationTargetValueType { None = 0, Target = 1, Start = 2 };

/// Moves one property between its configured value and the one that it had when this was made.
class IAnimationTween {
public:
    /// Null for an unknown type.
    static std::unique_ptr<IAnimationTween> Create(const TweenSettings& settings);

    virtual ~IAnimationTween() = default;
    virtual Tween Animate(AnimationTargetValueType type) = 0;
    virtual void ForceSetTargetValue(AnimationTargetValueType type) = 0;
};

}  // namespace Modules::UiKit
