#pragma once

#include "engine/tween/tween.h"

namespace Engine {

/// One tween's settings and its place on its time line. Subclasses say what a moment of one loop looks like.
class TweenNode : public std::enable_shared_from_this<TweenNode> {
public:
    TweenNode(const Owner& owner, float loopLength) : owner(owner.GetLife()), loopLength(std::max(loopLength, 0.0f)) {}
    virtual ~TweenNode() = default;

    /// Moves a tween that is not in a sequence on by `seconds`.
    void Advance(float seconds);
    /// Moves forward to `time`, counted from the end of the delay. A silent move runs no callbacks.
    void GoTo(float time, bool isSilent);
    void Rewind();
    void Complete();
    void Kill();

    bool IsOrphaned() const;
    float TotalLength();
    virtual void SwapEnds() {}

    std::shared_ptr<Life> owner;
    std::shared_ptr<Life> target;
    std::shared_ptr<Life> subject;  ///< What it writes to.
    TweenId id;
    Ease ease = Ease::OutQuad;
    float overshoot = defaultOvershoot;
    std::optional<Curve> curve;
    float delay = 0;
    int loops = 1;
    LoopType loopType = LoopType::Restart;
    TimeKind timeKind = TimeKind::Scaled;
    Tween::Action onUpdate, onStepComplete, onComplete, onKill;
    std::vector<std::weak_ptr<TaskState>> waiters;
    double elapsed = 0;  ///< With the delay.
    bool isRelative = false;
    bool isLate = false;
    bool isPaused = false;
    bool isNested = false;
    bool isCompleted = false;
    bool isKilled = false;

protected:
    virtual float LoopLength() { return loopLength; }
    /// Reads the start values.
    virtual void Begin() {}
    /// `progress` is eased, and may leave 0..1.
    virtual void Apply(float /*progress*/, bool /*isSilent*/) {}
    /// Shows the start of a loop.
    virtual void ApplyStart() { Apply(Eased(0), true); }
    virtual void OnKilled() {}

    float Eased(float t) const;
    /// Whether a callback has killed, rewound or completed this tween since `turn` was read.
    bool WasInterrupted(int turn) const { return isKilled || turn != currentTurn || IsOrphaned(); }
    void Call(const Tween::Action& action) const;

    int currentTurn = 0;
    bool hasBegun = false;

private:
    bool IsBackward(int index) const { return loopType == LoopType::Yoyo && index % 2 == 1; }
    bool PassLoops(int lastLoop, bool isSilent, int turn);
    void Finish(bool isSilent, int turn);

    float loopLength;
    int loop = 0;
};

/// A tween that is given its start and its motion as functions.
class MotionNode : public TweenNode {
public:
    using Motion = std::function<void(float progress)>;

    /// `begin` runs at the start, is told whether the tween is relative, and gives the motion.
    MotionNode(const Owner& owner, float duration, std::function<Motion(bool isRelative)> begin)
        : TweenNode(owner, duration), begin(std::move(begin)) {}

    void SwapEnds() override;

private:
    void Begin() override;
    void Apply(float progress, bool) override { motion(isSwapped ? 1 - progress : progress); }

    std::function<Motion(bool)> begin;
    Motion motion;
    bool isSwapped = false;
};

}  // namespace Engine
