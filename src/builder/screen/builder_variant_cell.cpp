/*
 * Presents one variant and reports its selection and its unlock. The unlock type decides which
 * button component is expected on the action object, so setup, reset and disposal all ask
 * CostsVideo before touching it.
 */
#include "builder/screen/builder_variant_cell.h"

namespace Modules::UiKit::Builder {

void BuilderVariantCell::Initialize(std::string id, ItemVariant shown, std::string placement, Callback<> hammerAction,
                                    Callback<AdActionResultType> rewardAction) {
    itemId = std::move(id);
    variant = std::move(shown);
    rewardedVideoPlacement = std::move(placement);
    onHammer = std::move(hammerAction);
    onReward = std::move(rewardAction);
    variantImage->SetSprite(variant.sprite);
    // This reads the stored variant, so it must come after the assignment above.
    if (!CostsVideo()) {
        GetHammersButton()->Clicked.Add(this, &BuilderVariantCell::UnlockForHammersButton_OnClick);
        return;
    }
    GetRewardedVideoButton()->Initialize(rewardedVideoPlacement);
    GetRewardedVideoButton()->OnRewardedVideoShown.Add(
        this, &BuilderVariantCell::UnlockForAdsButton_OnRewardedVideoButtonShow);
}

bool BuilderVariantCell::CostsVideo() const {
    if (variant.unlockType == ItemUnlockType::RewardedVideo) return true;
    if (variant.unlockType == ItemUnlockType::Hammers) return false;
    throw InvalidOperationError("The variant '" + variant.variantId + "' has no unlock type");
}

void BuilderVariantCell::ResetRewardRequest() {
    if (!CostsVideo()) return;
    GetRewardedVideoButton()->StopRewardRequest();
    // The button is set up again for another try. No listener is added, because a second one would
    // report one video twice.
    GetRewardedVideoButton()->Initialize(rewardedVideoPlacement);
}

void BuilderVariantCell::Dispose() {
    if (!CostsVideo()) return GetHammersButton()->Clicked.RemoveAll(this);
    GetRewardedVideoButton()->StopRewardRequest();
    GetRewardedVideoButton()->OnRewardedVideoShown.RemoveAll(this);
}

void BuilderVariantCell::UnlockForHammersButton_OnClick() {
    // The order matters: onHammer names no variant, and the panel builds whichever cell is
    // selected. With B selected, a click on A's button must first select A, or B would be built.
    SelectClick.Raise(*this);
    onHammer();
}

void BuilderVariantCell::UnlockForAdsButton_OnRewardedVideoButtonShow(AdActionResultType result) {
    // An unsuccessful video changes neither the selection nor the item.
    if (result != AdActionResultType::Success) return;
    SelectClick.Raise(*this);
    onReward(result);
}

}  // namespace Modules::UiKit::Builder
