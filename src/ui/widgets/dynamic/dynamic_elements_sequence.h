#pragma once

#include "engine/ui/canvas/canvas_group.h"
#include "ui/core/ui_item_transition.h"
#include "ui/widgets/dynamic/dynamic_element.h"

namespace Modules::UiKit {

/// A dynamic element's place in a transition.
struct DynamicElementDelay {
    Ref<DynamicElement> animationTween;
    float delay = 0;
    int loops = 0;  ///< -1 is endless. With 0 it plays once, and a show does not wait for it.

    AUTHORED_RECORD(DynamicElementDelay, animationTween, delay, loops);
};

/// Shows, idles and hides a screen or popup by lists of dynamic elements, and by a fade if wanted.
class DynamicElementsSequence : public UiItemTransition {
public:
    using Elements = std::vector<DynamicElementDelay>;

    void PlayShowTransition(bool immediate) override;
    void PlayHideTransition() override;

    /// Gives the seconds until each has played once.
    float RunSequence(const Elements& list, float sequenceDelay);
    /// Kills the show and idle elements.
    void StopSequence();
    /// Completes the show and hide elements.
    void CompleteSequence();

protected:
    void OnCreated() override;
    virtual void ShowFadeTransition();
    virtual void HideFadeTransition();
    /// The seconds until those with a number of loops have ended.
    virtual float CalculateSequenceDelay(const Elements& list, float sequenceDelay) const;

private:
    void AbandonHide();

    bool canPlayShowDynamic = true;
    float showDelay = 0;
    Elements showDynamicElementDelays;
    bool canPlayHideDynamic = true;
    float hideDelay = 0;
    Elements hideDynamicElementDelays;
    bool canPlayIdleDynamic = true;
    float idleDelay = 0;
    Elements idleDynamicElementDelays;
    bool canUseFade = false;
    float fadeTime = 0;
    float hideFadeDelay = 0;
    Ref<CanvasGroup> canvasGroup;

    AUTHORED_FIELDS(DynamicElementsSequence, UiItemTransition, canPlayShowDynamic, showDelay, showDynamicElementDelays,
                    canPlayHideDynamic, hideDelay, hideDynamicElementDelays, canPlayIdleDynamic, idleDelay,
                    idleDynamicElementDelays, canUseFade, fadeTime, hideFadeDelay, canvasGroup);
};

}  // namespace Modules::UiKit
