/*
 * Checks curve sampling, polynomial solving, random picking and grid vectors against values that
 * can be worked out by hand. The solver tests compare roots in sequence, so they fix the order of
 * the results as well as their values.
 */
#include "framework/math/bezier.h"
#include "framework/math/polynomial_roots.h"
#include "framework/math/stack_randomizer.h"
#include "framework/math/vector2i.h"
#include "support/engine_test.h"

using namespace Modules::General;

class FrameworkMathTest : public EngineTest {
protected:
    static auto Roots(std::vector<float> roots) { return testing::Pointwise(testing::FloatNear(1e-3f), roots); }
};

TEST_F(FrameworkMathTest, SamplesCurvesAfterTheirStart) {
    const Vector3 start(0), end(2, 0, 0), pivot(1, -1, 0);
    // The start point is left out: two samples fall at t = 0.5 and t = 1.
    EXPECT_THAT(Bezier::GetLinearCurve(start, end, 2), testing::ElementsAre(Vector3(1, 0, 0), end));
    const auto throughPivot = Bezier::GetQuadraticCurve(start, end, pivot, 4);
    // A height of 1 stands for a pivot 1 below the midpoint (1, 0, 0).
    EXPECT_EQ(Bezier::GetQuadraticCurve(start, end, 1.0f, 4), throughPivot);
    EXPECT_EQ(Bezier::GetCubicCurve(start, end, pivot, pivot, 4), throughPivot);
    EXPECT_EQ(Bezier::GetCubicPoint(start, end, {0, 4, 0}, {2, 4, 0}, 0.5f), Vector3(1, 3, 0));
}

TEST_F(FrameworkMathTest, CubicsKeepDoubleRootsOfEitherSign) {
    // This is 2(x - 1)(x - 2)(x - 3).
    EXPECT_THAT(CubicFunction::Solutions(2, -12, 22, -12), Roots({1, 3, 2}));
    // The two complex roots of x^3 = 1 are left out.
    EXPECT_THAT(CubicFunction::Solutions(1, 0, 0, -1), Roots({1}));
    // This is (x - 2)(x + 1)^2, and the double root is listed once.
    EXPECT_THAT(CubicFunction::Solutions(1, 0, -3, -2), Roots({2, -1}));
    EXPECT_THAT(CubicFunction::Solutions(1, 0, -3, 2), Roots({-2, 1}));
    EXPECT_THAT(CubicFunction::Solutions(1, -5, 8, -4), Roots({1, 2}));
}

TEST_F(FrameworkMathTest, QuarticsMayBeSymmetricAboutAnyPoint) {
    EXPECT_THAT(QuadraticFunction::Solutions(0, 0, -5, 0, 4), Roots({2, -2, 1, -1}));
    // The leading 1 of the quartic is not passed; the last four arguments are the lower
    // coefficients: x^4 + x^3 - 7x^2 - x + 6.
    EXPECT_THAT(QuadraticFunction::Solutions(0, 1, -7, -1, 6), Roots({1, -1, 2, -3}));
    EXPECT_THAT(QuadraticFunction::Solutions(0, -10, 35, -50, 24), Roots({4, 1, 3, 2}));
    // x^4 + 1 has no real root, which shows as NaN here, whereas the cubic solver omits such
    // roots.
    EXPECT_THAT(QuadraticFunction::Solutions(0, 0, 0, 0, 1), testing::Each(testing::IsNan()));
}

TEST_F(FrameworkMathTest, RandomizerAvoidsRecentPicks) {
    StackRandomizer randomizer(10, 3, 5);
    const std::vector picks{randomizer.GetRandomIndex(), randomizer.GetRandomIndex(), randomizer.GetRandomIndex()};
    EXPECT_THAT(picks, testing::UnorderedElementsAre(10, 11, 12));
    // With all three indexes used, the least recent one comes round again.
    EXPECT_EQ(randomizer.GetRandomIndex(), picks[0]);
    EXPECT_THROW(StackRandomizer(0, 1).GetRandomIndex(), OutOfRangeError);
}

TEST_F(FrameworkMathTest, GridPositionsConvertToTextAndBack) {
    EXPECT_EQ(Vector2i(3, -4).ToString(), "3  -4");
    EXPECT_EQ(Vector2i("3  -4"), Vector2i(3, -4));
    // The unreadable part counts as 0, giving (0, 1), but a wrong number of parts gives zero.
    EXPECT_EQ(Vector2i("x 1"), Vector2i::up);
    EXPECT_EQ(Vector2i("1 2 3"), Vector2i::zero);
}
