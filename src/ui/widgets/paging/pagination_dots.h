#pragma once

#include "engine/engine.h"
#include "engine/tween/tween.h"

namespace Modules::UiKit {

/// Copies `original` under `parent` until the pool has `count`, and leaves only that many active.
void ShowPooled(std::vector<Ref<Transform>>& pool, int count, const Ref<Transform>& original,
                const Ref<Transform>& parent);

/// One dot a page, and a marker that hops to the current one.
class PaginationDots : public Component {
public:
    void Initialize(int count, int activeIndex);
    /// Ignores an index that has no dot.
    void ChangeActiveIndex(int activeIndex);

private:
    bool HasDot(int index) const { return index >= 0 && index < std::ssize(dotsPool); }
    void PlaceMarker(int index) {
        activeDot->SetLocalPosition(activeDot->Parent()->InverseTransformPoint(dotsPool[index]->Position()));
    }

    Ref<Transform> dotTemplate;
    Ref<Transform> activeDot;
    float dotMoveTime = 0.5f;

    std::vector<Ref<Transform>> dotsPool;
    Tween sequence;

    AUTHORED_FIELDS(PaginationDots, Component, dotTemplate, activeDot, dotMoveTime);
};

}  // namespace Modules::UiKit
