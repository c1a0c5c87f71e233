/*
 * Lays out, resets and reveals one page of cells. Resetting and revealing both begin by killing
 * earlier tweens under the page's own id, so a stale reveal cannot go on scaling cells that have
 * been put back.
 */
#include "app_flow/collection/shop_items_grid.h"

#include "game_services/services_hub.h"

namespace Kestro::Gui {

void ShopItemsGrid::UpdateLayout(const Rect& rect) {
    GetComponent<RectTransform>()->SetSize(rect.Size());
    const Vector2 cell = gridLayout->CellSize();
    const Vector2 spacing = gridLayout->Spacing();
    const float columns = static_cast<float>(columnsNum);
    const float rows = static_cast<float>(rowsNum);
    // Half of what the cells leave free goes to each side, cut to whole units: 3 cells of 200 with
    // gaps of 20 take 640 of 705, leaving 65, so 32 a side.
    const int sides = static_cast<int>((rect.width - (cell.x * columns + spacing.x * (columns - 1))) * 0.5f);
    const int ends = static_cast<int>((rect.height - (cell.y * rows + spacing.y * (rows - 1))) * 0.5f);
    gridLayout->SetPadding({sides, sides, ends, ends});
    gridLayout->SetColumns(columnsNum);
}

void ShopItemsGrid::ResetItems() {
    Tween::KillById(GetObject());
    for (const Ref<ShopItemView>& cell : availableItems) {
        cell->UpdateInfo(nullptr);
        cell->GetTransform()->SetLocalScale(Vector3(1));
    }
}

int ShopItemsGrid::ItemsPerPage() {
    // Zero means not yet counted; a grid with no cells stays at zero and is counted again on the
    // next call.
    if (itemsPerPage <= 0) itemsPerPage = std::min(columnsNum * rowsNum, static_cast<int>(availableItems.size()));
    return itemsPerPage;
}

void ShopItemsGrid::PlayShowAnimation(Callback<> onComplete) {
    Tween::KillById(GetObject());
    Sequence sequence = Tween::NewSequence(this);
    sequence.SetId(GetObject());
    for (const Ref<ShopItemView>& cell : availableItems) {
        if (!cell->GetObject()->ActiveInHierarchy()) continue;
        cell->GetTransform()->SetLocalScale(Vector3(0));
        sequence.Insert(delayBetweenItems,
                        Tween::Scale(this, cell->GetTransform(), 1, scaleDuration).SetEase(scaleCurve));
    }
    sequence.OnComplete([onComplete] { onComplete(); });
    Services::ServicesHub::Instance()->GameEventService()->GalleryEvents().BeginGridItemsShow();
}

}  // namespace Kestro::Gui
