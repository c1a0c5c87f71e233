/*
 * Shows one decor object's progress and lets the player preview and obtain it. Initialize binds
 * the object, PreviewItem brings up the free or the video button, and OpenItem unlocks the object,
 * redraws the cell and reports to the hub. UpdateVisual also ends the preview state, so the get
 * buttons are hidden after each redraw.
 */
#include "builder/screen/decor_cell.h"

#include "builder/service/builder_service.h"

namespace Modules::UiKit::Builder {

void DecorCell::Initialize(const Ref<DecorObject>& object, RewardedVideoShowingAdsState rewardedVideoShowingAdsState) {
    decorObject = object;
    for (const Ref<Image>& icon : icons) icon->SetSprite(object->Icon());
    isFreeDecor = rewardedVideoShowingAdsState == RewardedVideoShowingAdsState::FreeReward;
    adsGetButton->Initialize(RewardedButtonPlacement);
    UpdateVisual(object->Status());
}

void DecorCell::OnActivated() {
    clicks.Add(getButton, {this, &DecorCell::GetButton_OnClick});
    clicks.Add(previewButton, {this, &DecorCell::PreviewItem});
    adsGetButton->OnRewardedVideoShown.Add(this, &DecorCell::RewardVideoButton_OnRewardedVideoButtonShow);
}

void DecorCell::OnDeactivated() {
    // A video the cell is still waiting for is given up along with it.
    adsGetButton->StopRewardRequest();
    isPreviewing = false;
    clicks.Clear();
    adsGetButton->OnRewardedVideoShown.RemoveAll(this);
}

void DecorCell::UpdateVisual(DecorObjectStatus status) {
    const int completed = decorObject->ItemCompletedCount();
    const int all = decorObject->ItemCount();
    // The cast keeps the fraction: 3 of 4 gives 0.75, where whole numbers would give 0. An object
    // with no items counts as full, which also avoids dividing by zero.
    progressSlider->SetValue(all > 0 ? static_cast<float>(completed) / all : 1);
    progressLabels->SetText(fmt::format("{}/{}", completed, all));

    const bool isIncomplete = status == DecorObjectStatus::Incomplete;
    const bool isComplete = status == DecorObjectStatus::Complete;
    incompleteRoot->SetActive(isIncomplete);
    completeRoot->SetActive(isComplete);
    // Any status other than the two above is drawn as locked.
    lockedRoot->SetActive(!isIncomplete && !isComplete);
    previewButton->SetInteractable(isIncomplete);
    SetPreviewing(false);
}

void DecorCell::SetPreviewing(bool value) {
    isPreviewing = value;
    // At most one of the two get buttons is visible, and neither is outside a preview.
    getButton->GetObject()->SetActive(value && isFreeDecor);
    adsGetButton->GetObject()->SetActive(value && !isFreeDecor);
    // A wait that was left behind would otherwise start its video unasked at the next preview.
    if (!value) adsGetButton->Cancel();
}

void DecorCell::PreviewItem() {
    if (isPreviewing || Status() == DecorObjectStatus::Locked) return;
    decorObject->PreviewItem();
    // BuilderDecorations answers this by closing the other cells' previews and passes over the
    // cell handed to it.
    BuilderService::Service()->DecorEvents()->PreviewOpen(this);
    SetPreviewing(true);
}

void DecorCell::ClosePreview() {
    decorObject->ClosePreviewItem();
    SetPreviewing(false);
}

void DecorCell::RewardVideoButton_OnRewardedVideoButtonShow(AdActionResultType result) {
    if (result == AdActionResultType::Success) OpenItem(RewardedButtonPlacement);
}

void DecorCell::OpenItem(const std::optional<std::string>& placement) {
    decorObject->OpenItem(placement);
    // The status is read again after opening, so the redraw shows the new state and counts.
    UpdateVisual(Status());
    // A free piece is reported with this reason too.
    BuilderService::Service()->Events()->UnlockDecor({"decor", decorObject->Name(), "ads", 0});
}

}  // namespace Modules::UiKit::Builder
