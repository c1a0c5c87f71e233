/*
 * Drives the settings popup: three switches, three optional buttons, and the ads tried on show and
 * hide. A tap on a switch reaches a setter, which repaints the two faces, hands the value to the
 * statistics manager and, for music and sound, to the sound manager, then dispatches an event.
 * Creation paints the faces from the stored values, while Initialize decides which optional
 * buttons are visible. Click listeners live from activation to deactivation.
 */
#include "ui/screens/settings_popup_base.h"

#include "advertising/consent/user_consent_manager.h"
#include "framework/contracts/sound.h"
#include "framework/events/event_dispatcher.h"
#include "framework/services.h"
#include "ui/screens/rate_us_popup.h"
#include "ui/screens/rate_us_service.h"

namespace Modules::UiKit {

using Advertising::UserConsentManager;
using Arbel::Ioc::EventDispatcher;
using General::Services;

namespace {

// Leaves exactly one of the two faces active. Both references must be set.
void ShowFace(bool isOn, const Ref<SceneObject>& enabledFace, const Ref<SceneObject>& disabledFace) {
    enabledFace->SetActive(isOn);
    disabledFace->SetActive(!isOn);
}

}  // namespace

bool SettingsPopupBase::ButtonWithRoot::IsSet() const {
    // The comparison is true when just one of the two is set, so a half-filled layout throws at
    // first use. Both unset is legal and means that the layout has no such button.
    if (bool(button) != bool(root)) throw InvalidOperationError("Set or unset both button and root");
    return bool(button);
}

void SettingsPopupBase::ButtonWithRoot::SetVisible(bool isVisible) const {
    if (IsSet()) root->SetActive(isVisible);
}

void SettingsPopupBase::OnCreated() {
    UiPopup::OnCreated();
    // Paints directly instead of calling the setters, so opening the popup stores nothing and
    // dispatches no event.
    ShowFace(IsVibrationEnabled(), enabledVibrationObject, disabledVibrationObject);
    ShowFace(IsMusicEnabled(), enabledMusicObject, disabledMusicObject);
    ShowFace(IsSoundEnabled(), enabledSoundObject, disabledSoundObject);
}

void SettingsPopupBase::OnActivated() {
    UiPopup::OnActivated();
    // The handlers are virtual, so a subclass's override runs when the listener fires.
    clicks.Add(closeButton, {this, &SettingsPopupBase::CloseButton_OnClick});
    if (privacyButton.IsSet()) clicks.Add(privacyButton.button, {this, &SettingsPopupBase::PrivacyButton_OnClick});
    if (cmpButton.IsSet()) clicks.Add(cmpButton.button, {this, &SettingsPopupBase::CMPButton_OnClick});
    if (rateUsButton.IsSet()) clicks.Add(rateUsButton.button, {this, &SettingsPopupBase::RateUsButton_OnClick});
    clicks.Add(vibrationButton, {this, &SettingsPopupBase::VibrationButton_OnClick});
    clicks.Add(musicButton, {this, &SettingsPopupBase::MusicButton_OnClick});
    clicks.Add(soundButton, {this, &SettingsPopupBase::SoundButton_OnClick});
}

void SettingsPopupBase::OnDeactivated() {
    UiPopup::OnDeactivated();
    // Drops the listeners added in OnActivated; otherwise a second activation would add them again
    // and one tap would flip a switch twice.
    clicks.Clear();
}

void SettingsPopupBase::Initialize(const ScreenSettings& settings, const StateEvents& stateEvents) {
    UiPopup::Initialize(settings, stateEvents);
    popupSettings = SettingsAs<IPopupSettingsSettings>(settings);
    // Without popup settings the privacy policy counts as available; the button is hidden only
    // when settings are present and answer false.
    const bool showsPrivacy = !popupSettings || popupSettings->IsPrivacyPolicyAvailable();
    privacyButton.SetVisible(showsPrivacy);
    cmpButton.SetVisible(UserConsentManager::Instance()->NeedShowCMPButton());
    optionalButtonsRoot->SetActive(showsPrivacy);
    // Hides the button from the start for a player who has already rated.
    HideRateUs();
}

void SettingsPopupBase::OnShow() {
    UiPopup::OnShow();
    // The ads controller is optional: without one the popup opens and no callback follows.
    if (const auto ads = Services::GetService<IUiAdsController>())
        ads->TryShowSettingsScreenShowInterstitial({this, &SettingsPopupBase::SettingsOpenAd_OnShow});
}

void SettingsPopupBase::OnHide() {
    UiPopup::OnHide();
    if (const auto ads = Services::GetService<IUiAdsController>())
        ads->TryShowSettingsScreenHideInterstitial({this, &SettingsPopupBase::SettingsHideAd_OnShow});
}

Ref<General::IStatisticsManager> SettingsPopupBase::StatisticsService() const {
    return Services::StatisticsManager();
}

void SettingsPopupBase::SetIsVibrationEnabled(bool value) {
    ShowFace(value, enabledVibrationObject, disabledVibrationObject);
    // A missing statistics manager skips only the storing; the face still changes and the event
    // still goes out.
    if (StatisticsService()) StatisticsService()->SetIsVibrationEnabled(value);
    EventDispatcher::Dispatch(VibrationValueChanged(value));
}

void SettingsPopupBase::SetIsMusicEnabled(bool value) {
    ShowFace(value, enabledMusicObject, disabledMusicObject);
    if (StatisticsService()) StatisticsService()->SetIsMusicEnabled(value);
    if (const auto sounds = Services::SoundManager()) sounds->SetIsMusicEnabled(value);
    // Dispatched last, so both managers have been given the value before a listener runs.
    EventDispatcher::Dispatch(MusicValueChanged(value));
}

void SettingsPopupBase::SetIsSoundEnabled(bool value) {
    ShowFace(value, enabledSoundObject, disabledSoundObject);
    if (StatisticsService()) StatisticsService()->SetIsSoundEnabled(value);
    if (const auto sounds = Services::SoundManager()) sounds->SetIsSoundEnabled(value);
    EventDispatcher::Dispatch(SoundValueChanged(value));
}

void SettingsPopupBase::RateUsButton_OnClick() {
    // Subscribes before the prompt opens, so its exit can't be missed. HideRateUs takes the
    // subscription away again.
    RateUsPopup::OnExit().Add(this, &SettingsPopupBase::HideRateUs);
    RateUsPopup::ShowDefinitely("from_settings", false);
}

void SettingsPopupBase::HideRateUs() {
    // Only ever hides. A player who leaves the prompt without rating keeps the button and can tap
    // it again.
    if (RateUsSettings::Instance()->WasGameRated()) rateUsButton.SetVisible(false);
    // Runs whether or not the game was rated, so the next tap starts with no subscription left
    // over from this one.
    RateUsPopup::OnExit().Remove(this, &SettingsPopupBase::HideRateUs);
}

void SettingsPopupBase::PrivacyButton_OnClick() {
    UserConsentManager::Instance()->ShowGdprFromSettings(nullptr);
}

void SettingsPopupBase::CMPButton_OnClick() {
    UserConsentManager::Instance()->ShowCMPFromSettings(nullptr);
}

}  // namespace Modules::UiKit
