#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/core/date_time.h"

namespace Platform {

/// A category of notifications that the player can switch off in the phone's settings.
struct NotificationChannel {
    enum class Importance { None = 0, Low = 2, Default = 3, High = 4 };
    enum class Visibility { Secret = -1, Private = 0, Public = 1 };

    std::string id;
    std::string name;
    std::string description;
    std::string group{};
    Importance importance = Importance::Default;
    bool canBypassDoNotDisturb = false;
    bool canShowBadge = false;
    bool hasLights = false;
    bool hasVibration = false;
    Visibility lockScreenVisibility = Visibility::Private;
};

struct Notification {
    std::string title;
    std::string text;
    std::string smallIcon;
    std::string largeIcon;
    Engine::DateTime fireTime;  ///< Local.
};

/// The phone's local notifications. The stand-in keeps and journals them, but shows none.
class NotificationCenter {
public:
    static NotificationCenter& Get();

    void RegisterChannel(const NotificationChannel& channel);
    /// Gives the notification's id, from 1.
    int Send(const Notification& notification, const std::string& channelId);
    void Cancel(int id);
    void CancelAll();

    const std::map<int, Notification>& Scheduled() const { return scheduled; }

private:
    std::map<int, Notification> scheduled;
    int lastId = 0;
};

}  // namespace Platform
