/*
 * Handles local notifications in two stages. Registration moves a record's time into the daytime
 * and reserves its dates, but sends nothing to the phone. When the app enters the background, the
 * dates are reserved again from the stored records and scheduled; on return the phone's
 * notifications are cancelled while the records stay. New dates are compared with the reserved
 * ones to keep notifications apart.
 */
#include "game_services/notifications/notification_manager.h"

#include "framework/native/zo_application_state_register.h"
#include "framework/persistence/custom_player_prefs.h"
#include "game_services/notifications/engine_notification_manager.h"
#include "platform/phone.h"

namespace Kestro::Services {

using General::CustomDebug;
using General::NotificationData;

namespace {

// Raising the year alone would turn 29 February into a date that does not exist, so a leap day
// becomes 28 February.
DateTime AYearAfter(DateTime time) {
    const bool isLeapDay = time.Month() == 2 && time.Day() == 29;
    return DateTime(time.Year() + 1, time.Month(), isLeapDay ? 28 : time.Day()) + time.TimeOfDay();
}

}  // namespace

void NotificationManager::SetAreNotificationsEnabled(bool value) {
    if (std::exchange(areNotificationsEnabled, value) != value)
        General::CustomPlayerPrefs::SetBool(AreNotificationsEnabledKey, value);
}

void NotificationManager::InitializeService(General::Ioc::IServiceContainer&, Callback<> onComplete, ErrorCallback) {
    onCompleteCallback = std::move(onComplete);
    Initialize();
}

void NotificationManager::Initialize() {
    General::ZoApplicationStateRegister::OnApplicationEnteredBackground().Add(
        this, &NotificationManager::OnApplicationEnteredBackground);
    areNotificationsEnabled = General::CustomPlayerPrefs::GetBool(AreNotificationsEnabledKey, true);
    // Emptied before use, so a later Initialize does not report completion a second time.
    const Callback<> onComplete = std::exchange(onCompleteCallback, nullptr);
    // Completion is reported here too, or whoever waits on InitializeService would wait for good.
    if (!areNotificationsEnabled) return onComplete();
    EngineNotificationManager::Initialize(onComplete);
    // Wipes the records as well as the phone's notifications, so register after Initialize.
    ClearAllNotifications();
}

bool NotificationManager::RegisterLocalNotification(NotificationData data) {
    data.fireDate = VerifyDate(data.fireDate);
    // Ahead of ReserveDates, which records dates as it goes: a refused duplicate must not block
    // times for others.
    if (registeredNotificationsIdentifiers.Contains(data.notificationId)) {
        CustomDebug::LogError("Notification id already exists, notification " + data.notificationId + " won't be set!");
        return false;
    }
    if (ReserveDates(data).empty()) return false;
    // The empty list marks the id as taken until scheduling adds the phone's ids. It comes before
    // the next line, which moves the record away.
    registeredNotificationsIdentifiers.Add(data.notificationId, {});
    registeredNotifications.push_back(std::move(data));
    return true;
}

void NotificationManager::UnregisterLocalNotification(const std::string& notificationId) {
    for (const std::string& identifier : registeredNotificationsIdentifiers.GetOr(notificationId)) {
        EngineNotificationManager::ClearNotification(identifier);
    }
    registeredNotificationsIdentifiers.Remove(notificationId);

    const auto record = std::ranges::find(registeredNotifications, notificationId, &NotificationData::notificationId);
    if (record == registeredNotifications.end()) return;
    // Needs the record's date, so it precedes the erasing of the record. The date may be gone
    // already, since background events empty the list.
    const auto date = std::ranges::find(notificationDates, record->fireDate);
    if (date != notificationDates.end()) notificationDates.erase(date);
    registeredNotifications.erase(record);
}

void NotificationManager::ClearAllNotifications() {
    notificationDates.clear();
    registeredNotifications.clear();
    registeredNotificationsIdentifiers.Clear();
    EngineNotificationManager::ClearAllNotifications();
}

void NotificationManager::OnApplicationEnteredBackground(bool isEnteredBackground) {
    EngineNotificationManager::ClearAllNotifications();
    // The dates reserved at registration must go first, or ReserveDates would find a record too
    // close to itself and refuse it.
    notificationDates.clear();
    if (!isEnteredBackground || !areNotificationsEnabled) return;
    for (const NotificationData& data : registeredNotifications) ScheduleLocalNotification(data);
}

void NotificationManager::ScheduleLocalNotification(const NotificationData& data) {
    std::string title = data.notificationTitle.value_or("");
    if (title.empty()) title = Platform::Phone::productName;
    for (const DateTime time : ReserveDates(data)) {
        registeredNotificationsIdentifiers[data.notificationId].push_back(
            EngineNotificationManager::ScheduleLocalNotification(title, data.notificationText, time));
    }
}

// Tries the fire date and the same time on the following days, skipping a refused day without
// giving up the rest. With three shows and the second day taken, two dates come back. A count of
// zero gives an empty list, which makes registration fail.
std::vector<DateTime> NotificationManager::ReserveDates(const NotificationData& data) {
    std::vector<DateTime> reserved;
    for (int day = 0; day < data.notificationShowCount; ++day) {
        const DateTime time = data.fireDate + TimeSpan::FromDays(day);
        if (!CanRegisterNotificationForDate(time, data.notificationId)) continue;
        notificationDates.push_back(time);
        reserved.push_back(time);
    }
    return reserved;
}

bool NotificationManager::CanRegisterNotificationForDate(DateTime time, const std::string& id) const {
    const DateTime now = DateTime::Now();
    if (time <= now) {
        CustomDebug::LogWarningFormat("Notification date {0} is less than {1}, notification {2} won't be set!",
                                      time.ToIso(), now.ToIso(), id);
        return false;
    }
    if (time >= AYearAfter(now)) {
        CustomDebug::LogError("Notification date is to big, notification " + id + " won't be set!");
        return false;
    }
    if (std::ranges::any_of(notificationDates, [&](DateTime date) { return AreTooClose(date, time); })) {
        CustomDebug::LogError("Time between notifications less, then minimal, notification " + id + " won't be set!");
        return false;
    }
    return true;
}

// Times from 10:00 to 21:59 pass unchanged, with no search for a gap. Others move forward to the
// hour of ten and keep their minutes: 23:15 moves 34 - 23 = 11 hours to 10:15 the next day, and
// 03:15 moves 31 % 24 = 7 hours to 10:15 the same day.
DateTime NotificationManager::VerifyDate(DateTime time) const {
    const int hour = time.Hour();
    if (hour >= MinNotificationHour && hour < MaxNotificationHour) return time;
    const DateTime morning = time + TimeSpan::FromHours((HoursInDay + MinNotificationHour - hour) % HoursInDay);
    // Without a free slot the morning itself is returned; it clashes, so ReserveDates refuses that
    // day.
    return FindEmptyDateTime(morning).value_or(morning);
}

std::optional<DateTime> NotificationManager::FindEmptyDateTime(DateTime time) const {
    std::vector<DateTime> sameDay = notificationDates;
    std::erase_if(sameDay, [&](DateTime date) { return date.Day() != time.Day() || date.Month() != time.Month(); });
    if (!FindEmptyHour(sameDay, time) || time.Hour() >= MaxNotificationHour) return std::nullopt;
    return time;
}

// Moves the caller's `time` an hour a step until nothing is too close. With 10:00 and 11:30 taken,
// 10:30 goes to 11:30 and then 12:30. Crossing midnight ends the search, since `dates` covers one
// day.
bool NotificationManager::FindEmptyHour(const std::vector<DateTime>& dates, DateTime& time) const {
    const int day = time.Day();
    while (std::ranges::any_of(dates, [&](DateTime date) { return AreTooClose(date, time); })) {
        time = time + TimeSpan::FromHours(minHoursBetweenNotifications);
        if (time.Day() != day) return false;
    }
    return true;
}

// The order of the two does not matter. 10:00 and 10:59 are too close, 10:00 and 11:00 are not.
bool NotificationManager::AreTooClose(DateTime a, DateTime b) const {
    return std::max(a, b) - std::min(a, b) < TimeSpan::FromHours(minHoursBetweenNotifications);
}

}  // namespace Kestro::Services
