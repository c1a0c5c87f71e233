/*
 * Holds the reminder texts and the records of the current absence. After Initialize, background
 * events drive the other two methods.
 */
#pragma once

#include "framework/contracts/device_services.h"
#include "game_services/forward.h"

namespace Kestro::Services {

/// Leaves two reminders when the player goes, and takes them back on return.
class NotificationsController : public Object {
public:
    void Initialize();
    void RegisterLocalNotifications();
    void UnregisterLocalNotifications();

private:
    struct NotificationInfo {
        std::string title;
        std::string text;
    };

    // One reminder a day, so two of the nine shuffled texts are used per departure.
    static constexpr std::size_t daysCount = 2;

    // Must not be empty, because the text is picked with a remainder by its size.
    std::vector<NotificationInfo> notifications{
        {"New client!", "💁 Waiting for your help!"},
        {"New cute pet!", "🦄 Get it now!"},
        {"New cool hero!", "😎 Get it now!"},
        {"New town decoration!", "🏠 Build now!"},
        {"Rob the Bank!", "😎 Get a ton of coins!"},
        {"Fish needs water!", "🐟 Help! Now!"},
        {"Leakage!!!", "🌊 Help! Now!"},
        {"New cool prizes!", "🎁 Get it now!"},
        {"Let's Play!", "😀 Have QUICK FUN!"},
    };
    // Filled on departure and emptied on return.
    std::vector<General::NotificationData> notificationsData;
};

}  // namespace Kestro::Services
