/*
 * Provides one tween class per kind of property, all built on a template that knows how to read
 * and write that property. Create picks the class and hands it the matching configured value, and
 * the constructor reads the target's present value as the resting one. Animate and
 * ForceSetTargetValue then choose between those two values, the first moving there over time and
 * the second at once.
 */
#include "ui/widgets/dynamic/tween_settings.h"

#include "engine/ui/canvas/canvas_group.h"
#include "engine/ui/graphics/image.h"

namespace Modules::UiKit {

namespace {

/// Over the property of a `Part` of the target that `Get` and `Set` reach.
template <class Part, class Value, auto Get, auto Set>
class AnimationTween : public IAnimationTween {
public:
    // The target must be set and carry a Part, because its present value is read right here.
    AnimationTween(const TweenSettings& settings, Value configured)
        : settings(settings),
          part(settings.target->GetComponent<Part>()),
          configured(configured),
          resting(std::invoke(Get, *part)) {}

    Tween Animate(AnimationTargetValueType type) override {
        return settings.Apply(TweenTo(GetTargetValueByType(type)));
    }
    void ForceSetTargetValue(AnimationTargetValueType type) override {
        // Writes directly, so delay, duration and easing play no role.
        std::invoke(Set, *part, GetTargetValueByType(type));
    }

protected:
    // Overridden where a plain blend of the property is not enough.
    virtual Tween TweenTo(Value end) { return Tween::Property(part, part, Get, Set, end, settings.duration); }

    // A copy, so later edits to the element's list do not reach this tween. The part below must
    // stay declared ahead of resting, whose initializer reads through it.
    TweenSettings settings;
    Ref<Part> part;

private:
    Value GetTargetValueByType(AnimationTargetValueType type) const {
        // Take a configured alpha of 0 and a resting one of 1. Without inverted, Start gives 0 and
        // Target gives 1, a fade in; with inverted they swap, a fade out. None is treated like
        // Target.
        return settings.inverted == (type == AnimationTargetValueType::Start) ? resting : configured;
    }

    Value configured;
    Value resting;
};

template <auto Get, auto Set>
using TransformTween = AnimationTween<Transform, Vector3, Get, Set>;

using MoveAnimationTween = TransformTween<&Transform::Position, &Transform::SetPosition>;
using LocalMoveAnimationTween = TransformTween<&Transform::LocalPosition, &Transform::SetLocalPosition>;
using ScaleAnimationTween = TransformTween<&Transform::LocalScale, &Transform::SetLocalScale>;
using AnchoredMoveAnimationTween =
    AnimationTween<RectTransform, Vector2, &RectTransform::AnchoredPosition, &RectTransform::SetAnchoredPosition>;
using ColorAnimationTween = AnimationTween<Image, Color, &Image::GetColor, &Image::SetColor>;

struct RotateAnimationTween : TransformTween<&Transform::EulerAngles, &Transform::SetEulerAngles> {
    using AnimationTween::AnimationTween;
    // Turns by a rotation tween instead of blending the three angles as a plain vector.
    Tween TweenTo(Vector3 end) override { return Tween::Rotation(part, part, end, settings.duration); }
};

struct LocalRotateAnimationTween : TransformTween<&Transform::LocalEulerAngles, &Transform::SetLocalEulerAngles> {
    using AnimationTween::AnimationTween;
    Tween TweenTo(Vector3 end) override { return Tween::LocalRotation(part, part, end, settings.duration); }
};

/// The group takes no taps while it fades.
struct FadeAnimationTween : AnimationTween<CanvasGroup, float, &CanvasGroup::Alpha, &CanvasGroup::SetAlpha> {
    using AnimationTween::AnimationTween;
    Tween TweenTo(float end) override {
        // Takes effect when the tween is made, so the group is already blocked during the delay.
        part->SetInteractable(false);
        // Captures the group itself, not this object, so the callback does not depend on the tween
        // object's lifetime.
        return AnimationTween::TweenTo(end).OnComplete([group = part] { group->SetInteractable(true); });
    }
};

}  // namespace

// Call it while the target is at rest, since that is when the resting value is taken. Fade needs a
// CanvasGroup on the target, Color an Image and AnchoredMove a RectTransform.
std::unique_ptr<IAnimationTween> IAnimationTween::Create(const TweenSettings& settings) {
    const Vector3 vector = settings.vectorValue;
    switch (settings.type) {
        case TweenType::Move:
            return std::make_unique<MoveAnimationTween>(settings, vector);
        case TweenType::LocalMove:
            return std::make_unique<LocalMoveAnimationTween>(settings, vector);
        case TweenType::AnchoredMove:
            // Only x and y count here; the configured z is dropped.
            return std::make_unique<AnchoredMoveAnimationTween>(settings, Vector2(vector));
        case TweenType::Rotate:
            return std::make_unique<RotateAnimationTween>(settings, vector);
        case TweenType::LocalRotate:
            return std::make_unique<LocalRotateAnimationTween>(settings, vector);
        case TweenType::Scale:
            return std::make_unique<ScaleAnimationTween>(settings, vector);
        case TweenType::Fade:
            return std::make_unique<FadeAnimationTween>(settings, settings.floatValue);
        case TweenType::Color:
            return std::make_unique<ColorAnimationTween>(settings, settings.colorValue);
    }
    return nullptr;
}

}  // namespace Modules::UiKit
