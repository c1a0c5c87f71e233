/*
 * Passes notifications to the phone's notification centre, with the icons and channel taken from
 * EngineNotificationSettings. Initialize registers the channel under the id that
 * ScheduleLocalNotification later names, so it has to come first. The centre's numeric ids travel
 * as decimal text: 42 goes out as "42", and ClearNotification parses it back.
 */
#include "game_services/notifications/engine_notification_manager.h"

#include "framework/extensions/string_extension.h"
#include "platform/notification_center.h"

namespace Kestro::Services {

using Platform::NotificationCenter;

void EngineNotificationManager::Initialize(const Callback<>& onCompleteCallback) {
    const auto settings = EngineNotificationSettings::Instance();
    NotificationCenter::Get().RegisterChannel(
        {settings->ChannelId(), settings->ChannelName(), settings->ChannelDescription()});
    // Runs before this method returns, and so ahead of the clearing in
    // NotificationManager::Initialize.
    onCompleteCallback();
}

std::string EngineNotificationManager::ScheduleLocalNotification(const std::string& title, const std::string& text,
                                                                 DateTime fireDate) {
    const auto settings = EngineNotificationSettings::Instance();
    const Platform::Notification notification{title, text, settings->smallIconName, settings->largeIconName, fireDate};
    return std::to_string(NotificationCenter::Get().Send(notification, settings->ChannelId()));
}

void EngineNotificationManager::ClearNotification(const std::string& identifier) {
    NotificationCenter::Get().Cancel(General::StringExtension::ParseInt(identifier));
}

void EngineNotificationManager::ClearAllNotifications() {
    NotificationCenter::Get().CancelAll();
}

}  // namespace Kestro::Services
