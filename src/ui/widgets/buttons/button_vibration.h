#pragma once

#include "engine/ui/controls/button.h"
#include "game_services/services_hub.h"
#include "game_services/vibration/vibration_service.h"

namespace Kestro::Gui {

/// A haptic tick at each click of the first button on or below its object.
class ButtonVibration : public Component {
    void OnCreated() override {
        vibrations = Services::ServicesHub::Instance()->VibrationService();
        button = GetComponentInChildren<Button>();
    }
    void OnActivated() override { button->Clicked.Add(this, &ButtonVibration::Vibrate); }
    void OnDeactivated() override { button->Clicked.Remove(this, &ButtonVibration::Vibrate); }
    void Vibrate() { vibrations->PlayVibration(hapticType); }

    Platform::HapticType hapticType = Platform::HapticType::Selection;
    Ref<Services::IVibrationService> vibrations;
    Ref<Button> button;

    AUTHORED_FIELDS(ButtonVibration, Component, hapticType);
};

}  // namespace Kestro::Gui
