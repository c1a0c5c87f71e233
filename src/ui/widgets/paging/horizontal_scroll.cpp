/*
 * Slides a row of pages by changing the left padding of its layout group. A drag sets the padding
 * directly; its end picks a page, and the frame update then glides there. The current index
 * decides the resting place: page 2 of width 300 rests at -600.
 */
#include "ui/widgets/paging/horizontal_scroll.h"

#include "engine/ui/canvas/canvas.h"

namespace Modules::UiKit {

void HorizontalScroll::Initialize(int count) {
    DropPosition();
    currentCount = count;
    ShowPooled(pool, count, contentTemplate, viewport->GetTransform());
    // Sizes are set before the rebuild, which lays the pages out by them.
    for (int i = 0; i < count; ++i) pool[i]->GetComponent<RectTransform>()->SetSize(PageSize());
    RebuildLayout(viewport);
    paginationDots->Initialize(count, 0);
}

void HorizontalScroll::DropPosition() {
    SetOffset(0);
    SetActiveIndex(0);
}

void HorizontalScroll::SetActiveIndex(int index) {
    // The lower bound is applied last, so with no pages the index is 0 and not -1.
    currentIndex = std::max(0, std::min(index, currentCount - 1));
    paginationDots->ChangeActiveIndex(currentIndex);
}

void HorizontalScroll::OnBeginDrag(const PointerEvent& event) {
    isDragging = true;
    dragStartX = event.position.x;
}

void HorizontalScroll::OnEndDrag(const PointerEvent& event) {
    isDragging = false;
    const float distance = DragDistance(event);
    const float threshold = std::abs(dragThreshold);
    // A swipe to the left is negative and leads to the next page: with a threshold of 50, -80
    // moves on, 80 goes back and 50 stays.
    SetActiveIndex(currentIndex + (distance < -threshold ? 1 : distance > threshold ? -1 : 0));
}

void HorizontalScroll::OnFrame() {
    // Cut to a whole number like the padding, so that the two can become equal.
    const int target = Mathf::TruncateToInt(PageSize().x * -currentIndex);
    const int offset = viewport->GetPadding().left;
    if (!isDragging && offset != target) SetOffset(Mathf::MoveTowards(offset, target, scrollSpeed * Time::Delta()));
}

float HorizontalScroll::DragDistance(const PointerEvent& event) const {
    const float canvasWidth = GetComponentInParent<Canvas>()->GetRectTransform()->GetRect().width;
    // 100 pixels on a screen 1000 wide are 50 units on a canvas 500 wide.
    return (event.position.x - dragStartX) * canvasWidth / Screen::Width();
}

void HorizontalScroll::SetOffset(float offset) {
    Padding padding = viewport->GetPadding();
    padding.left = Mathf::TruncateToInt(offset);
    viewport->SetPadding(padding);
}

}  // namespace Modules::UiKit
