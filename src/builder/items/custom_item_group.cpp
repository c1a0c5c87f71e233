/*
 * Gives an item its own preview bounce, and on unlock regrows the built variant from zero height
 * while two impacts play, the second 0.4 seconds after the first.
 */
#include "builder/items/custom_item_group.h"

#include "builder/scene/scene_helpers.h"
#include "builder/service/feedback.h"
#include "engine/tween/tween.h"
#include "framework/scheduler/scheduler.h"

namespace Modules::UiKit::Builder {

namespace {

constexpr float previewStartHeight = 0.5f;
constexpr float previewTime = 0.75f;
constexpr float growTime = 0.7f;
constexpr float secondImpactDelay = 0.4f;

}  // namespace

void CustomItemGroup::OnActivated() {
    ItemGroup::OnActivated();
    // The base call joins the hub that this subscription goes through, so it has to come first.
    events->ItemUnlocked.Add(this, &CustomItemGroup::BuilderEvents_OnItemUnlocked);
}

void CustomItemGroup::BuilderEvents_OnItemVariantPreviewed(const ItemVariantPreviewInfo& info) {
    if (info.itemId == ItemId()) PopUp(info.variantId, previewStartHeight, previewTime, Ease::OutElastic);
}

void CustomItemGroup::BuilderEvents_OnItemUnlocked(const ItemUnlockInfo& info) {
    if (info.itemId != ItemId()) return;
    PlayMediumImpact();
    // ShowOnly throws unless exactly one variant has this id, so neither the growth nor the second
    // impact starts for an unknown one.
    const Ref<Transform> built = ShowOnly(info.variantId);
    SetHeightScale(built, 0);
    Tween::Scale(this, built, Coordinate::Y, 1, growTime).SetEase(Ease::OutBounce);
    General::Scheduler::Instance()->CallMethodWithDelay(this, {this, PlayMediumImpact}, secondImpactDelay);
}

}  // namespace Modules::UiKit::Builder
