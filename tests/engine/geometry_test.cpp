/*
 * Checks SlerpUnclamped on pairs of vectors, including those with no direction or no single plane
 * to turn in.
 */
#include <gtest/gtest.h>

#include "engine/engine.h"

namespace {

struct SlerpCase {
    Vector3 from, to;
    float t;
    Vector3 expected;
};

TEST(GeometryTest, SlerpTurnsTheDirectionAndBlendsTheLength) {
    const float half = std::sqrt(0.5f);
    // At 0.5 between lengths 1 and 3 the result has length 2 at 45 degrees, so both components are
    // 2 times 0.7071.
    const SlerpCase cases[] = {
        {{1, 0, 0}, {0, 3, 0}, 0, {1, 0, 0}},
        {{1, 0, 0}, {0, 3, 0}, 1, {0, 3, 0}},
        {{1, 0, 0}, {0, 3, 0}, 0.5f, {2 * half, 2 * half, 0}},
        {{1, 0, 0}, {0, 1, 0}, 2, {-1, 0, 0}},        // not clamped: goes on turning
        {{0, 0, 0}, {0, 2, 0}, 0.25f, {0, 0.5f, 0}},  // no direction to turn: a straight blend
        {{2, 0, 0}, {4, 0, 0}, 0.5f, {3, 0, 0}},
    };
    for (const SlerpCase& c : cases) {
        const Vector3 got = SlerpUnclamped(c.from, c.to, c.t);
        EXPECT_NEAR(got.x, c.expected.x, 1e-5f) << "t=" << c.t;
        EXPECT_NEAR(got.y, c.expected.y, 1e-5f) << "t=" << c.t;
        EXPECT_NEAR(got.z, c.expected.z, 1e-5f) << "t=" << c.t;
    }
}

TEST(GeometryTest, OppositeVectorsTurnInTheViewPlane) {
    const Vector3 got = SlerpUnclamped({1, 0, 0}, {-1, 0, 0}, 0.5f);
    // Either way round is a valid half turn, so the sign of y is left open.
    EXPECT_NEAR(std::abs(got.y), 1, 1e-5f);
    EXPECT_NEAR(got.x, 0, 1e-5f);
    EXPECT_NEAR(got.z, 0, 1e-5f);
}

}  // namespace
