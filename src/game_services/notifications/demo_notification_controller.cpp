/*
 * Connects four buttons to NotificationManager. Handlers are added on activation and removed on
 * deactivation, so repeated activation does not stack them. A click merely registers the
 * notification; the manager hands it to the phone when the app enters the background.
 */
#include "game_services/notifications/demo_notification_controller.h"

#include "game_services/notifications/notification_manager.h"

namespace Kestro::Services {

namespace {

void Register(const std::string& id, double minutesAhead, int showCount) {
    const DateTime fireDate = DateTime::Now() + TimeSpan::FromMinutes(minutesAhead);
    NotificationManager::Instance()->RegisterLocalNotification({id, "Test notification text", fireDate, showCount});
}

}  // namespace

void DemoNotificationController::OnStarted() {
    NotificationManager::Instance()->Initialize();
}

void DemoNotificationController::OnActivated() {
    // The id is fixed, so a second click is refused while testId0 is still registered.
    sendMinuteNotificationButton->Clicked.Add(this, [] { Register("testId0", 1, 1); });
    sendHourNotificationButton->Clicked.Add(this, [] { Register("testId1", 60, 1); });
    // Seven shows mean one a day, the first a minute ahead, as far as the manager accepts the
    // times.
    sendRepeatableMinuteNotificationButton->Clicked.Add(this, [] { Register("testId2", 1, 7); });
    clearNotificationsButton->Clicked.Add(this, [] { NotificationManager::Instance()->ClearAllNotifications(); });
}

void DemoNotificationController::OnDeactivated() {
    for (const Ref<Button>& button : {sendMinuteNotificationButton, sendHourNotificationButton,
                                      sendRepeatableMinuteNotificationButton, clearNotificationsButton}) {
        if (button) button->Clicked.RemoveAll(this);
    }
}

}  // namespace Kestro::Services
