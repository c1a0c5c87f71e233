/*
 * Declares a panel whose buttons come from authored data and whose click handlers last from
 * activation to deactivation.
 */
#pragma once

#include "engine/engine.h"
#include "engine/ui/controls/button.h"

namespace Kestro::Services {

/// Four buttons for trying notifications by hand.
class DemoNotificationController : public Behaviour {
    void OnStarted() override;
    void OnActivated() override;
    void OnDeactivated() override;

    Ref<Button> sendMinuteNotificationButton;
    Ref<Button> sendHourNotificationButton;
    Ref<Button> sendRepeatableMinuteNotificationButton;
    Ref<Button> clearNotificationsButton;

    // A new button belongs here and in the loop of OnDeactivated, or its handlers outlive the
    // deactivation.
    AUTHORED_FIELDS(DemoNotificationController, Behaviour, sendMinuteNotificationButton, sendHourNotificationButton,
                    sendRepeatableMinuteNotificationButton, clearNotificationsButton);
};

}  // namespace Kestro::Services
