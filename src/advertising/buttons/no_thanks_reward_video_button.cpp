/*
 * Drives a no-thanks button that fades in after a delay, and the rewarded-video buttons that own
 * one. Activation subscribes to the skip click and starts the fade; deactivation undoes both.
 */
#include "advertising/buttons/no_thanks_reward_video_button.h"

#include "engine/tween/tween.h"

namespace Modules::Advertising {

namespace {

constexpr float fadeTime = 0.15f;

}  // namespace

void NoThanksButton::SetVisible(bool isVisible) {
    // A fade still running or waiting would otherwise raise the alpha again after this call.
    Tween::KillByTarget(noThanksCanvasGroup);
    noThanksCanvasGroup->SetAlpha(0);
    noThanksCanvasGroup->SetInteractable(false);
    if (!isVisible) return;
    // With a delay of 1 the button takes taps from 1.15 seconds on.
    Tween::Fade(this, noThanksCanvasGroup, 1, fadeTime).SetDelay(showDelay).SetEase(Ease::Linear).OnComplete([this] {
        noThanksCanvasGroup->SetInteractable(true);
    });
}

void BaseNoThanksRewardVideoButton::OnActivated() {
    SingleRewardedVideoButton::OnActivated();
    skipButton->AddListener({this, &BaseNoThanksRewardVideoButton::SkipButton_OnClick});
    skipButton->SetVisible(true);
}

void BaseNoThanksRewardVideoButton::OnDeactivated() {
    SingleRewardedVideoButton::OnDeactivated();
    skipButton->RemoveListener({this, &BaseNoThanksRewardVideoButton::SkipButton_OnClick});
    skipButton->SetVisible(false);
}

void BaseNoThanksRewardVideoButton::SkipButton_OnClick() {
    // Listeners hear of the skip before the condition is reset.
    OnSkipButtonClick.Raise();
    ResetButtonCondition();
}

void NoThanksRewardVideoButton::OnRewardedVideoShow(General::AdActionResultType type) {
    // The base handles the result first, so listeners find its work done.
    BaseNoThanksRewardVideoButton::OnRewardedVideoShow(type);
    OnRewardedVideoButtonShow.Raise(this, type);
}

}  // namespace Modules::Advertising
