/*
 * Builds one tween object per setting, once, and plays them as a single sequence. The two lists
 * run in parallel, so index i means the same entry in both.
 */
#include "ui/widgets/dynamic/dynamic_element.h"

namespace Modules::UiKit {

float DynamicElement::FullDuration() const {
    float sum = 0;
    // Joined tweens of 0.3 and 0.2 seconds count as 0.5, although they end after 0.3.
    for (const TweenSettings& settings : animationsSettings) sum += settings.delay + settings.duration;
    return sum;
}

void DynamicElement::Initialize() {
    // Building again in mid-animation would take moving values for the resting ones.
    if (!animationTweens.empty()) return;
    for (const TweenSettings& settings : animationsSettings)
        animationTweens.push_back(IAnimationTween::Create(settings));
}

Sequence DynamicElement::Animate(AnimationTargetValueType type) {
    Initialize();
    CompleteTargetsTweens();
    // Kept so that Stop and Complete can reach it later.
    const Sequence sequence = tweensSequence = Tween::NewSequence(this);
    for (std::size_t i = 0; i < animationTweens.size(); ++i) {
        const Tween tween = animationTweens[i]->Animate(type);
        animationsSettings[i].joinType == JoinType::Append ? sequence.Append(tween) : sequence.Join(tween);
    }
    sequence.SetTarget(GetObject()).OnComplete([this] { OnSequenceComplete.Raise(this); });
    return sequence;
}

void DynamicElement::ForceSetTargetValue(AnimationTargetValueType type) {
    Initialize();
    // Finds the sequence by the target that Animate gave it. It must end before the values are
    // set, or its end values would overwrite them.
    Tween::KillByTarget(GetObject(), true);
    for (const auto& tween : animationTweens) tween->ForceSetTargetValue(type);
}

Sequence DynamicElement::StartAnimationFromStartValue() {
    ForceSetTargetValue(AnimationTargetValueType::Start);
    return Animate(AnimationTargetValueType::Target);
}

void DynamicElement::CompleteTargetsTweens() {
    for (const TweenSettings& settings : animationsSettings) {
        if (settings.target) Tween::KillByTarget(settings.target, true);
    }
}

}  // namespace Modules::UiKit
