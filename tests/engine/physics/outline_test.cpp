/*
 * Checks how an Outline cleans up its loops, splits the filled area into triangles and tells
 * whether a point is inside. Areas serve as the measure: a signed area is positive for an
 * anticlockwise loop, and nested loops alternate between filled and hollow. TriangulatedArea
 * checks the triangles one by one and returns their sum, which the tests compare with an area
 * worked out by hand.
 */
#include "engine/physics/2d/outline.h"

#include "support/engine_test.h"

namespace {

// Anticlockwise from the lower left corner, with sides of twice half.
Loop Square(Vector2 centre, float half) {
    return {centre + Vector2(-half, -half), centre + Vector2(half, -half), centre + Vector2(half, half),
            centre + Vector2(-half, half)};
}

/// Fails on a triangle that is wound wrongly or lies outside the filled area.
float TriangulatedArea(const std::vector<Loop>& paths) {
    const Outline outline(paths);
    const Triangulation mesh = outline.Triangulate();
    float area = 0;
    for (size_t i = 0; i < mesh.triangles.size(); i += 3) {
        const Loop corners{mesh.vertices[mesh.triangles[i]], mesh.vertices[mesh.triangles[i + 1]],
                           mesh.vertices[mesh.triangles[i + 2]]};
        EXPECT_GT(SignedArea(corners), 0);
        // The centroid shows up a triangle that covers a hole; gaps and overlaps show up in the
        // sum.
        EXPECT_TRUE(outline.Contains((corners[0] + corners[1] + corners[2]) / 3.0f));
        area += SignedArea(corners);
    }
    return area;
}

TEST(OutlineTest, TrianglesCoverExactlyTheFilledArea) {
    const Loop clockwiseL{{0, 0}, {0, 2}, {1, 2}, {1, 1}, {2, 1}, {2, 0}};
    EXPECT_FLOAT_EQ(TriangulatedArea({clockwiseL}), 3);
    // Given out of nesting order: the outer square is the second, its hole the third.
    const std::vector<Loop> islandInHole{Square({}, 1), Square({}, 5), Square({}, 3)};
    EXPECT_FLOAT_EQ(TriangulatedArea(islandInHole), 100 - 36 + 4);

    std::vector<Loop> sieve{Square({}, 6)};
    // The centres lie at -3, 0 and 3 on both axes, so holes of side 2 stay clear of one another
    // and of the rim.
    for (int i = 0; i < 9; ++i) sieve.push_back(Square(Vector2(i % 3 - 1, i / 3 - 1) * 3.0f, 1));
    EXPECT_FLOAT_EQ(TriangulatedArea(sieve), 144 - 9 * 4);
}

TEST(OutlineTest, WeldsAndOrientsLoops) {
    // Clockwise, with a doubled point, a spike to (0, 9) and an end that nearly meets the start.
    // Four corners must remain, since (0, 5) lies on a straight edge once the spike is gone.
    const Loop untidy{{-5, -5}, {-5, -5}, {-5, 5}, {0, 5}, {0, 9}, {0, 5}, {5, 5}, {5, -5}, {-5, -5.001f}};
    const Outline outline(std::vector<Loop>{Square({}, 1), untidy, Loop{{0, 0}, {1, 1}, {2, 2}}, Loop{}});
    ASSERT_EQ(outline.Loops().size(), 2u);
    // The inner square went in anticlockwise and comes out negative, as a hole.
    EXPECT_FLOAT_EQ(SignedArea(outline.Loops()[0]), -4);
    EXPECT_NEAR(SignedArea(outline.Loops()[1]), 100, 0.02f);
    EXPECT_EQ(outline.Loops()[1].size(), 4u);
}

// A dug field has hundreds of edges; points at the very heights of its corners must still be told right.
TEST(OutlineTest, ContainsAlongAManyEdgedRimWithAHole) {
    Loop rim;
    for (int i = 0; i < 300; ++i) {
        const float angle = float(i) * 2 * Mathf::pi / 300;
        rim.emplace_back(5 * std::cos(angle), 5 * std::sin(angle));
    }
    const Outline outline(std::vector<Loop>{rim, Square({1, 0.5f}, 1)});
    for (const Vector2& corner : rim) {
        if (std::abs(corner.y) > 4.99f) continue;  // the top and the bottom are on the rim
        // Shrinks x alone, which keeps the point at exactly the height of a corner.
        const Vector2 inner(corner.x * 0.98f, corner.y);
        const bool isInHole = std::abs(inner.x - 1) < 1 && std::abs(inner.y - 0.5f) < 1;
        EXPECT_EQ(outline.Contains(inner), !isInHole) << inner.x << ", " << inner.y;
        EXPECT_FALSE(outline.Contains({corner.x * 1.02f, corner.y})) << corner.x << ", " << corner.y;
    }
    EXPECT_TRUE(outline.Contains({1, -0.6f}));
    EXPECT_FALSE(outline.Contains({1, -0.4f}));
    EXPECT_FALSE(outline.Contains({0, 5.01f}));
    EXPECT_FALSE(outline.Contains({0, -5.01f}));
    EXPECT_FALSE(Outline().Contains({}));
}

}  // namespace
