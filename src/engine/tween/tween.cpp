/*
 * Steps the running tweens in two frame phases and implements the handle that starts, finds,
 * changes and kills them. A Tween refers to its node weakly, while TweenLoop's list owns it until
 * it is killed or taken over by a sequence. Setters go through Change, which skips a node that is
 * gone or killed and returns the handle for chaining. Killed nodes stay in the list until the end
 * of an update, so lookups filter them out.
 */
#include "engine/tween/tween.h"

#include "engine/core/time.h"
#include "engine/tween/tween_node.h"

namespace Engine {
namespace {

/// Owns the tweens that are not inside a sequence, and updates them in creation order.
class TweenLoop : public Object {
public:
    TweenLoop() {
        // Both phases walk the same list, and a node's isLate decides which of them steps it.
        Runtime::Current().Phase(FramePhase::Tweens).Add(this, [this] { Update(false); });
        Runtime::Current().Phase(FramePhase::LateTweens).Add(this, [this] { Update(true); });
    }

    template <class Matches>
    std::vector<std::shared_ptr<TweenNode>> Select(Matches matches) const {
        // The result shares ownership, so the caller can kill nodes and run callbacks that start
        // new tweens without disturbing its walk.
        std::vector<std::shared_ptr<TweenNode>> found;
        for (const auto& node : nodes) {
            if (!node->isKilled && !node->isNested && matches(*node)) found.push_back(node);
        }
        return found;
    }

    std::vector<std::shared_ptr<TweenNode>> nodes;

private:
    void Update(bool isLate) {
        const float scaled = Time::Delta();
        const float unscaled = Time::UnscaledDelta();
        // The count is taken first, so tweens started by callbacks wait for a later pass. An index
        // is used because such a start may reallocate the list.
        for (std::size_t i = 0, count = nodes.size(); i < count; ++i) {
            TweenNode& node = *nodes[i];
            if (node.isLate == isLate && !node.isNested)
                Step(node, node.timeKind == TimeKind::Scaled ? scaled : unscaled);
        }
        // Erased only after the walk, which keeps its indices and node references valid. A nested
        // node lives on in its sequence.
        std::erase_if(nodes, [](const auto& node) { return node->isKilled || node->isNested; });
    }

    static void Step(TweenNode& node, float seconds) {
        // Tested before the other states, so an orphaned tween is removed even when it is paused
        // or completed.
        if (node.IsOrphaned()) return node.Kill();
        if (node.isKilled || node.isPaused || node.isCompleted) return;
        try {
            node.Advance(seconds);
        } catch (...) {
            // A tween that throws is reported and killed, so the error does not recur in every
            // frame and the remaining tweens are still stepped.
            Runtime::Current().Report(std::current_exception(), node.owner->object);
            node.Kill();
        }
    }
};

template <class Edit>
Tween Change(Tween tween, Edit edit) {
    // The local pointer keeps the node alive during the edit, even if the edit kills it.
    if (const std::shared_ptr<TweenNode> node = tween.Node()) edit(*node);
    return tween;
}

void KillNode(TweenNode& node, bool complete) {
    if (complete) node.Complete();
    node.Kill();
}

template <class Matches>
int KillMatching(bool complete, Matches matches) {
    const auto found = Slot<TweenLoop>().Select(matches);
    for (const auto& node : found) KillNode(*node, complete);
    // Counts the tweens that matched before the first kill. Those inside a sequence are left out
    // by Select.
    return static_cast<int>(found.size());
}

bool HasIdOrTarget(const TweenNode& node, const Owner& object) {
    // An object may serve as a tween's id as well as its target, so either match is enough.
    return node.target == object.GetLife() || (object && node.id == TweenId(object));
}

}  // namespace

// The handle keeps a weak reference and the loop takes the owning one, so a tween plays on when
// its handle is dropped.
Tween::Tween(std::shared_ptr<TweenNode> started) : node(started) {
    Slot<TweenLoop>().nodes.push_back(std::move(started));
}

std::shared_ptr<TweenNode> Tween::Node() const {
    std::shared_ptr<TweenNode> held = node.lock();
    return held && !held->isKilled ? held : nullptr;
}

Tween Tween::OfChannels(const Owner& owner, std::function<Vector4()> get, std::function<void(Vector4)> set, Vector4 end,
                        float duration) {
    const auto begin = [get = std::move(get), set = std::move(set), end](bool isRelative) -> MotionNode::Motion {
        // Adds only the step since the last call: with an end of 10, going from t = 0.2 to 0.5
        // adds 3. Changes made by others in between are kept.
        if (isRelative)
            return [=, applied = 0.0f](float t) mutable { set(get() + end * (t - std::exchange(applied, t))); };
        // At t = 1 the end is written as given, free of rounding. In between, the unclamped mix
        // lets an overshooting ease pass it.
        return [=, start = get()](float t) { set(t == 1 ? end : LerpUnclamped(start, end, t)); };
    };
    return Tween(std::make_shared<MotionNode>(owner, duration, begin));
}

Tween Tween::DelayedCall(const Owner& owner, float delay, Action action, TimeKind time) {
    // A tween without a motion whose duration is the delay. The action occupies the step callback,
    // which leaves OnComplete free for the caller, while a later OnStepComplete would replace it.
    return Tween(std::make_shared<TweenNode>(owner, delay)).OnStepComplete(std::move(action)).SetTime(time);
}

int Tween::KillById(const TweenId& id, bool complete) {
    // The default id is refused, so tweens that were not given an id are not killed as a group.
    if (id == TweenId()) return 0;
    return KillMatching(complete, [&](const TweenNode& n) { return n.id == id; });
}

int Tween::KillByTarget(const Owner& target, bool complete) {
    return KillMatching(complete, [&](const TweenNode& n) { return n.target == target.GetLife(); });
}

int Tween::KillByOwner(const Owner& owner, bool complete) {
    return KillMatching(complete, [&](const TweenNode& n) { return n.owner == owner.GetLife(); });
}

int Tween::KillOf(const Owner& idOrTarget, bool complete) {
    return KillMatching(complete, [&](const TweenNode& n) { return HasIdOrTarget(n, idOrTarget); });
}

bool Tween::IsTweening(const Owner& idOrTarget) {
    return !Slot<TweenLoop>().Select([&](const TweenNode& n) { return HasIdOrTarget(n, idOrTarget); }).empty();
}

int Tween::ActiveCount() {
    // An orphaned tween stays listed until the loop steps it, so it is left out here. Paused and
    // completed ones count.
    return static_cast<int>(Slot<TweenLoop>().Select([](const TweenNode& n) { return !n.IsOrphaned(); }).size());
}

Tween Tween::SetEase(Ease ease, float overshoot) const {
    return Change(*this, [&](TweenNode& n) {
        n.ease = ease;
        n.overshoot = overshoot;
        // Drops a curve set earlier, so that the named ease takes effect.
        n.curve.reset();
    });
}

Tween Tween::SetEase(Curve curve) const {
    return Change(*this, [&](TweenNode& n) { n.curve = std::move(curve); });
}

Tween Tween::SetDelay(float seconds) const {
    return Change(*this, [&](TweenNode& n) { n.delay = std::max(seconds, 0.0f); });
}

Tween Tween::SetLoops(int loops, LoopType type) const {
    return Change(*this, [&](TweenNode& n) {
        // A count of 0 is taken as a single run; negative counts are stored as given.
        n.loops = loops == 0 ? 1 : loops;
        n.loopType = type;
    });
}

Tween Tween::SetRelative() const {
    return Change(*this, [&](TweenNode& n) { n.isRelative = true; });
}

Tween Tween::From() const {
    return Change(*this, [&](TweenNode& n) { n.SwapEnds(); });
}

Tween Tween::SetId(TweenId id) const {
    return Change(*this, [&](TweenNode& n) { n.id = std::move(id); });
}

Tween Tween::SetTarget(const Owner& target) const {
    return Change(*this, [&](TweenNode& n) { n.target = target.GetLife(); });
}

Tween Tween::DependOn(const Owner& object) const {
    // Sets both links at once. A later SetTarget changes only what lookups match, and the subject
    // stays.
    return Change(*this, [&](TweenNode& n) { n.subject = n.target = object.GetLife(); });
}

Tween Tween::SetTime(TimeKind time) const {
    return Change(*this, [&](TweenNode& n) { n.timeKind = time; });
}

Tween Tween::SetLate() const {
    return Change(*this, [&](TweenNode& n) { n.isLate = true; });
}

Tween Tween::OnUpdate(Action action) const {
    return Change(*this, [&](TweenNode& n) { n.onUpdate = std::move(action); });
}

Tween Tween::OnStepComplete(Action action) const {
    return Change(*this, [&](TweenNode& n) { n.onStepComplete = std::move(action); });
}

Tween Tween::OnComplete(Action action) const {
    return Change(*this, [&](TweenNode& n) { n.onComplete = std::move(action); });
}

Tween Tween::OnKill(Action action) const {
    return Change(*this, [&](TweenNode& n) { n.onKill = std::move(action); });
}

Tween Tween::Pause() const {
    return Change(*this, [&](TweenNode& n) { n.isPaused = true; });
}

Tween Tween::Play() const {
    return Change(*this, [&](TweenNode& n) { n.isPaused = false; });
}

void Tween::Rewind() const {
    // Differs from Restart only in the pause: the tween goes back and stays there until Play.
    Change(Pause(), [](TweenNode& n) { n.Rewind(); });
}

void Tween::Restart() const {
    Change(Play(), [](TweenNode& n) { n.Rewind(); });
}

void Tween::Complete() const {
    Change(*this, [](TweenNode& n) { n.Complete(); });
}

void Tween::Kill(bool complete) const {
    Change(*this, [&](TweenNode& n) { KillNode(n, complete); });
}

bool Tween::IsActive() const {
    return Node() != nullptr;
}

bool Tween::IsPlaying() const {
    const std::shared_ptr<TweenNode> held = Node();
    // A completed tween that has not been killed is still active, but no longer playing.
    return held && !held->isPaused && !held->isCompleted;
}

float Tween::Duration() const {
    return IsActive() ? Node()->TotalLength() : 0;
}

float Tween::Elapsed() const {
    // The node's time includes the delay: 1.5 seconds in with a delay of 1 gives 0.5. During the
    // delay the difference is negative and shows as 0.
    return IsActive() ? Mathf::Clamp(static_cast<float>(Node()->elapsed) - Node()->delay, 0, Duration()) : 0;
}

void Tween::Suspend(TaskState& task) const {
    // Needs an active tween, since Node() is null otherwise. The weak reference does not keep the
    // waiting task alive.
    Node()->waiters.push_back(task.weak_from_this());
}

}  // namespace Engine
