#pragma once

#include "ui/widgets/dynamic/tween_settings.h"

namespace Modules::UiKit {

/// An animation written as data: a list of tweens that play as one sequence.
class DynamicElement : public Behaviour {
public:
    const std::vector<TweenSettings>& AnimationsSettings() const { return animationsSettings; }
    /// As if all its tweens ran one after another.
    float FullDuration() const;

    /// Takes the targets' present values as their resting ones, the first time only.
    void Initialize();
    virtual Sequence Animate(AnimationTargetValueType type);
    virtual void ForceSetTargetValue(AnimationTargetValueType type);
    Sequence StartAnimationFromStartValue();
    void Stop() { tweensSequence.Kill(); }
    void Complete() { tweensSequence.Complete(); }

    Event<Ref<DynamicElement>> OnSequenceComplete;

private:
    void OnDeactivated() override { CompleteTargetsTweens(); }
    void CompleteTargetsTweens();

    std::vector<TweenSettings> animationsSettings;
    std::vector<std::unique_ptr<IAnimationTween>> animationTweens;
    Sequence tweensSequence;

    AUTHORED_FIELDS(DynamicElement, Behaviour, animationsSettings);
};

}  // namespace Modules::UiKit
