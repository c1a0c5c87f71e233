#pragma once

#include "ui/screens/settings_popup_base.h"

namespace Kestro::Gui {

/// The game's settings popup, which reports each action to analytics.
class SettingsPopup : public Modules::UiKit::SettingsPopupBase {
    void RateUsButton_OnClick() override;
    void PrivacyButton_OnClick() override;
    void CMPButton_OnClick() override;
    void VibrationButton_OnClick() override;
    void MusicButton_OnClick() override;
    void SoundButton_OnClick() override;

    AUTHORED_FIELDS(SettingsPopup, Modules::UiKit::SettingsPopupBase);
};

}  // namespace Kestro::Gui
