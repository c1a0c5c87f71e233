/*
 * Plays lists of dynamic elements, and an optional fade, to show or hide an item, then reports the
 * end through OnShown or OnHidden. A show first drops what remains of a hide, and starts the idle
 * list along with the show list. A hide first stops both of those. The moment of the report is the
 * longest of the waits worked out for the elements and the fade.
 */
#include "ui/widgets/dynamic/dynamic_elements_sequence.h"

namespace Modules::UiKit {

// Every element records its resting values here, before any transition has moved a target that
// lists may share.
void DynamicElementsSequence::OnCreated() {
    for (const Elements* list : {&showDynamicElementDelays, &hideDynamicElementDelays, &idleDynamicElementDelays}) {
        for (const DynamicElementDelay& entry : *list) entry.animationTween->Initialize();
    }
}

void DynamicElementsSequence::PlayShowTransition(bool immediate) {
    AbandonHide();
    float delay = 0;
    if (canPlayShowDynamic) {
        delay = CalculateSequenceDelay(showDynamicElementDelays, showDelay);
        // The returned time is ignored, so elements with 0 or -1 loops do not hold up OnShown.
        RunSequence(showDynamicElementDelays, showDelay);
    }
    if (canUseFade) {
        ShowFadeTransition();
        delay = std::max(delay, fadeTime);
    }
    if (canPlayIdleDynamic) RunSequence(idleDynamicElementDelays, idleDelay);
    if (immediate) {
        // Jumps the show elements to their end and reports within the call; the idle elements play
        // on.
        CompleteSequence();
        return OnShown();
    }
    Tween::DelayedCall(this, delay, [this] { OnShown(); });
}

void DynamicElementsSequence::PlayHideTransition() {
    StopSequence();
    float delay = 0;
    if (canPlayHideDynamic) {
        // Unlike a show, this also waits for one pass of elements with 0 or -1 loops. For a 0.5
        // second element with delay 0.1 and 2 loops, the two results are 1.1 and 0.6, and 1.1
        // wins.
        delay = std::max(CalculateSequenceDelay(hideDynamicElementDelays, hideDelay),
                         RunSequence(hideDynamicElementDelays, hideDelay));
    }
    if (canUseFade) {
        Tween::DelayedCall(this, hideFadeDelay, [this] { HideFadeTransition(); });
        delay = std::max(delay, fadeTime + hideFadeDelay);
    }
    Tween::DelayedCall(this, delay, [this] { OnHidden(); });
}

// What is left of an earlier hide must not fade out, or carry off, an item that is showing again.
void DynamicElementsSequence::AbandonHide() {
    // Covers the delayed calls and fades, which belong to this object. The elements own their
    // sequences, so they are stopped separately.
    Tween::KillByOwner(this);
    for (const DynamicElementDelay& entry : hideDynamicElementDelays) entry.animationTween->Stop();
}

float DynamicElementsSequence::RunSequence(const Elements& list, float sequenceDelay) {
    float end = sequenceDelay;
    for (const auto& [element, delay, loops] : list) {
        // The start value is applied at once and holds through the delay; only the movement waits.
        element->StartAnimationFromStartValue().SetLoops(loops == 0 ? 1 : loops).SetDelay(delay + sequenceDelay);
        end = std::max(end, delay + sequenceDelay + element->FullDuration());
    }
    return end;
}

float DynamicElementsSequence::CalculateSequenceDelay(const Elements& list, float sequenceDelay) const {
    float end = 0;
    for (const auto& [element, delay, loops] : list) {
        // With delay 0.2, sequence delay 0.1, duration 0.5 and 3 loops this gives 1.8 seconds.
        if (loops >= 1) end = std::max(end, delay + sequenceDelay + element->FullDuration() * loops);
    }
    return end;
}

void DynamicElementsSequence::ShowFadeTransition() {
    if (canvasGroup) Tween::Fade(this, canvasGroup, 1, fadeTime).OnComplete([this] { OnShown(); });
}

void DynamicElementsSequence::HideFadeTransition() {
    if (canvasGroup) Tween::Fade(this, canvasGroup, 0, fadeTime).OnComplete([this] { OnHidden(); });
}

void DynamicElementsSequence::StopSequence() {
    for (const Elements* list : {&showDynamicElementDelays, &idleDynamicElementDelays}) {
        for (const DynamicElementDelay& entry : *list) entry.animationTween->Stop();
    }
}

void DynamicElementsSequence::CompleteSequence() {
    for (const Elements* list : {&showDynamicElementDelays, &hideDynamicElementDelays}) {
        for (const DynamicElementDelay& entry : *list) entry.animationTween->Complete();
    }
}

}  // namespace Modules::UiKit
