/*
 * Reports taps in the settings popup as settings events, each after the base class has carried out
 * the action itself.
 */
#include "ui/screens/settings_popup.h"

#include "game_services/events/game_event_service.h"
#include "game_services/services_hub.h"

namespace Kestro::Gui {

namespace {

void Send(const std::string& action) {
    Services::ServicesHub::Instance()->GameEventService()->SettingsEvents().Send(action);
}

}  // namespace

void SettingsPopup::RateUsButton_OnClick() {
    SettingsPopupBase::RateUsButton_OnClick();
    Send("rate_us");
}

void SettingsPopup::PrivacyButton_OnClick() {
    SettingsPopupBase::PrivacyButton_OnClick();
    Send("show_privacy");
}

void SettingsPopup::CMPButton_OnClick() {
    SettingsPopupBase::CMPButton_OnClick();
    Send("cmp");
}

// The base call must come first: it flips the switch, so the read after it sees the new state.
// With a stored value of on, a tap stores off and sends "vibration_off". Music and sound follow
// the same order.
void SettingsPopup::VibrationButton_OnClick() {
    SettingsPopupBase::VibrationButton_OnClick();
    Send(IsVibrationEnabled() ? "vibration_on" : "vibration_off");
}

void SettingsPopup::MusicButton_OnClick() {
    SettingsPopupBase::MusicButton_OnClick();
    Send(IsMusicEnabled() ? "music_on" : "music_off");
}

void SettingsPopup::SoundButton_OnClick() {
    SettingsPopupBase::SoundButton_OnClick();
    Send(IsSoundEnabled() ? "sound_on" : "sound_off");
}

}  // namespace Kestro::Gui
