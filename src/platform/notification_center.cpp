/*
 * Keeps the scheduled notifications in a map by id and writes each request to the journal. Nothing
 * here watches the fire time, so an entry stays until it is cancelled.
 */
#include "platform/notification_center.h"

#include "engine/core/runtime.h"
#include "platform/journal.h"

namespace Platform {

namespace {

void Record(std::string call, Engine::DataValue::Map details = {}) {
    Journal::Get().Record("notifications", std::move(call), std::move(details));
}

}  // namespace

NotificationCenter& NotificationCenter::Get() {
    return Engine::Slot<NotificationCenter>();
}

// Channels are journalled but not kept, so Send does not check that its channel was registered.
void NotificationCenter::RegisterChannel(const NotificationChannel& channel) {
    Record("register_channel", {{"id", channel.id},
                                {"name", channel.name},
                                {"description", channel.description},
                                {"importance", static_cast<int>(channel.importance)},
                                {"visibility", static_cast<int>(channel.lockScreenVisibility)}});
}

int NotificationCenter::Send(const Notification& notification, const std::string& channelId) {
    // The counter goes up before use, so the first id is 1. It is never set back: after three
    // sends and CancelAll, the next id is 4, and an old id cannot cancel a new notification.
    scheduled[++lastId] = notification;
    Record("schedule", {{"id", lastId},
                        {"channel", channelId},
                        {"title", notification.title},
                        {"text", notification.text},
                        {"fire_time", notification.fireTime.ToIso()},
                        {"small_icon", notification.smallIcon},
                        {"large_icon", notification.largeIcon}});
    return lastId;
}

void NotificationCenter::Cancel(int id) {
    // An unknown id removes nothing, but the request is journalled all the same.
    scheduled.erase(id);
    Record("cancel", {{"id", id}});
}

void NotificationCenter::CancelAll() {
    scheduled.clear();
    Record("cancel_all");
}

}  // namespace Platform
