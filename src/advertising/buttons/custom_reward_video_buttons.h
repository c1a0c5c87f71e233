#pragma once

#include "ui/widgets/ads/rewarded_video_buttons.h"

namespace Modules::Advertising {

/// The level result's offer: its parts fade in late, so that the video is seen first.
class CustomCompositeRewardVideoButton : public UiKit::CompositeRewardedVideoButton {
public:
    void ResetButtonCondition() override;
    /// Hides it now; after `timerForNoThanks` it takes as long again to fade in. It needs a canvas group.
    void ShowWithFade(const Ref<SceneObject>& component);
    void ShowNoThanks() { ShowWithFade(secondaryButtonComponent); }

private:
    void OnActivated() override;

    float timerForNoThanks = 2;

    AUTHORED_FIELDS(CustomCompositeRewardVideoButton, UiKit::CompositeRewardedVideoButton, timerForNoThanks);
};

/// An offer with a late no-thanks button, which the meta action in progress may make free.
class CustomRewardVideoButton : public UiKit::RewardedVideoButton {
public:
    void Initialize(const std::string& buttonPlacement) override;
    void ResetButtonCondition() override;
    void ShowWithFade(const Ref<SceneObject>& component);

    /// True, with its state, when the current meta action is about this placement.
    static bool TryGetMetaActionRewardedState(const std::string& buttonPlacement,
                                              General::RewardedVideoPlacementSettings& settings);

private:
    float timerForNoThanks = 2;

    AUTHORED_FIELDS(CustomRewardVideoButton, UiKit::RewardedVideoButton, timerForNoThanks);
};

/// Its skip button fades in late after each activation.
class CustomRewardedVideoAdvertisingButton : public UiKit::RewardedVideoAdvertisingButton {
public:
    void ShowWithFade(const Ref<SceneObject>& component);

private:
    void OnActivated() override;

    float timerForNoThanks = 2;

    AUTHORED_FIELDS(CustomRewardedVideoAdvertisingButton, UiKit::RewardedVideoAdvertisingButton, timerForNoThanks);
};

}  // namespace Modules::Advertising
