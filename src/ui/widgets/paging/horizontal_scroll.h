#pragma once

#include "engine/ui/input/pointer_handlers.h"
#include "engine/ui/layout/layout_group.h"
#include "ui/widgets/paging/pagination_dots.h"

namespace Modules::UiKit {

/// A row of pages, each as large as the viewport, that is swiped one page at a time.
class HorizontalScroll : public Behaviour, public IBeginDragHandler, public IDragHandler, public IEndDragHandler {
public:
    /// Shows that many pages, from the first.
    void Initialize(int count);
    /// Glides to that page, or to the nearest that exists.
    void SetActiveIndex(int index);
    void DropPosition();
    /// All the pages made so far, spare ones too.
    const std::vector<Ref<Transform>>& Childs() const { return pool; }

    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override { SetOffset(DragDistance(event) - PageSize().x * currentIndex); }
    void OnEndDrag(const PointerEvent& event) override;

private:
    void OnFrame() override;

    Vector2 PageSize() const { return viewport->GetComponent<RectTransform>()->GetRect().Size(); }
    /// In canvas units, to the right.
    float DragDistance(const PointerEvent& event) const;
    void SetOffset(float offset);

    float dragThreshold = 0;  ///< In canvas units; a shorter swipe keeps the page.
    float scrollSpeed = 0;    ///< Canvas units a second.
    Ref<HorizontalLayoutGroup> viewport;
    Ref<Transform> contentTemplate;
    Ref<PaginationDots> paginationDots;

    std::vector<Ref<Transform>> pool;
    int currentCount = 0;
    int currentIndex = 0;
    bool isDragging = false;
    float dragStartX = 0;

    AUTHORED_FIELDS(HorizontalScroll, Behaviour, dragThreshold, scrollSpeed, viewport, contentTemplate, paginationDots);
};

}  // namespace Modules::UiKit
