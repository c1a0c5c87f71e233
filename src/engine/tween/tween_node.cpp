/*
 * Moves a tween along its time line and ends it. Advance adds up the time and hands it to GoTo,
 * which reads the start values on the first move, plays out the loops passed, shows the present
 * moment and finishes at the end. Callbacks run in between and may rewind or kill the same tween,
 * so GoTo takes a number from currentTurn and stops once that is out of date.
 */
#include "engine/tween/tween_node.h"

namespace Engine {

void TweenNode::Advance(float seconds) {
    constexpr double tolerance = 1e-6;  // Sixty frames of 1/60 s must make a second.
    elapsed += seconds;
    const double time = elapsed + tolerance - delay;
    if (time >= 0) GoTo(static_cast<float>(time >= TotalLength() ? time : std::max(0.0, time - tolerance)), false);
}

void TweenNode::GoTo(float time, bool isSilent) {
    if (isCompleted || WasInterrupted(currentTurn)) return;
    const int turn = ++currentTurn;
    if (!std::exchange(hasBegun, true)) {
        Begin();
        if (WasInterrupted(turn)) return;
    }

    const float length = LoopLength();
    const bool reachesEnd = time >= TotalLength();
    // With loops of 2 s, a time of 5 s gives loop 2, and t below becomes 0.5. Endless loops of no
    // length pass one loop per call, since there is nothing to divide by.
    const int lastLoop = reachesEnd ? loops - 1 : length > 0 ? Mathf::FloorToInt(time / length) : loop + 1;
    if (!PassLoops(lastLoop, isSilent, turn)) return;

    const float t = reachesEnd ? 1 : length > 0 && std::isfinite(length) ? Mathf::Clamp01(time / length - loop) : 0;
    Apply(std::isfinite(length) ? Eased(IsBackward(loop) ? 1 - t : t) : time, isSilent);
    if (!isSilent && !WasInterrupted(turn)) Call(onUpdate);
    if (reachesEnd && !WasInterrupted(turn)) Finish(isSilent, turn);
}

bool TweenNode::PassLoops(int lastLoop, bool isSilent, int turn) {
    while (loop < lastLoop) {
        Apply(Eased(IsBackward(loop) ? 0 : 1), isSilent);
        if (WasInterrupted(turn)) return false;
        // A forward loop jumps back to the start; a backward one sets out from where the last loop
        // ended.
        if (!IsBackward(++loop)) ApplyStart();
        if (!isSilent) Call(onStepComplete);
        if (WasInterrupted(turn)) return false;
    }
    return true;
}

void TweenNode::Finish(bool isSilent, int turn) {
    // Set before the callbacks, so that a Rewind in one of them clears it and the tween is not
    // killed below.
    isCompleted = true;
    if (!isSilent) Call(onStepComplete);
    if (!isSilent && turn == currentTurn) Call(onComplete);
    if (isCompleted && !isNested) Kill();
}

void TweenNode::Rewind() {
    ++currentTurn;
    elapsed = 0;
    loop = 0;
    isCompleted = false;
    if (hasBegun && !isKilled && !IsOrphaned()) ApplyStart();
}

void TweenNode::Complete() {
    if (std::isfinite(TotalLength())) GoTo(TotalLength(), false);
}

void TweenNode::Kill() {
    if (std::exchange(isKilled, true)) return;
    OnKilled();
    Call(onKill);
    for (const auto& waiter : std::exchange(waiters, {})) {
        if (const auto task = waiter.lock()) task->Resume();
    }
}

bool TweenNode::IsOrphaned() const {
    return !owner->object || (target && !target->object) || (subject && !subject->object);
}

float TweenNode::TotalLength() {
    return loops < 0 ? Mathf::infinity : LoopLength() * static_cast<float>(loops);
}

float TweenNode::Eased(float t) const {
    if (!curve) return Evaluate(ease, t, overshoot);
    return curve->IsEmpty() ? t : curve->Evaluate(t * curve->EndTime());
}

void TweenNode::Call(const Tween::Action& action) const {
    if (action && owner->object) Guarded(owner->object, Tween::Action(action));  // A copy: it may replace itself.
}

void MotionNode::SwapEnds() {
    isSwapped = true;
    Begin();
    ApplyStart();
}

void MotionNode::Begin() {
    // Made only once: after SwapEnds the first GoTo comes here again, when the swapped value
    // already shows and would be read as the start.
    if (!motion) motion = begin(isRelative);
}

}  // namespace Engine
