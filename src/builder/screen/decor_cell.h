/*
 * Joins a decor object and its controls in one cell: the status is read from the object at each
 * call, while the preview state is kept in the cell itself. Initialize has to come first, because
 * it brings the object that the status is read from. Opening a piece goes through the virtual
 * OpenItem, so a subclass can change what a click on the free button leads to.
 */
#pragma once

#include "builder/decor/decor_object.h"
#include "engine/ui/controls/slider.h"
#include "engine/ui/graphics/image.h"
#include "ui/widgets/ads/rewarded_video_buttons.h"

namespace Modules::UiKit::Builder {

/// One decor object in the strip: a tap previews its next piece, and the button that then shows completes it.
class DecorCell : public Behaviour {
public:
    static constexpr const char* RewardedButtonPlacement = "BuilderUnlock";

    void Initialize(const Ref<DecorObject>& object, RewardedVideoShowingAdsState rewardedVideoShowingAdsState);
    // Needs an initialized cell, since the status is not cached here.
    DecorObjectStatus Status() const { return decorObject->Status(); }
    bool IsPreviewing() const { return isPreviewing; }
    void PreviewItem();
    void ClosePreview();

protected:
    virtual void UpdateVisual(DecorObjectStatus status);
    virtual void OpenItem(const std::optional<std::string>& placement);

private:
    void OnActivated() override;
    void OnDeactivated() override;
    // No placement means that the piece is free and no advert earned it.
    void GetButton_OnClick() { OpenItem(std::nullopt); }
    void RewardVideoButton_OnRewardedVideoButtonShow(AdActionResultType result);
    void SetPreviewing(bool value);

    Ref<Button> getButton;
    Ref<Button> previewButton;
    Ref<RewardedVideoAdvertisingButton> adsGetButton;
    Ref<SceneObject> incompleteRoot;
    Ref<SceneObject> completeRoot;
    Ref<SceneObject> lockedRoot;
    Ref<Slider> progressSlider;
    Ref<Text> progressLabels;
    std::vector<Ref<Image>> icons;
    Ref<DecorObject> decorObject;
    bool isFreeDecor = false;
    bool isPreviewing = false;
    ClickListeners clicks;

    AUTHORED_FIELDS(DecorCell, Behaviour, getButton, previewButton, adsGetButton, incompleteRoot, completeRoot,
                    lockedRoot, progressSlider, progressLabels, icons);
};

}  // namespace Modules::UiKit::Builder
