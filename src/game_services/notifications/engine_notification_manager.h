#pragma once

#include "framework/singletons/scriptable_singleton.h"
#include "game_services/forward.h"

namespace Kestro::Services {

/// The icons and the channel of the game's notifications.
class EngineNotificationSettings : public General::ScriptableSingleton<EngineNotificationSettings> {
public:
    static constexpr const char* NotificationChannelId = "default_channel";
    static constexpr const char* NotificationChannelName = "Application Notifications";
    static constexpr const char* NotificationChannelDescription = "All application android notifications";

    std::string ChannelId() const { return NotificationChannelId; }
    std::string ChannelName() const { return NotificationChannelName; }
    std::string ChannelDescription() const { return NotificationChannelDescription; }

    std::string smallIconName = "app_icon_small";
    std::string largeIconName = "app_icon_large";
    bool showInForeground = true;

    AUTHORED_FIELDS(EngineNotificationSettings, Asset, smallIconName, largeIconName, showInForeground);
};

/// The calls to the phone's notification service.
class EngineNotificationManager {
public:
    static void Initialize(const Callback<>& onCompleteCallback = nullptr);
    /// Gives the phone's id for the notification, as decimal text.
    static std::string ScheduleLocalNotification(const std::string& title, const std::string& text, DateTime fireDate);
    static void ClearNotification(const std::string& identifier);
    static void ClearAllNotifications();
    /// This phone needs no permission.
    static Task SendAuthorizationRequest() { return {}; }
};

}  // namespace Kestro::Services
