/*
 * Declares the settings popup, the settings it accepts and the events it sends when a switch
 * changes. Each switch is a getter, a setter and a click handler that passes the inverted getter
 * to the setter, so overriding the setter changes what a tap does. Getters and setters reach
 * storage through StatisticsService, which a subclass can replace. The ad callbacks are empty
 * hooks, and the remaining handlers lead to the consent dialogs, the rate prompt or closing.
 */
#pragma once

#include "framework/contracts/device_services.h"
#include "ui/core/ui_base_item.h"
#include "ui/widgets/ads/ui_ads_controller.h"
#include "ui/widgets/buttons/click_listeners.h"

namespace Modules::UiKit {

// Inherits virtually, so a settings class that combines several such interfaces still holds a
// single IScreenSettings.
class IPopupSettingsSettings : public virtual IScreenSettings {
public:
    virtual bool IsPrivacyPolicyAvailable() const = 0;
};

// Shows the privacy button, the same outcome as giving the popup no settings of this kind.
class PopupSettingsSettings : public IPopupSettingsSettings {
public:
    bool IsPrivacyPolicyAvailable() const override { return true; }
};

/// On the event bus when the player flips a switch.
template <class Switch>
struct SwitchValueChanged : Arbel::Ioc::IEvent {
    explicit SwitchValueChanged(bool isOn) : isOn(isOn) {}

    // The state after the change. The switch itself is told by the event's type: the tag structs
    // are never defined and serve only to make three distinct types.
    bool isOn;
};

using VibrationValueChanged = SwitchValueChanged<struct VibrationSwitch>;
using MusicValueChanged = SwitchValueChanged<struct MusicSwitch>;
using SoundValueChanged = SwitchValueChanged<struct SoundSwitch>;

/// The switches for vibration, music and sound, and the ways to the consent dialogs and the rate prompt.
class SettingsPopupBase : public UiPopup {
public:
    /// An optional button, and the part of the layout that holds it.
    struct ButtonWithRoot {
        /// Half a pair is an error.
        bool IsSet() const;
        // Does nothing when neither part is set, and throws for half a pair.
        void SetVisible(bool isVisible) const;

        Ref<Button> button;
        // Visibility is set here and not on the button, so whatever else sits under the root
        // disappears with it.
        Ref<SceneObject> root;

        AUTHORED_RECORD(ButtonWithRoot, button, root);
    };

    void Initialize(const ScreenSettings& settings, const StateEvents& stateEvents) override;

    // Without a statistics manager each reads as on.
    virtual bool IsVibrationEnabled() const {
        // The null test comes first and short-circuits, so a missing manager is never
        // dereferenced.
        return !StatisticsService() || StatisticsService()->IsVibrationEnabled();
    }
    virtual void SetIsVibrationEnabled(bool value);
    virtual bool IsMusicEnabled() const { return !StatisticsService() || StatisticsService()->IsMusicEnabled(); }
    virtual void SetIsMusicEnabled(bool value);
    virtual bool IsSoundEnabled() const { return !StatisticsService() || StatisticsService()->IsSoundEnabled(); }
    virtual void SetIsSoundEnabled(bool value);

protected:
    void OnCreated() override;
    void OnActivated() override;
    void OnDeactivated() override;
    void OnShow() override;
    void OnHide() override;

    // Reads and writes of all three switches go through this call, so one override redirects both.
    // It may return null.
    virtual Ref<General::IStatisticsManager> StatisticsService() const;
    virtual void RateUsButton_OnClick();
    virtual void CloseButton_OnClick() { HideWithResult("close"); }
    virtual void PrivacyButton_OnClick();
    virtual void CMPButton_OnClick();
    virtual void VibrationButton_OnClick() { SetIsVibrationEnabled(!IsVibrationEnabled()); }
    virtual void MusicButton_OnClick() { SetIsMusicEnabled(!IsMusicEnabled()); }
    virtual void SoundButton_OnClick() { SetIsSoundEnabled(!IsSoundEnabled()); }
    // Receives the result of the ad tried in OnShow; the next hook does the same for OnHide.
    virtual void SettingsOpenAd_OnShow(AdActionResultType) {}
    virtual void SettingsHideAd_OnShow(AdActionResultType) {}

private:
    // Called from Initialize and also as the listener for the rate prompt's exit.
    void HideRateUs();

    Ref<Button> closeButton;
    Ref<SceneObject> optionalButtonsRoot;
    ButtonWithRoot privacyButton;
    ButtonWithRoot cmpButton;
    ButtonWithRoot rateUsButton;
    Ref<Button> vibrationButton;
    Ref<SceneObject> enabledVibrationObject;
    Ref<SceneObject> disabledVibrationObject;
    Ref<Button> musicButton;
    Ref<SceneObject> enabledMusicObject;
    Ref<SceneObject> disabledMusicObject;
    Ref<Button> soundButton;
    Ref<SceneObject> enabledSoundObject;
    Ref<SceneObject> disabledSoundObject;

    // Null when the settings given to Initialize don't offer this interface.
    std::shared_ptr<IPopupSettingsSettings> popupSettings;
    ClickListeners clicks;

    // popupSettings and clicks stay out of the list because Initialize and activation fill them at
    // run time.
    AUTHORED_FIELDS(SettingsPopupBase, UiPopup, closeButton, optionalButtonsRoot, privacyButton, cmpButton,
                    rateUsButton, vibrationButton, enabledVibrationObject, disabledVibrationObject, musicButton,
                    enabledMusicObject, disabledMusicObject, soundButton, enabledSoundObject, disabledSoundObject);
};

}  // namespace Modules::UiKit
