#include "platform/launch_clock.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

namespace Platform {
namespace {

// A field read from the wrong place of the process's stat line would give nonsense: zero, or a size in bytes.
TEST(LaunchClock, CountsFromThisProcessStart) {
    const double before = MillisecondsSinceLaunch();
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    const double after = MillisecondsSinceLaunch();

    EXPECT_GE(before, 0);
    EXPECT_LT(before, 10 * 60 * 1000);
    EXPECT_GE(after - before, 80);
    EXPECT_LT(after - before, 5000);
}

}  // namespace
}  // namespace Platform
