#pragma once

#include "engine/ui/canvas/canvas_group.h"
#include "ui/widgets/ads/single_rewarded_video_button.h"

namespace Modules::Advertising {

/// A button that comes late, and takes taps only once it is fully there.
class NoThanksButton : public Behaviour {
public:
    void SetVisible(bool isVisible);
    /// Of the button, not of this component.
    void SetEnabled(bool isOn) { noThanksButton->SetEnabled(isOn); }
    void AddListener(Callback<> callback) { noThanksButton->Clicked.Add(std::move(callback)); }
    void RemoveListener(const Callback<>& callback) { noThanksButton->Clicked.Remove(callback); }

private:
    float showDelay = 0;
    Ref<CanvasGroup> noThanksCanvasGroup;
    Ref<Button> noThanksButton;

    AUTHORED_FIELDS(NoThanksButton, Behaviour, showDelay, noThanksCanvasGroup, noThanksButton);
};

/// A rewarded-video button whose no-thanks button comes late after each activation.
class BaseNoThanksRewardVideoButton : public UiKit::SingleRewardedVideoButton {
public:
    Event<> OnSkipButtonClick;

protected:
    void OnActivated() override;
    void OnDeactivated() override;
    void SkipButton_OnClick();

private:
    Ref<NoThanksButton> skipButton;

    AUTHORED_FIELDS(BaseNoThanksRewardVideoButton, UiKit::SingleRewardedVideoButton, skipButton);
};

/// Names itself with each result.
class NoThanksRewardVideoButton : public BaseNoThanksRewardVideoButton {
public:
    const std::string& Placement() const { return placement; }
    void StopRewardRequest() { isTimerStarted = false; }
    /// Of the reward button, not of this component.
    void SetEnabled(bool isOn) { rewardButton->SetEnabled(isOn); }

    Event<Ref<NoThanksRewardVideoButton>, General::AdActionResultType> OnRewardedVideoButtonShow;

private:
    void OnRewardedVideoShow(General::AdActionResultType type) override;

    AUTHORED_FIELDS(NoThanksRewardVideoButton, BaseNoThanksRewardVideoButton);
};

}  // namespace Modules::Advertising
