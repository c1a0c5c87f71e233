/*
 * Plays child tweens at their places on a shared time line. Children are collected with a way of
 * placing; Arrange turns that into start times, Begin fixes and sorts them, and Apply sends each
 * child that is due to its own time. Intervals and callbacks are plain nodes without a motion,
 * added the same way.
 */
#include "engine/tween/tween_node.h"

namespace Engine {
namespace {

enum class Placing { Append, Join, Insert };

class SequenceNode : public TweenNode {
public:
    // The linear ease keeps progress proportional to time, so the children run at their own speed.
    explicit SequenceNode(const Owner& owner) : TweenNode(owner, 0) { ease = Ease::Linear; }

    void Add(Placing placing, float time, std::shared_ptr<TweenNode> child) {
        if (hasBegun) throw InvalidOperationError("A sequence that has started cannot be added to");
        // Marks the child for TweenLoop, which stops stepping it and drops it from its list. From
        // then on the sequence holds and drives it.
        child->isNested = true;
        items.push_back({placing, time, std::move(child)});
    }

    std::shared_ptr<TweenNode> Pause(float seconds, Tween::Action action = {}) const {
        // Made as a bare node, because the Tween constructor would list it in the loop.
        auto pause = std::make_shared<TweenNode>(Owner(owner->object.load()), seconds);
        pause->onComplete = std::move(action);
        return pause;
    }

private:
    struct Item {
        Placing placing;
        float time;  ///< As given for an insertion.
        std::shared_ptr<TweenNode> child;
        float start = 0;  ///< After the child's own delay.
    };

    // Children may be changed until the start, so their places are not fixed before.
    float LoopLength() override {
        if (!hasBegun) Arrange();
        return length;
    }

    // Appending A of 2 seconds, joining B of 3 and appending C of 1 starts A and B at 0 and C at
    // 3, for a length of 4. An append goes after everything placed so far, insertions included,
    // and a join shares the start of the last append.
    void Arrange() {
        length = 0;
        float lastAppended = 0;
        for (Item& item : items) {
            if (item.placing == Placing::Append) lastAppended = length;
            const bool hasOwnTime = item.placing == Placing::Insert;
            item.start = (hasOwnTime ? item.time : lastAppended) + item.child->delay;
            length = std::max(length, item.start + item.child->TotalLength());
        }
    }

    void Begin() override {
        Arrange();
        // Apply stops at the first item not yet due, which needs this order. The stable sort keeps
        // items with equal starts in the order they were added.
        std::ranges::stable_sort(items, {}, &Item::start);
    }

    // An endless sequence is given its time in place of a progress. Going back is a rewind and a silent replay.
    void Apply(float progress, bool isSilent) override {
        const bool isFinite = std::isfinite(length);
        const float time = isFinite ? Mathf::Clamp01(progress) * length : progress;
        const bool goesBack = time < shownTime;
        // Must come before shownTime is overwritten, since ApplyStart uses the old time to find
        // the children that have been played.
        if (goesBack) ApplyStart();
        shownTime = time;
        const int turn = currentTurn;
        for (const Item& item : items) {
            if (item.start > time || WasInterrupted(turn)) return;
            const float span = item.child->TotalLength();
            // A child that is over gets exactly its span, free of rounding. With a start of 1 and
            // a span of 2, time 2 sends it to 1 and time 5 to 2.
            item.child->GoTo(item.start + span <= time ? span : time - item.start, isSilent || goesBack);
        }
    }

    void ApplyStart() override {
        // Goes backwards, so when two children change the same property, the earlier one's start
        // value is written last and stays.
        for (auto item = items.rbegin(); item != items.rend(); ++item) {
            if (item->start <= shownTime) item->child->Rewind();
        }
        shownTime = 0;
    }

    void OnKilled() override {
        for (const Item& item : items) item.child->Kill();
    }

    std::vector<Item> items;
    float length = 0;
    float shownTime = 0;
};

SequenceNode* NodeOf(const Sequence& sequence) {
    const std::shared_ptr<TweenNode> node = sequence.Node();
    // The cast relies on NewSequence, which wraps a SequenceNode. Null makes the adding methods do
    // nothing for a killed or orphaned sequence.
    return node && !node->IsOrphaned() ? static_cast<SequenceNode*>(node.get()) : nullptr;
}

const Sequence& AddTween(const Sequence& sequence, Placing placing, float time, const Tween& child) {
    if (SequenceNode* node = NodeOf(sequence); node && child) node->Add(placing, time, child.Node());
    return sequence;
}

const Sequence& AddPause(const Sequence& sequence, Placing placing, float time, float seconds, Tween::Action action) {
    if (SequenceNode* node = NodeOf(sequence)) node->Add(placing, time, node->Pause(seconds, std::move(action)));
    return sequence;
}

}  // namespace

Sequence Tween::NewSequence(const Owner& owner) {
    return Sequence(std::make_shared<SequenceNode>(owner));
}

const Sequence& Sequence::Append(const Tween& child) const {
    return AddTween(*this, Placing::Append, 0, child);
}

const Sequence& Sequence::Join(const Tween& child) const {
    return AddTween(*this, Placing::Join, 0, child);
}

const Sequence& Sequence::Insert(float time, const Tween& child) const {
    return AddTween(*this, Placing::Insert, time, child);
}

const Sequence& Sequence::AppendInterval(float seconds) const {
    return AddPause(*this, Placing::Append, 0, seconds, {});
}

const Sequence& Sequence::AppendCallback(Action action) const {
    // A pause of 0 seconds with the action as its completion, so it adds no length of its own.
    return AddPause(*this, Placing::Append, 0, 0, std::move(action));
}

const Sequence& Sequence::InsertCallback(float time, Action action) const {
    return AddPause(*this, Placing::Insert, time, 0, std::move(action));
}

}  // namespace Engine
