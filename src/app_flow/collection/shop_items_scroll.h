#pragma once

#include "app_flow/collection/pages_handler.h"
#include "app_flow/collection/scroll_rect_handler.h"
#include "app_flow/collection/shop_items_grid.h"
#include "engine/ui/controls/scroll_rect.h"

namespace Kestro::Gui {

/// A horizontal strip of pages of skins, with page dots, a page a flick, and snapping to the nearest page.
class ShopItemsScroll : public Behaviour {
public:
    struct FoundItem {
        int page = -1;
        Ref<ShopItemView> cell;
        Ref<ShopItemView> next;
    };

    void Init(const Services::ShopItems& items);
    /// Scrolls to the item's page, or jumps there after a change of tab, and pulses its cell. None when no cell
    /// holds it; `onComplete` then runs at once.
    Ref<ShopItemView> ShowItem(const Services::ShopItemPtr& item, bool isTabChanged, Callback<> onComplete);
    void PlayShowAnimation(Callback<> onComplete);
    /// To the current page.
    void SnapScroll();
    void SnapScroll(float targetPosition, float duration, Callback<> onComplete);
    void StopSnapping();
    void UpdateLayout();
    /// The first cell that is empty or holds the item.
    FoundItem FindItemPage(const Services::ShopItemPtr& item) const;

    const std::vector<Ref<ShopItemsGrid>>& ActiveGrids() const { return activeGrids; }
    bool IsSnapping() const { return isSnapping; }

private:
    void OnActivated() override;
    void OnDeactivated() override;
    void OnDestroyed() override;
    void OnFrame() override;

    int PageCount() const { return static_cast<int>(activeGrids.size()); }
    float Position() const { return scrollRect->HorizontalNormalizedPosition(); }
    float StripWidth() const;
    Ref<ShopItemsGrid> TakePage();
    void OnScrollChanged(Vector2 position);
    void OnDragStateChanged(bool isDragging);
    void OnSwipeEnded();
    void OpenAnimation_OnItemAppeared(const Ref<ShopItemView>& cell, Callback<> onComplete);

    Ref<ShopItemsGrid> shopGridTemplate;
    Ref<PagesHandler> pagesHandler;
    Ref<HorizontalLayoutGroup> gridsLayout;
    Ref<RectTransform> gridRect;
    Ref<RectTransform> tabRect;
    Ref<ScrollRect> scrollRect;
    Ref<ScrollRectHandler> scrollRectHandler;
    Ref<SceneObject> touchBlocker;
    int nextItemOffset = 10;  ///< Canvas units.
    int scrollMaxBorderOffset = 200;
    float maxSwipeTimeForPageChange = 0.1f;  ///< Seconds.
    int minSwipeDistanceToPageChange = 40;
    Curve snappingCurve = Curve::EaseInOut(0, 0, 1, 1);
    float snappingCellTime = 1;      ///< Seconds for a page of distance.
    float maxSpeedForSnapping = 50;  ///< Canvas units a second.
    float showItemScrollDuration = 1;

    std::vector<Ref<ShopItemsGrid>> activeGrids;
    std::vector<Ref<ShopItemsGrid>> gridsPool;  ///< A stack.
    float lastScrollPosition = 0;
    float swipeStartPosition = 0;
    float swipeStartTime = 0;  ///< Unscaled game time, so that a replay swipes alike.
    int pageOnSwipeBegin = -1;
    bool isSnapping = false;
    Tween snapTween;

    AUTHORED_FIELDS(ShopItemsScroll, Behaviour, shopGridTemplate, pagesHandler, gridsLayout, gridRect, tabRect,
                    scrollRect, scrollRectHandler, touchBlocker, nextItemOffset, scrollMaxBorderOffset,
                    maxSwipeTimeForPageChange, minSwipeDistanceToPageChange, snappingCurve, snappingCellTime,
                    maxSpeedForSnapping, showItemScrollDuration);
};

}  // namespace Kestro::Gui
