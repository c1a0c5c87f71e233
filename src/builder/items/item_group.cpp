/*
 * Switches one item between its ruin and its variants. Creation leaves only the ruin showing;
 * after that a variant appears either directly, for an item that is already built, or through a
 * preview event that pops it up. Previews go through ShowOnly, which brings every variant back to
 * a known state before it shows one.
 */
#include "builder/items/item_group.h"

#include "builder/items/item_group_zero_building.h"
#include "builder/scene/scene_helpers.h"
#include "engine/tween/tween.h"

namespace Modules::UiKit::Builder {

using RuinState = ItemGroupZeroBuilding::State;

std::vector<std::string> ItemGroupVariant::GetItemVariantIds() const {
    std::vector<std::string> ids;
    // Without an owner there is no item to look up, so the list stays empty. OnValidated sets the
    // owner.
    if (!itemGroup) return ids;
    for (const ItemVariant& variant : BuilderData::Instance()->GetItemData(itemGroup->ItemId()).variants) {
        ids.push_back(variant.variantId);
    }
    return ids;
}

void ItemGroup::OnCreated() {
    for (const ItemGroupVariant& variant : variants) variant.variantObject->SetActive(false);
    SetAvailableWhenVisibleRootsActive(false);
    if (zeroBuilding) zeroBuilding->SetState(RuinState::Visible);
}

void ItemGroup::OnActivated() {
    events.Join();
    events->ItemVariantPreviewed.Add(this, &ItemGroup::BuilderEvents_OnItemVariantPreviewed);
}

void ItemGroup::OnValidated() {
    for (ItemGroupVariant& variant : variants) variant.SetItemGroup(this);
}

ItemUnlockType ItemGroup::GetUnlockType(int index) const {
    const bool costsVideo = HasSuffix(variants.at(index).variantObject->Name(), "_ads");
    return costsVideo ? ItemUnlockType::RewardedVideo : ItemUnlockType::Hammers;
}

void ItemGroup::TryShowVariantImmediately(const std::string& variantId) {
    // An unknown id brings the ruin back and leaves the variants as they are. A known one does not
    // hide its neighbours, so this counts on OnCreated having hidden them.
    const auto variant = std::ranges::find(variants, variantId, &ItemGroupVariant::variantId);
    const bool isFound = variant != variants.end();
    if (isFound) {
        variant->variantObject->SetActive(true);
        SetAvailableWhenVisibleRootsActive(true);
    }
    if (zeroBuilding) zeroBuilding->SetState(isFound ? RuinState::Invisible : RuinState::Visible);
}

void ItemGroup::PlayZeroBuildingDestroying(Callback<> onFinish) {
    if (!zeroBuilding) return onFinish();
    zeroBuilding->PlayDestroying(std::move(onFinish));
}

void ItemGroup::SetAvailableWhenVisibleRootsActive(bool isActive) {
    SetAllActive(availableWhenVisibleRoots, isActive);
}

void ItemGroup::BuilderEvents_OnItemVariantPreviewed(const ItemVariantPreviewInfo& info) {
    // The event is raised for other items too, so the id decides whether this group answers.
    if (info.itemId == itemId) PopUp(info.variantId, 0, 0.5f, Ease::OutBounce);
}

void ItemGroup::PopUp(const std::string& variantId, float startHeight, float duration, Ease ease) {
    const Ref<Transform> shown = ShowOnly(variantId);
    SetHeightScale(shown, startHeight);
    // The address of the list serves as the tween's id, unique to this group, so that ShowOnly can
    // stop this pop-up when the next variant is previewed.
    Tween::Scale(this, shown, 1.0f, duration).SetEase(ease).SetId(&variants);
}

Ref<Transform> ItemGroup::ShowOnly(const std::string& variantId) {
    SetAvailableWhenVisibleRootsActive(true);
    // Stopped before the scales are reset, or a running pop-up would go on overwriting the full
    // size set below.
    Tween::KillById(&variants);
    for (const ItemGroupVariant& variant : variants) {
        variant.variantObject->GetTransform()->SetLocalScale(Vector3(1));
        variant.variantObject->SetActive(false);
    }
    // No match and a duplicate both throw. Past this check the search below is certain to find its
    // variant, so its result needs no test.
    if (std::ranges::count(variants, variantId, &ItemGroupVariant::variantId) != 1) {
        throw InvalidOperationError("The item '" + itemId + "' must have exactly one variant '" + variantId + "'");
    }
    const Ref<SceneObject> shown = std::ranges::find(variants, variantId, &ItemGroupVariant::variantId)->variantObject;
    shown->SetActive(true);
    return shown->GetTransform();
}

}  // namespace Modules::UiKit::Builder
