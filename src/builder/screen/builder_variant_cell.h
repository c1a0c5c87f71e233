#pragma once

#include "builder/data/builder_data.h"
#include "engine/animation/animator.h"
#include "engine/ui/graphics/image.h"
#include "ui/widgets/ads/rewarded_video_buttons.h"

namespace Modules::UiKit::Builder {

/// One variant in the unlock panel: its picture selects it, and its button builds it.
class BuilderVariantCell : public Behaviour {
public:
    void Initialize(std::string id, ItemVariant shown, std::string placement, Callback<> hammerAction,
                    Callback<AdActionResultType> rewardAction);
    void SetSelected(bool isSelected) { selectionAnimator->SetBool("IsSelected", isSelected); }
    /// Gives up a video that is being waited for; nothing for a free variant.
    void ResetRewardRequest();
    void Dispose();

    const std::string& ItemId() const { return itemId; }
    const ItemVariant& Variant() const { return variant; }
    const Ref<SceneObject>& ActionButtonGo() const { return actionButtonGo; }
    Ref<Button> GetHammersButton() const { return actionButtonGo->GetComponent<Button>(); }
    Ref<RewardedVideoAdvertisingButton> GetRewardedVideoButton() const {
        return actionButtonGo->GetComponent<RewardedVideoAdvertisingButton>();
    }

    Event<BuilderVariantCell&> SelectClick;

private:
    void OnActivated() override { selectButton->Clicked.Add(this, &BuilderVariantCell::SelectButton_OnClick); }
    void OnDeactivated() override { selectButton->Clicked.RemoveAll(this); }
    void SelectButton_OnClick() { SelectClick.Raise(*this); }
    void UnlockForHammersButton_OnClick();
    void UnlockForAdsButton_OnRewardedVideoButtonShow(AdActionResultType result);
    /// Throws for a variant with no unlock type.
    bool CostsVideo() const;

    Ref<Image> variantImage;
    Ref<Animator> selectionAnimator;
    Ref<Button> selectButton;
    Ref<SceneObject> actionButtonGo;
    Callback<> onHammer;
    Callback<AdActionResultType> onReward;
    std::string rewardedVideoPlacement;
    std::string itemId;
    ItemVariant variant;

    AUTHORED_FIELDS(BuilderVariantCell, Behaviour, variantImage, selectionAnimator, selectButton, actionButtonGo);
};

}  // namespace Modules::UiKit::Builder
