/*
 * Leaves and re-enters the app at chosen times and compares the fire times that the phone's
 * notification centre then holds. The controller test covers the two standing reminders, and the
 * manager test registers its own and looks at which are moved or refused. Registered reminders are
 * checked on the phone once the app has gone to the background.
 */
#include "app/register_types.h"
#include "framework/native/zo_application_state_register.h"
#include "game_services/notifications/notification_manager.h"
#include "game_services/notifications/notifications_controller.h"
#include "platform/notification_center.h"
#include "support/engine_test.h"

namespace Kestro::Services {
namespace {

using General::NotificationData;
using General::ZoApplicationStateRegister;

class NotificationsTest : public EngineTest {
protected:
    NotificationsTest() { App::RegisterAllTypes(Types()); }

    static void LeaveAt(DateTime localTime) {
        // The clock is set first, since the reminders are reckoned from the moment of leaving.
        Slot<WallClock>().Set(localTime);
        ZoApplicationStateRegister::ApplicationChangedState(false);
    }

    /// What the phone holds, by fire time.
    static std::vector<DateTime> Scheduled() {
        std::vector<DateTime> times;
        for (const auto& [id, notification] : Platform::NotificationCenter::Get().Scheduled())
            times.push_back(notification.fireTime);
        // The centre lists notifications with their ids, so they are sorted by time to make the
        // comparison independent of that order.
        std::ranges::sort(times);
        return times;
    }

    static bool Register(const std::string& id, DateTime fireDate, int showCount = 1) {
        return NotificationManager::Instance()->RegisterLocalNotification(
            NotificationData(id, "text", fireDate, showCount));
    }

    NotificationsController controller;
};

TEST_F(NotificationsTest, TwoRemindersAreLeftInTheDaytimeAndTakenBackOnReturn) {
    controller.Initialize();
    struct Case {
        DateTime leaving;
        std::vector<DateTime> reminders;
    };
    // Reminders come one and two days later, between 10:00 and 21:59. An early one moves to 10
    // o'clock and keeps its minutes, 8:15 becoming 10:15. At 22:00 it is too late: the one for the
    // 11th moves to the morning of the 12th.
    const Case cases[] = {
        {{2026, 3, 10, 15, 0, 0}, {{2026, 3, 11, 15, 0, 0}, {2026, 3, 12, 15, 0, 0}}},
        {{2026, 3, 10, 8, 15, 0}, {{2026, 3, 11, 10, 15, 0}, {2026, 3, 12, 10, 15, 0}}},
        {{2026, 3, 10, 21, 59, 0}, {{2026, 3, 11, 21, 59, 0}, {2026, 3, 12, 21, 59, 0}}},
        {{2026, 3, 10, 22, 0, 0}, {{2026, 3, 12, 10, 0, 0}, {2026, 3, 13, 10, 0, 0}}},
    };
    for (const Case& c : cases) {
        LeaveAt(c.leaving);
        EXPECT_EQ(Scheduled(), c.reminders) << c.leaving.ToIso();
        ZoApplicationStateRegister::ApplicationChangedState(true);
        EXPECT_TRUE(Scheduled().empty()) << c.leaving.ToIso();
    }
}

TEST_F(NotificationsTest, ARemindersTimeKeepsAnHourFromTheOthersWithinAYear) {
    // The controller is not initialised here, so its two reminders do not mix with these.
    NotificationManager::Instance()->Initialize();
    Slot<WallClock>().Set({2026, 3, 10, 23, 30, 0});

    EXPECT_TRUE(Register("taken", {2026, 3, 12, 10, 30, 0}));
    // 23:30 is too late and would become 10:30 the next morning, which is taken, so it ends up at
    // 11:30.
    EXPECT_TRUE(Register("moved", {2026, 3, 11, 23, 30, 0}));
    EXPECT_FALSE(Register("moved", {2026, 3, 20, 12, 0, 0})) << "the same id twice";
    EXPECT_TRUE(Register("an hour on", {2026, 3, 12, 12, 30, 0}));
    // 13:29 is 59 minutes after 12:30, whereas exactly an hour, as above, is enough.
    EXPECT_FALSE(Register("too close", {2026, 3, 12, 13, 29, 0}));
    EXPECT_FALSE(Register("a year on", {2027, 3, 10, 23, 30, 0}));
    EXPECT_FALSE(Register("past", {2026, 3, 10, 12, 0, 0}));
    EXPECT_TRUE(Register("week", {2026, 3, 12, 12, 30, 0}, 7)) << "only its first day collides";

    ZoApplicationStateRegister::ApplicationChangedState(false);
    std::vector<DateTime> expected{{2026, 3, 12, 10, 30, 0}, {2026, 3, 12, 11, 30, 0}, {2026, 3, 12, 12, 30, 0}};
    // The seven days of "week" run from the 12th to the 18th; without the colliding 12th six
    // remain.
    for (int day = 13; day <= 18; ++day) expected.push_back({2026, 3, day, 12, 30, 0});
    std::ranges::sort(expected);
    EXPECT_EQ(Scheduled(), expected);
}

}  // namespace
}  // namespace Kestro::Services
