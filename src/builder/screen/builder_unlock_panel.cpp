/*
 * Shows an item's variants as cells and builds the one the player settles on. SetItemId replaces
 * the cells, a cell's SelectClick makes it the selected one, and its hammer or video callback then
 * leads to UnlockSelectedVariant. That unlocks the item and raises Finished, leaving it to the
 * listener to hide the panel.
 */
#include "builder/screen/builder_unlock_panel.h"

#include "builder/screen/builder_variant_cell.h"
#include "builder/screen/discard_cell.h"
#include "builder/service/builder_service.h"
#include "builder/service/feedback.h"
#include "engine/tween/tween.h"
#include "engine/ui/layout/layout_controller.h"

namespace Modules::UiKit::Builder {

namespace {

constexpr float fadeTime = 0.3f;

}  // namespace

void BuilderUnlockPanel::Show() {
    // A hide fade left running would go on lowering the alpha and end by switching off the panel
    // just shown.
    Tween::KillByTarget(canvasGroup);
    canvasGroup->SetInteractable(true);
    canvasGroup->GetObject()->SetActive(true);
    canvasGroup->SetAlpha(0);
    Tween::Fade(this, canvasGroup, 1, fadeTime);
}

void BuilderUnlockPanel::Hide(bool isAnimated) {
    Tween::KillByTarget(canvasGroup);
    // Input stops at once, so a cell can't be clicked during the 0.3 s fade.
    canvasGroup->SetInteractable(false);
    const auto vanish = [this] {
        canvasGroup->SetAlpha(0);
        canvasGroup->GetObject()->SetActive(false);
    };
    if (!isAnimated) return vanish();
    Tween::Fade(this, canvasGroup, 0, fadeTime).OnComplete(vanish);
}

void BuilderUnlockPanel::SetItemId(const std::string& id) {
    DisposeVariantCells();
    itemId = id;
    for (const ItemVariant& variant : BuilderData::Instance()->GetItemData(itemId).variants) {
        // Any type other than Hammers takes the rewarded template; the cell's Initialize then
        // throws unless the type is RewardedVideo.
        const bool isFree = variant.unlockType == ItemUnlockType::Hammers;
        const auto cell = Instantiate(isFree ? hammerVariantCells : rewardedVariantCells, variantCellsRoot);
        cell->GetObject()->SetName(variant.variantId);
        cell->Initialize(itemId, variant, RewardedVideoPlacement,
                         {this, &BuilderUnlockPanel::UnlockForHammersButton_OnClick},
                         {this, &BuilderUnlockPanel::UnlockForAdsButton_OnRewardedVideoButtonShow});
        cell->SelectClick.Add(this, &BuilderUnlockPanel::SelectCell);
        variantCells.push_back(cell);
    }
    RebuildLayout(variantCellsRoot->GetObject());
}

void BuilderUnlockPanel::SelectCell(BuilderVariantCell& cell) {
    // A cell raises SelectClick again just before its unlock callback. Returning here keeps that
    // from repeating the preview and its sound.
    if (selectedCell == &cell) return;
    // The cell being left gives up its video, so that it can't complete after the player has moved
    // on.
    if (selectedCell) selectedCell->ResetRewardRequest();
    selectedCell = &cell;
    for (const Ref<BuilderVariantCell>& each : variantCells) each->SetSelected(each == selectedCell);
    const Ref<IBuilderService> service = BuilderService::Service();
    service->Events()->PreviewItemVariant({itemId, cell.Variant().variantId});
    PlaySound(service->Settings().BuildingPreviewSoundKey());
}

// The cell forwards successful results only and selects itself first, so selectedCell is the one
// whose video was watched.
void BuilderUnlockPanel::UnlockForAdsButton_OnRewardedVideoButtonShow(General::AdActionResultType result) {
    Log::Info(fmt::format("The builder's video ended with {}", EnumName(result)));
    const std::string rewardName =
        BuilderRewardedVideoRewards::GetWithBuilderItemVariant(itemId, selectedCell->Variant().variantId);
    BuilderService::Service()->Events()->UnlockItemForRewardedVideo({RewardedVideoPlacement, rewardName});
    UnlockSelectedVariant("ads");
}

// Needs a selected cell; both callbacks meet this because the cell raises SelectClick before
// calling them.
void BuilderUnlockPanel::UnlockSelectedVariant(const std::string& reason) {
    // A cell that still waits for its video would build the item a second time.
    for (const Ref<BuilderVariantCell>& cell : variantCells) cell->ResetRewardRequest();
    BuilderService::Service()->UnlockService()->UnlockItem(itemId, selectedCell->Variant().variantId, reason, 0);
    Finished.Raise(*this);
}

void BuilderUnlockPanel::DisposeVariantCells() {
    selectedCell = nullptr;
    // The exchange empties the member before the loop starts, so no discarded cell can be reached
    // through it.
    for (const Ref<BuilderVariantCell>& cell : std::exchange(variantCells, {})) {
        cell->SelectClick.RemoveAll(this);
        cell->Dispose();
        DiscardCell(cell);
    }
}

}  // namespace Modules::UiKit::Builder
