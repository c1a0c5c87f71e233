#include "playtest/frame_times.h"

#include <gtest/gtest.h>
#include <malloc.h>

namespace Playtest {
namespace {

double Figure(const Engine::DataValue& figures, const std::string& key) {
    return figures.AsMap().Find(key)->AsDouble();
}

TEST(FrameTimes, GivesTheSortedTimesPercentilesAndMaximum) {
    FrameTimes times;
    for (int frame = 1000; frame >= 1; --frame) times.Add(frame * 0.01);  // 0.01 to 10 ms, in reverse.
    const Engine::DataValue figures = times.Take();
    EXPECT_NEAR(Figure(figures, "p50"), 5.0, 5.0 * 0.002);
    EXPECT_NEAR(Figure(figures, "p99"), 9.9, 9.9 * 0.002);
    EXPECT_EQ(Figure(figures, "max"), 10.0);

    // Taking starts afresh; with no time, all are 0.
    const Engine::DataValue empty = times.Take();
    for (const char* key : {"p50", "p99", "max"}) EXPECT_EQ(Figure(empty, key), 0) << key;
    times.Add(0);
    times.Add(250000);  // Beyond the last bucket.
    EXPECT_EQ(Figure(times.Take(), "max"), 250000);
}

// A long soak between two looks must not make the player itself grow.
TEST(FrameTimes, KeepsTheSameRoomHoweverManyFrames) {
    FrameTimes times;
    const auto heldBytes = [] { return mallinfo2().uordblks + mallinfo2().hblkhd; };  // Small blocks and large.
    const std::size_t before = heldBytes();
    for (int frame = 0; frame < 1'000'000; ++frame) times.Add(0.2 + (frame % 100) * 0.01);
    EXPECT_LT(heldBytes() - before, std::size_t{1} << 16);
    EXPECT_NEAR(Figure(times.Take(), "p50"), 0.69, 0.69 * 0.002);
}

}  // namespace
}  // namespace Playtest
