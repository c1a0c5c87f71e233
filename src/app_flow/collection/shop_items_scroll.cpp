/*
 * Fills a horizontal strip with pooled pages of items and decides where it comes to rest. Scroll
 * events turn the position into a current page, a quick swipe may move that page by one, and the
 * frame update starts a snap towards it once the strip is slow and not held. Positions are
 * normalised, 0 at the first page and 1 at the last, so distances and speeds are multiplied by the
 * strip's width before they meet their limits.
 */
#include "app_flow/collection/shop_items_scroll.h"

namespace Kestro::Gui {

void ShopItemsScroll::OnActivated() {
    scrollRect->ValueChanged.Add(this, &ShopItemsScroll::OnScrollChanged);
    scrollRectHandler->OnDragStateChanged.Add(this, &ShopItemsScroll::OnDragStateChanged);
}

void ShopItemsScroll::OnDeactivated() {
    scrollRect->ValueChanged.RemoveAll(this);
    scrollRectHandler->OnDragStateChanged.RemoveAll(this);
}

void ShopItemsScroll::OnDestroyed() {
    StopSnapping();
    // Pooled pages have been taken out of the strip, so they would outlive it unless destroyed
    // here.
    for (const auto& pages : {activeGrids, gridsPool}) {
        for (const Ref<ShopItemsGrid>& page : pages) {
            if (page) Destroy(page->GetObject());
        }
    }
}

Ref<ShopItemsGrid> ShopItemsScroll::TakePage() {
    if (gridsPool.empty()) return Instantiate(shopGridTemplate, gridsLayout->GetTransform());
    const Ref<ShopItemsGrid> page = gridsPool.back();
    gridsPool.pop_back();
    page->GetObject()->SetActive(true);
    page->GetTransform()->SetParent(gridsLayout->GetTransform(), false);
    // A reused page goes to the end so that the order on screen matches the order in activeGrids.
    page->GetTransform()->SetAsLastSibling();
    return page;
}

void ShopItemsScroll::Init(const Services::ShopItems& items) {
    for (const Ref<ShopItemsGrid>& page : std::exchange(activeGrids, {})) {
        page->GetTransform()->SetParent(nullptr, false);
        page->GetObject()->SetActive(false);
        gridsPool.push_back(page);
    }
    // An empty kind still shows one page of unknown cells.
    std::size_t offset = 0;
    do {
        const Ref<ShopItemsGrid> page = TakePage();
        page->ResetItems();
        const std::vector<Ref<ShopItemView>>& cells = page->AvailableItems();
        for (const Ref<ShopItemView>& cell : cells) cell->GetObject()->SetActive(true);
        activeGrids.push_back(page);
        // The offset is below the item count here, or both are zero, so the unsigned subtraction
        // cannot wrap. Twenty items at nine a page start pages at 0, 9 and 18; the last fills two
        // cells and leaves the others unknown.
        for (std::size_t i = 0; i < std::min(items.size() - offset, cells.size()); ++i) {
            const Services::ShopItemPtr& item = items[offset + i];
            cells[i]->UpdateInfo(item->IsUnknown() ? nullptr : item);
        }
        // At least one, or a page without cells would keep the loop from ending.
        offset += static_cast<std::size_t>(std::max(1, page->ItemsPerPage()));
    } while (offset < items.size());

    // A snap still running would pull the strip away from the first page again.
    StopSnapping();
    UpdateLayout();
    scrollRect->SetHorizontalNormalizedPosition(0);
    lastScrollPosition = 0;
    pagesHandler->Init(PageCount(), 0);
    PlayShowAnimation(nullptr);
    scrollRect->SetEnabled(PageCount() > 1);
}

float ShopItemsScroll::StripWidth() const {
    return gridsLayout->GetComponent<RectTransform>()->GetRect().width;
}

void ShopItemsScroll::UpdateLayout() {
    for (const Ref<ShopItemsGrid>& page : activeGrids) page->UpdateLayout(gridRect->GetRect());
    if (activeGrids.empty()) return;
    const Ref<ShopItemsGrid>& first = activeGrids.front();
    const float pageWidth = first->Size().x;
    // Puts half the tab, half a page's content and nextItemOffset between neighbouring pages. With
    // page and tab 1000 wide, content 900 and offset 10, spacing is 950 - 1000 + 10 = -40: beside
    // a page centred in the tab, the next one's content starts 10 units past the tab's edge.
    const float spacing =
        (tabRect->GetRect().width + first->ContentSize().x) * 0.5f - pageWidth + static_cast<float>(nextItemOffset);
    const float count = static_cast<float>(PageCount());
    const Ref<RectTransform> strip = gridsLayout->GetComponent<RectTransform>();
    const float width =
        pageWidth * count + spacing * (count - 1) + static_cast<float>(gridsLayout->GetPadding().Total().x);
    gridsLayout->SetSpacing(spacing);
    strip->SetSize({width, strip->GetRect().height});
    RebuildLayout(gridsLayout);
}

void ShopItemsScroll::OnScrollChanged(Vector2 position) {
    const int count = PageCount();
    // With four pages, 0.6 gives floor(2.4), page 2; position 1 gives 4 and is clamped to 3, and
    // an overscroll below 0 stays on page 0.
    pagesHandler->SetCurrentPage(std::clamp(Mathf::FloorToInt(position.x * static_cast<float>(count)), 0, count - 1));
    const float width = StripWidth();
    if (width <= 0) return;
    const float border = static_cast<float>(scrollMaxBorderOffset);
    if (position.x * width - width >= border) {
        scrollRect->SetHorizontalNormalizedPosition(border / width + 1);
    } else if (position.x * width <= -border) {
        scrollRect->SetHorizontalNormalizedPosition(-border / width);
    }
}

void ShopItemsScroll::OnFrame() {
    const float position = Position();
    // The lower bound on the time avoids a division by zero while time stands still. A strip 3000
    // wide that moves 0.001 in 0.02 seconds does 150, too fast for the default limit of 50.
    const float speed = StripWidth() * std::abs(position - lastScrollPosition) / std::max(Time::Delta(), 1e-6f);
    if (!isSnapping && !scrollRectHandler->IsDragging() && speed <= maxSpeedForSnapping) SnapScroll();
    lastScrollPosition = position;
}

void ShopItemsScroll::SnapScroll() {
    if (PageCount() <= 1) return;
    // Three pages give a step of 0.5, so page 1 rests at 0.5; from 0.4 that is a fifth of a step,
    // 0.2 seconds by default.
    const float step = 1.0f / static_cast<float>(PageCount() - 1);
    const float target = step * static_cast<float>(pagesHandler->CurrentPage());
    // Without this, OnFrame would start a new tween each frame while the strip rests on its
    // target.
    if (Position() == target) return;
    SnapScroll(target, snappingCellTime * std::abs(Position() - target) / step, nullptr);
}

void ShopItemsScroll::SnapScroll(float targetPosition, float duration, Callback<> onComplete) {
    StopSnapping();
    isSnapping = true;
    // The target is fixed at the start because scroll events go on changing the current page
    // during the tween.
    snapTween = Tween::Value(this, Position(), targetPosition, duration,
                             [this](float value) { scrollRect->SetHorizontalNormalizedPosition(value); })
                    .SetEase(snappingCurve)
                    .OnComplete([this, onComplete] {
                        isSnapping = false;
                        onComplete();
                    });
}

void ShopItemsScroll::StopSnapping() {
    snapTween.Kill();
    isSnapping = false;
}

void ShopItemsScroll::OnDragStateChanged(bool isDragging) {
    if (!isDragging) return OnSwipeEnded();
    StopSnapping();
    swipeStartPosition = Position();
    swipeStartTime = Time::UnscaledNow();
    pageOnSwipeBegin = pagesHandler->CurrentPage();
}

void ShopItemsScroll::OnSwipeEnded() {
    const float offset = StripWidth() * (Position() - swipeStartPosition);
    const bool isFlick = Time::UnscaledNow() - swipeStartTime <= maxSwipeTimeForPageChange &&
                         std::abs(offset) >= static_cast<float>(minSwipeDistanceToPageChange);
    if (isFlick) {
        // Counts from the page at the start of the drag, since scroll events may already have
        // switched it; a flick then moves one page and not two.
        const int from = pageOnSwipeBegin == -1 ? pagesHandler->CurrentPage() : pageOnSwipeBegin;
        pagesHandler->SetCurrentPage(from + (offset >= 0 ? 1 : -1));
        SnapScroll();
    }
    pageOnSwipeBegin = -1;
}

void ShopItemsScroll::PlayShowAnimation(Callback<> onComplete) {
    scrollRect->SetHorizontal(false);
    const int page = std::clamp(pagesHandler->CurrentPage(), 0, PageCount() - 1);
    activeGrids[static_cast<std::size_t>(page)]->PlayShowAnimation({this, [this, onComplete] {
                                                                        scrollRect->SetHorizontal(true);
                                                                        onComplete();
                                                                    }});
}

ShopItemsScroll::FoundItem ShopItemsScroll::FindItemPage(const Services::ShopItemPtr& item) const {
    for (int page = 0; page < PageCount(); ++page) {
        const std::vector<Ref<ShopItemView>>& cells = activeGrids[static_cast<std::size_t>(page)]->AvailableItems();
        for (std::size_t i = 0; i < cells.size(); ++i) {
            const Services::ShopItemPtr& held = cells[i]->Item();
            if (held && held->InventoryItem != item->InventoryItem) continue;
            Ref<ShopItemView> next = i + 1 < cells.size() ? cells[i + 1] : nullptr;
            // The neighbour of a page's last cell is the first cell of the next page; after the
            // last page there is none.
            if (!next && page + 1 < PageCount()) {
                const auto& following = activeGrids[static_cast<std::size_t>(page + 1)]->AvailableItems();
                if (!following.empty()) next = following.front();
            }
            return {page, cells[i], next};
        }
    }
    return {};
}

Ref<ShopItemView> ShopItemsScroll::ShowItem(const Services::ShopItemPtr& item, bool isTabChanged,
                                            Callback<> onComplete) {
    const FoundItem found = FindItemPage(item);
    if (found.page < 0) {
        onComplete();
        return nullptr;
    }
    touchBlocker->SetActive(true);
    const float step = 1.0f / static_cast<float>(std::max(1, PageCount() - 1));
    const float target = step * static_cast<float>(found.page);
    const Callback<> highlight = {
        this, [this, cell = found.cell, onComplete] { OpenAnimation_OnItemAppeared(cell, onComplete); }};
    if (isTabChanged) {
        scrollRect->SetHorizontalNormalizedPosition(target);
        // PlayShowAnimation reveals the grid of the current page, so the page has to be set before
        // it.
        pagesHandler->SetCurrentPage(found.page);
        PlayShowAnimation(highlight);
    } else {
        // Within a twentieth of a step counts as being there: with three pages, up to 0.025 from
        // the target takes no time.
        const float duration = std::abs(Position() - target) <= 0.05f * step ? 0 : showItemScrollDuration;
        SnapScroll(target, duration, highlight);
    }
    return found.cell;
}

void ShopItemsScroll::OpenAnimation_OnItemAppeared(const Ref<ShopItemView>& cell, Callback<> onComplete) {
    const Callback<> finish = {this, [this, onComplete] {
                                   touchBlocker->SetActive(false);
                                   onComplete();
                               }};
    if (!cell) return finish();
    cell->PlayHighlightAnimation(finish);
}

}  // namespace Kestro::Gui
