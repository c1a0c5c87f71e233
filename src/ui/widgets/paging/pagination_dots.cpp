/*
 * Keeps a reusable pool of dots and moves a marker among them by shrinking it, placing it and
 * growing it again.
 */
#include "ui/widgets/paging/pagination_dots.h"

#include "engine/ui/layout/layout_controller.h"

namespace Modules::UiKit {

void ShowPooled(std::vector<Ref<Transform>>& pool, int count, const Ref<Transform>& original,
                const Ref<Transform>& parent) {
    while (std::ssize(pool) < count) pool.push_back(Instantiate(original, parent));
    // With five in the pool and a count of 3, the last two are hidden and kept for later.
    for (int i = 0; i < std::ssize(pool); ++i) pool[i]->GetObject()->SetActive(i < count);
}

void PaginationDots::Initialize(int count, int activeIndex) {
    ShowPooled(dotsPool, count, dotTemplate, GetTransform());
    activeDot->SetAsLastSibling();
    // The marker is placed from a dot's position, so the layout must be current first.
    RebuildLayout(this);
    if (HasDot(activeIndex)) PlaceMarker(activeIndex);
}

void PaginationDots::ChangeActiveIndex(int activeIndex) {
    if (!HasDot(activeIndex)) return;
    // An interrupted hop may leave the marker small; the new one still ends at full size.
    Tween::KillByTarget(activeDot);
    sequence.Kill();
    sequence = Tween::NewSequence(this)
                   .Append(Tween::Scale(this, activeDot, 0, dotMoveTime / 2))
                   .AppendCallback([this, activeIndex] { PlaceMarker(activeIndex); })
                   .Append(Tween::Scale(this, activeDot, 1, dotMoveTime / 2));
}

}  // namespace Modules::UiKit
