/*
 * Registers reminders as the app leaves and withdraws them as it returns. A departure shuffles the
 * texts and gives NotificationManager one for each coming day, with a copy kept in
 * `notificationsData`. The return walks that list to unregister the same ids.
 */
#include "game_services/notifications/notifications_controller.h"

#include "framework/collections/array_extension.h"
#include "framework/native/zo_application_state_register.h"
#include "game_services/notifications/notification_manager.h"

namespace Kestro::Services {

void NotificationsController::Initialize() {
    // Before the manager subscribes, so that the reminders are registered by the time it schedules.
    General::ZoApplicationStateRegister::OnApplicationEnteredBackground().Add(this, [this](bool isEnteredBackground) {
        isEnteredBackground ? RegisterLocalNotifications() : UnregisterLocalNotifications();
    });
    NotificationManager::Instance()->SetAreNotificationsEnabled(true);
    NotificationManager::Instance()->Initialize();
    UnregisterLocalNotifications();
}

void NotificationsController::RegisterLocalNotifications() {
    General::ArrayExtension::Shuffle(notifications);
    for (std::size_t day = 0; day < daysCount; ++day) {
        const NotificationInfo& info = notifications[day % notifications.size()];
        // Leaving at 15:00 asks for 15:00 tomorrow and the day after; the manager may move times
        // outside the daytime.
        const DateTime fireDate = DateTime::Now() + TimeSpan::FromDays(static_cast<double>(day + 1));
        // The ids id0 and id1 come back at the next departure, so they must be unregistered in
        // between or the manager refuses them as duplicates.
        notificationsData.emplace_back(fmt::format("id{}", day), info.text, fireDate, 1, info.title);
        NotificationManager::Instance()->RegisterLocalNotification(notificationsData.back());
    }
}

void NotificationsController::UnregisterLocalNotifications() {
    for (const General::NotificationData& data : std::exchange(notificationsData, {})) {
        NotificationManager::Instance()->UnregisterLocalNotification(data.notificationId);
    }
}

}  // namespace Kestro::Services
