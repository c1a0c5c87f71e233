/*
 * Runs one cell of the grid: three flags, available, selected and premium, decide which authored
 * elements are active, and Refresh applies them. Initialize binds an item to the cell and can run
 * again on a reused one, so it resets the icon, the mark and the background. Selecting, by click,
 * by Open or from the item's own data, goes through SetIsSelected, which reports to the owner's
 * callback.
 */
#include "app_flow/collection/gallery_item.h"

#include "engine/tween/tween.h"

namespace Kestro::Gui {

namespace {

// A premium cell takes its selected look from the Premium group, so the Default one stays hidden
// there. Pairs not listed, such as Premium with Closed, never show.
bool IsShown(GroupTypes group, ElementTypes element, const GalleryItemState& state) {
    if (group == GroupTypes::Default) {
        if (element == ElementTypes::Closed) return !state.IsAvailable;
        if (element == ElementTypes::Opened) return state.IsAvailable;
        return state.IsSelected && !state.IsPremium;
    }
    if (group == GroupTypes::Premium) {
        if (element == ElementTypes::Opened) return state.IsPremium;
        if (element == ElementTypes::Selected) return state.IsSelected && state.IsPremium;
    }
    return false;
}

}  // namespace

void GalleryItemState::Refresh() const {
    for (const VisualElementGroup& group : groups) {
        for (const VisualElement& element : group.groupVisualElements) {
            if (element.visualElement) {
                element.visualElement->SetActive(IsShown(group.groupTypes, element.elementType, *this));
            }
        }
    }
}

Ref<Image> GalleryItemState::FindClosedBackground() const {
    if (groups.empty()) return nullptr;
    // Only the first group is searched, and its first Closed element settles the result even when
    // it has no object.
    for (const VisualElement& element : groups.front().groupVisualElements) {
        if (element.elementType != ElementTypes::Closed) continue;
        return element.visualElement ? element.visualElement->GetComponent<Image>() : nullptr;
    }
    return nullptr;
}

void GalleryItem::Initialize(GalleryItemDataPtr itemData, SelectedCallback onSelectedCallback,
                             std::shared_ptr<Sprite> temporalSprite) {
    data = std::move(itemData);
    itemState.IsAvailable = data->isOpened;
    itemState.IsPremium = data->isPremium;
    isClikable = data->isSelectable;
    // Must be set before SetIsSelected below, which calls it at once when the item is already
    // selected.
    onSelected = std::move(onSelectedCallback);
    // Hidden until LoadIcon's callback, so a reused cell doesn't show the previous item's picture.
    icon->GetObject()->SetActive(false);
    HideNewIndicator();
    if (IsAvailable()) LoadIcon();
    ApplyTemporalBackground(temporalSprite);
    SetIsSelected(data->isSelected);
    itemState.Refresh();
}

void GalleryItem::Open() {
    itemState.IsAvailable = true;
    // Also refreshes the elements for the new IsAvailable, so no separate Refresh is needed.
    SetIsSelected(true);
    if (unlockSoundPlayer) unlockSoundPlayer->Play();
    if (confettiFX) confettiFX->Play();
    LoadIcon();
    ShowNewIndicator();
}

void GalleryItem::SetAvailable() {
    itemState.IsAvailable = true;
    itemState.Refresh();
    LoadIcon();
    ShowNewIndicator();
}

void GalleryItem::PlayAppear(float duration, float delay, Ease ease) {
    // Set at once, not by the tween, so the cell stays invisible through the delay.
    GetTransform()->SetLocalScale(Vector3(0));
    Tween::Scale(this, GetTransform(), 1, duration).SetDelay(delay).SetEase(ease);
}

void GalleryItem::SetIsSelected(bool value) {
    itemState.IsSelected = value;
    itemState.Refresh();
    if (value) onSelected(Ref<GalleryItem>(this));
}

void GalleryItem::Deselect() {
    itemState.IsSelected = false;
    itemState.Refresh();
}

void GalleryItem::OnPointerClick(const PointerEvent&) {
    if (!IsAvailable() || !isClikable || IsSelected()) return;
    SetIsSelected(true);
    // An appear tween may still be running and would drive the same scale.
    StopAnimations();
    PlayAppear(scaleAnimationTime, 0, Ease::OutBounce);
    if (selectedSoundPlayer) selectedSoundPlayer->Play();
    HideNewIndicator();
}

void GalleryItem::LoadIcon() {
    if (!data->reward) return;
    // An item without a picture of its own keeps the cell's.
    data->reward->GetIconAsync({this, [this](const std::shared_ptr<Sprite>& sprite) {
                                    if (sprite) icon->SetSprite(sprite);
                                    icon->GetObject()->SetActive(true);
                                }});
}

void GalleryItem::ApplyTemporalBackground(const std::shared_ptr<Sprite>& temporalSprite) {
    if (!itemState.closedBackgroundImage) itemState.closedBackgroundImage = itemState.FindClosedBackground();
    const Ref<Image>& background = itemState.closedBackgroundImage;
    if (!background) return;
    // Taken once, before the first swap; taken later, it could be the temporal sprite, and a
    // reused cell would lose its own background.
    if (!itemState.originClosedSprite) itemState.originClosedSprite = background->GetSprite();
    background->SetSprite(temporalSprite ? temporalSprite : itemState.originClosedSprite);
}

}  // namespace Kestro::Gui
