/*
 * Declares the manager that checks, stores and schedules local notifications. A record enters
 * `registeredNotifications` together with its key in `registeredNotificationsIdentifiers`, and
 * both leave together. The times in `notificationDates` are shorter lived: a background event
 * empties them, and they are reserved again on leaving while notifications are enabled.
 */
#pragma once

#include "framework/contracts/device_services.h"
#include "game_services/forward.h"

namespace Kestro::Services {

/// Keeps reminders in the daytime, an hour apart and within a year, and schedules them when the app leaves.
class NotificationManager : public Object, public General::INotificationManager, public General::IInitializableService {
public:
    using Identifiers = OrderedMap<std::string, std::vector<std::string>>;

    static constexpr const char* AreNotificationsEnabledKey = "are_notifications_enabled";
    // The first hour allowed, while MaxNotificationHour is the first one refused: 10:00 passes,
    // 22:00 does not.
    static constexpr int MinNotificationHour = 10;
    static constexpr int MaxNotificationHour = 22;
    static constexpr int HoursInDay = 24;

    static General::InitQueueServiceAttribute InitQueueService() {
        return {6, General::Ioc::TypeOf<General::INotificationManager>()};
    }
    static Ref<NotificationManager> Instance() { return &Slot<NotificationManager>(); }

    bool AreNotificationsEnabled() const override { return areNotificationsEnabled; }
    void SetAreNotificationsEnabled(bool value) override;
    // Hands out a copy, so a caller's changes do not reach the manager.
    Identifiers RegisteredNotificationsIdentifiers() const override { return registeredNotificationsIdentifiers; }
    void Initialize() override;
    /// False for a taken id, or when none of its days can be used.
    bool RegisterLocalNotification(General::NotificationData data) override;
    void UnregisterLocalNotification(const std::string& notificationId) override;
    void ClearAllNotifications() override;
    void InitializeService(General::Ioc::IServiceContainer& container, Callback<> onComplete,
                           ErrorCallback onErrorCallback) override;

private:
    void OnApplicationEnteredBackground(bool isEnteredBackground);
    void ScheduleLocalNotification(const General::NotificationData& data);
    std::vector<DateTime> ReserveDates(const General::NotificationData& data);
    bool CanRegisterNotificationForDate(DateTime time, const std::string& id) const;
    DateTime VerifyDate(DateTime time) const;
    std::optional<DateTime> FindEmptyDateTime(DateTime time) const;
    bool FindEmptyHour(const std::vector<DateTime>& dates, DateTime& time) const;
    bool AreTooClose(DateTime a, DateTime b) const;

    // Both the smallest gap between two notifications and the step by which FindEmptyHour
    // searches.
    int minHoursBetweenNotifications = 1;
    bool areNotificationsEnabled = true;
    // Outlasts trips to the background, so the phone's notifications can be rebuilt from it.
    std::vector<General::NotificationData> registeredNotifications;
    Identifiers registeredNotificationsIdentifiers;  ///< The phone's ids for each record.
    std::vector<DateTime> notificationDates;
    // Held from InitializeService until Initialize takes it out.
    Callback<> onCompleteCallback;
};

}  // namespace Kestro::Services
