#pragma once

#include "app_flow/collection/shop_item_view.h"
#include "engine/ui/layout/layout_group.h"

namespace Kestro::Gui {

/// One page of the skin browser: a fixed grid of cells.
class ShopItemsGrid : public Behaviour {
public:
    /// Sizes the page to `rect` and centres the grid in it.
    void UpdateLayout(const Rect& rect);
    /// Every cell back to the unknown look, at scale 1.
    void ResetItems();
    /// All cells grow together from nothing.
    void PlayShowAnimation(Callback<> onComplete);
    const std::vector<Ref<ShopItemView>>& AvailableItems() const { return availableItems; }
    /// Computed once.
    int ItemsPerPage();
    Vector2 Size() const { return GetComponent<RectTransform>()->GetRect().Size(); }
    Vector2 ContentSize() const { return Size() - gridLayout->GetPadding().Total(); }

private:
    void OnDestroyed() override { Tween::KillById(GetObject()); }

    Ref<GridLayoutGroup> gridLayout;
    int columnsNum = 3;
    int rowsNum = 3;
    std::vector<Ref<ShopItemView>> availableItems;
    Curve scaleCurve = Curve::EaseInOut(0, 0, 1, 1);
    float scaleDuration = 0.3f;
    float delayBetweenItems = 0.1f;

    int itemsPerPage = 0;

    AUTHORED_FIELDS(ShopItemsGrid, Behaviour, gridLayout, columnsNum, rowsNum, availableItems, scaleCurve,
                    scaleDuration, delayBetweenItems);
};

}  // namespace Kestro::Gui
