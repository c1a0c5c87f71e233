#pragma once

#include "engine/ui/text/text.h"
#include "framework/contracts/advertising.h"
#include "ui/widgets/buttons/click_listeners.h"

namespace Modules::UiKit {

using General::AdActionResultType;
using General::RewardedVideoShowingAdsState;

class IUiManager;

/// Asks for a rewarded video when tapped, and waits with a countdown while none is ready. Its screen gives the reward.
class SingleRewardedVideoButton : public Behaviour {
public:
    static constexpr float ButtonTimerValue = 10;
    static constexpr int ButtonLabelCounterValue = 9;

    virtual void Initialize(const std::string& buttonPlacement);
    virtual void SetInteractable(bool isOn) { rewardButton->SetInteractable(isOn); }
    /// Back to the ready look, and no longer waiting.
    virtual void ResetButtonCondition();
    /// Ends a wait, if there is one.
    void Cancel();

    Event<AdActionResultType> OnRewardedVideoShown;
    Callback<> OnClick;  ///< Runs at each accepted tap, before the request.

protected:
    void OnActivated() override { clicks.Add(rewardButton, {this, &SingleRewardedVideoButton::RewardButton_OnClick}); }
    void OnDeactivated() override { clicks.Clear(); }
    void OnFrame() override;
    virtual void OnRewardedVideoShow(AdActionResultType type);

    Ref<General::IAdvertisingManager> AdvertisingManager();
    Ref<IUiManager> GetUiManager();
    void ShowVideoIcon();
    void ResetWait();

    Ref<Button> rewardButton;
    ClickListeners clicks;
    std::string placement;
    bool isTimerStarted = false;
    int _actionFrame = -1;  ///< Of the last accepted tap or skip.

private:
    void RewardButton_OnClick();
    void RequestVideo();
    void TryToShowRewardedVideo();
    void StartTimerAction();
    void UpdateLabelValue();

    Ref<SceneObject> videoImageComponent;
    Ref<SceneObject> advertisingLoaderComponent;
    Ref<Text> counter;

    Ref<General::IAdvertisingManager> advertisingManager;
    Ref<IUiManager> uiManager;
    int currentCounterValue = ButtonLabelCounterValue;
    float remainingTime = ButtonTimerValue;

    AUTHORED_FIELDS(SingleRewardedVideoButton, Behaviour, rewardButton, videoImageComponent, advertisingLoaderComponent,
                    counter);
};

}  // namespace Modules::UiKit
