/*
 * Draws one shop item as either a known or an unknown cell and reacts to its button. UpdateInfo
 * stores the item and picks the look, so a later click works on whatever was shown last. The
 * services fetched on creation must be there before activation subscribes to the selection event
 * and before a known item asks for its icon and state. Tweens carry the scene object as their id,
 * which is how destruction finds them.
 */
#include "app_flow/collection/shop_item_view.h"

#include "game_services/assets/asset_services.h"
#include "game_services/services_hub.h"
#include "rewards/shop/shop_service.h"

namespace Kestro::Gui {

void ShopItemView::OnCreated() {
    const Ref<Services::ServicesHub> hub = Services::ServicesHub::Instance();
    shop = hub->ShopService();
    assets = hub->AssetServices()->Shop();
    gameEventService = hub->GameEventService();
}

void ShopItemView::OnActivated() {
    button->Clicked.Add(this, &ShopItemView::OnClick);
    gameEventService->ShopEvents().ItemSelected.Add(this, &ShopItemView::OnItemSelected);
}

void ShopItemView::OnDeactivated() {
    button->Clicked.RemoveAll(this);
    gameEventService->ShopEvents().ItemSelected.RemoveAll(this);
}

void ShopItemView::UpdateInfo(Services::ShopItemPtr shopItem) {
    item = std::move(shopItem);
    if (item) return ShowKnown();
    ShowUnknown();
}

void ShopItemView::ShowUnknown() {
    itemIcon->SetSprite(nullptr);
    itemIcon->GetObject()->SetActive(false);
    button->SetInteractable(false);
    background->GetObject()->SetActive(true);
    selectedFrame->SetActive(false);
    nonSelectedFrame->SetActive(false);
    nonSelectedBackground->SetActive(false);
    unknownItemIcon->GetObject()->SetActive(true);
    newIcon->GetObject()->SetActive(false);
}

void ShopItemView::ShowKnown() {
    itemIcon->SetSprite(assets->LoadIcon(item->InventoryItem));
    itemIcon->GetObject()->SetActive(true);
    button->SetInteractable(shop->IsItemSelectable(*item));
    const bool isSelected = shop->IsItemSelected(*item);
    selectedFrame->SetActive(isSelected);
    background->GetObject()->SetActive(isSelected);
    nonSelectedFrame->SetActive(!isSelected);
    nonSelectedBackground->SetActive(!isSelected);
    unknownItemIcon->GetObject()->SetActive(false);
    newIcon->GetObject()->SetActive(!item->InventoryItem.IsTaken());
    // After half a second the selected cell swells to 1.15 and settles at 1, 0.2 seconds each way,
    // so the pulse ends 0.9 seconds after this call.
    if (isSelected) ShowVisualActive(0.5f, 1.15f, 0.2f);
}

void ShopItemView::OnClick() {
    if (!item) return;
    // The badge in ShowKnown follows IsTaken, so the held item is marked too and a later redraw of
    // it keeps the badge off.
    item->InventoryItem.SetIsTaken(true);
    newIcon->GetObject()->SetActive(false);
    const Ref<Services::IInventoryService> inventory = Services::ServicesHub::Instance()->InventoryService();
    inventory->SetTaken(item->InventoryItem, true);
    inventory->Save();
    ShowVisualActive(0, 1.15f, 0.2f);
}

void ShopItemView::ShowVisualActive(float delay, float bounceScale, float duration) {
    Sequence sequence = Tween::NewSequence(this);
    sequence.SetId(GetObject());
    sequence.AppendInterval(delay)
        .Append(Tween::Scale(this, GetTransform(), bounceScale, duration))
        .Append(Tween::Scale(this, GetTransform(), 1, duration));
}

void ShopItemView::PlayHighlightAnimation(Callback<> onComplete) {
    // Two yoyo loops of half the duration go up and back: by default 0.25 seconds to scale 1.2,
    // then 0.25 back to the starting scale.
    Tween::Scale(this, GetTransform(), highlightTargetScale, highlightDuration * 0.5f)
        .SetEase(highlightItemCurve)
        .SetLoops(2, LoopType::Yoyo)
        .SetId(GetObject())
        .OnComplete([onComplete] { onComplete(); });
}

}  // namespace Kestro::Gui
