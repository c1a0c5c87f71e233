/*
 * Checks a field of sand from its grid of densities to the collider built from it, including
 * holes, rocks and drops in a dug channel. SpawnSand makes a field centred on (1, 2), which is
 * then cut directly, dug through the shared input service as a hose would, or dug through a camera
 * as a finger would. Results are read as node values in the density map, where 0.7 parts sand from
 * none, and as physics overlaps at world points. The rounding of an obstacle's corners is tested
 * without a field.
 */
#include "engine/physics/2d/physics_2d.h"
#include "engine/render/camera.h"
#include "game_services/services_hub.h"
#include "level_world/input_camera/input_service.h"
#include "level_world/sand_liquid/level_sand_handler.h"
#include "level_world/sand_liquid/level_sand_obstacle.h"
#include "sand_test.h"

namespace Drennick {
namespace {

/// A field of sand of 15 by 10 units, at rest or dug by a dragged hose's end.
class SandDiggingTest : public SandTest {
protected:
    // The text passes through fmt::format, so its own braces are doubled. `extra` lands after the
    // last child, and must therefore start with a comma and hold further children.
    Ref<LevelSandHandler> SpawnSand(const std::string& extra = "") {
        const Ref<SceneObject> sand = Spawn(fmt::format(R"({{
            "layer": "Sand", "position": [1, 2, 0],
            "MeshRenderer": {{}}, "PolygonCollider2D": {{}},
            "LevelSandHandler": {{"walls": "Walls:MeshRenderer", "width": 15, "height": 10, "cellSize": 0.8}},
            "children": {{"Walls": {{"MeshRenderer": {{}}}}, "Box": {{"layer": "LateGeometry", "BoxCollider2D": {{}}}}
                          {}}}}})",
                                                        extra));
        return sand->GetComponent<LevelSandHandler>();
    }

    /// Digs as a dragged hose does, without a camera.
    static void DigWithHose(const Ref<LevelSandHandler>& sand, Vector2 point) {
        const auto input = Kestro::Services::ServicesHub::Instance()->Input();
        // While this is set, the dig lands at the hose's position and the pointer passed below
        // does not matter. It is cleared again because the input service is shared, and a later
        // dig by finger would otherwise follow the hose.
        input->SetIsDraggingHose(true);
        input->SetCurrentHosePosition({point, -6});
        sand->DigUnderPointer({0, 0});
        input->SetIsDraggingHose(false);
    }

    // Counts strictly below `value`. At 0.7 that takes in the untouched rim, whose nodes hold 0.5.
    static int CountBelow(const DensityMap& map, float value) {
        int count = 0;
        for (int x = 0; x < map.Columns(); ++x) {
            for (int y = 0; y < map.Rows(); ++y) count += map.At(x, y) < value;
        }
        return count;
    }
};

TEST_F(SandDiggingTest, AFieldIsRoundedUpToWholeCellsWithAThinRim) {
    const Ref<LevelSandHandler> sand = SpawnSand();
    // 15 / 0.8 = 18.75 becomes 19 columns and 10 / 0.8 = 12.5 becomes 13 rows, so the field grows
    // to 19 x 0.8 = 15.2 by 13 x 0.8 = 10.4.
    EXPECT_EQ(sand->Map().Columns(), 19);
    EXPECT_EQ(sand->Map().Rows(), 13);
    EXPECT_NEAR(sand->Size().x, 15.2f, 1e-4f);
    EXPECT_NEAR(sand->Size().y, 10.4f, 1e-4f);
    EXPECT_EQ(sand->Map().At(0, 5), 0.5f);
    EXPECT_EQ(sand->Map().At(9, 12), 0.5f);
    EXPECT_EQ(sand->Map().At(9, 6), 1.0f);
    EXPECT_TRUE(Approximately(sand->GetTransform()->Find("Box")->GetComponent<BoxCollider2D>()->Size(), sand->Size()));
}

TEST_F(SandDiggingTest, ADigEmptiesItsDiscAndThinsTheEdgeOnce) {
    const Ref<LevelSandHandler> sand = SpawnSand();
    int cuts = 0;
    sand->OnCutOccured.Add(this, [&] { ++cuts; });
    // Node [9, 6] is the middle one, at the field's centre.
    const Vector2 centre = Vector2(sand->GetTransform()->Position()) + sand->Map().NodePosition(9, 6, 0.8f);

    sand->CutInMap(centre, 2);
    EXPECT_EQ(cuts, 1);
    const DensityMap& map = sand->Map();
    for (int x = 0; x < map.Columns(); ++x) {
        for (int y = 0; y < map.Rows(); ++y) {
            // Distances run from the middle node. One two cells to the side is 1.6 away and must
            // be emptied; one three cells away is 2.4 away and may be thinned, but must still
            // count as sand. From 3 on nothing may fall below the rim's 0.5.
            const float distance = glm::length(map.NodePosition(x, y, 0.8f) - map.NodePosition(9, 6, 0.8f));
            const float value = map.At(x, y);
            if (distance < 2.1f) {
                EXPECT_LT(value, 0.7f) << x << "," << y;
            } else if (distance < 3 && value != 0.5f) {
                EXPECT_GT(value, 0.7f) << x << "," << y;
            } else if (distance >= 3) {
                EXPECT_GE(value, 0.5f);
            }
        }
    }

    // A copy by value, which the second cut cannot change. Repeating the cut must neither raise
    // OnCutOccured again nor take another node below 0.7.
    const DensityMap before = map;
    sand->CutInMap(centre, 2);
    EXPECT_EQ(cuts, 1);
    EXPECT_EQ(CountBelow(before, 0.7f), CountBelow(map, 0.7f));
}

TEST_F(SandDiggingTest, DiggingLowersTheSandAndRebuildsItsMeshAndCollider) {
    const Ref<LevelSandHandler> sand = SpawnSand();
    const auto collider = sand->GetComponent<PolygonCollider2D>();
    const auto mesh = sand->GetComponent<MeshRenderer>()->GetMesh();
    ASSERT_EQ(collider->PathCount(), 1);
    const Vector2 middle(1, 2);
    EXPECT_FALSE(Physics2D::OverlapPoint(middle, LayerMask::Named("Sand")).empty());

    DigWithHose(sand, middle);
    // The rim has 2 x 19 + 2 x 13 - 4 = 60 nodes. The dig is centred on node [9, 6] and takes in
    // the 21 nodes within 2 units of it, so the count of 81 just passes 80.
    EXPECT_GT(CountBelow(sand->Map(), 0.7f), 60 + 20) << "the rim, and the dug disc";
    EXPECT_NE(sand->GetComponent<MeshRenderer>()->GetMesh(), mesh);
    EXPECT_EQ(collider->PathCount(), 2) << "an outer loop and the hole";
    EXPECT_TRUE(Physics2D::OverlapPoint(middle, LayerMask::Named("Sand")).empty());
}

TEST_F(SandDiggingTest, DiggingWaitsWhileItIsSwitchedOff) {
    const Ref<LevelSandHandler> sand = SpawnSand();
    // The rim already counts as below 0.7, so the count to compare with is not zero.
    const int rim = CountBelow(sand->Map(), 0.7f);
    sand->SetCanDig(false);
    DigWithHose(sand, {1, 2});
    EXPECT_EQ(CountBelow(sand->Map(), 0.7f), rim);
}

TEST_F(SandDiggingTest, HolesAreDugWhenTheFieldIsMade) {
    const Ref<LevelSandHandler> sand =
        SpawnSand(R"(, "Hole": {"position": [2, 0, 0], "LevelSandHole": {"radius": 1}})");
    // The hole's position is relative to the field: (1, 2) + (2, 0) = (3, 2). No dig is asked for
    // here, so the opening comes from making the field. The second point, on the other side of the
    // centre, must stay solid.
    EXPECT_TRUE(Physics2D::OverlapPoint({3, 2}, LayerMask::Named("Sand")).empty());
    EXPECT_FALSE(Physics2D::OverlapPoint({-2, 2}, LayerMask::Named("Sand")).empty());
}

TEST_F(SandDiggingTest, DropsStayInsideADugChannel) {
    const Ref<LevelSandHandler> sand = SpawnSand();
    // A channel from the top edge down to the middle, 4.2 units wide: a hose digs with the radius of a finger.
    for (float y = 8; y >= 2; y -= 0.5f) DigWithHose(sand, {1, y});
    const Ref<SceneObject> drop =
        Spawn(R"({"layer": "Water", "Rigidbody2D": {}, "CircleCollider2D": {"radius": 0.15}})");
    std::vector<Ref<Transform>> drops;
    for (int i = 0; i < 30; ++i) {
        // The drops start in a narrow column, x from 0.4 to 0.48, stacked upwards from 7.5. The
        // field's top is at 2 + 5.2 = 7.2, so they all begin above the sand and fall into the
        // channel.
        drops.push_back(
            Instantiate(drop, Vector3(0.4f + 0.02f * float(i % 5), 7.5f + 0.35f * float(i), 0), {})->GetTransform());
    }
    // Digging on while the drops fall, as the player does.
    for (int frame = 0; frame < 180; ++frame) {
        if (frame % 10 == 0) DigWithHose(sand, {1, 3});
        RunFrames();
    }
    for (const Ref<Transform>& each : drops) {
        const Vector3 at = each->Position();
        // The channel is centred on x = 1 and its lowest dig is at y = 2, each reaching 2.1 units.
        // A drop pushed through a wall or the floor would end outside these limits.
        EXPECT_NEAR(at.x, 1, 2.1f);
        EXPECT_GT(at.y, 2 - 2.1f);
    }
}

TEST_F(SandDiggingTest, AFingerDigsRoundRocksAndNearTheFieldButNotOverARock) {
    const Ref<Camera> camera =
        Spawn(R"({"tag": "MainCamera", "position": [0, 0, -100], "Camera": {}})")->GetComponent<Camera>();
    const Ref<LevelSandHandler> sand = SpawnSand();
    Spawn(R"({"include": "Templates/Puzzle/Sand/Rock", "position": [5, 2, 0]})");
    const auto total = [&] {
        float sum = 0;
        for (int x = 0; x < sand->Map().Columns(); ++x) {
            for (int y = 0; y < sand->Map().Rows(); ++y) sum += sand->Map().At(x, y);
        }
        return sum;
    };
    // Tells whether a touch removed sand, by the fall in the summed density. DigUnderPointer takes
    // a screen point, hence the camera. Sand stays dug between calls, so each new point needs
    // fresh sand in reach.
    const auto touch = [&](Vector2 world) {
        const float before = total();
        sand->DigUnderPointer(Vector2(camera->WorldToScreenPoint({world, 0})));
        return total() < before;
    };

    EXPECT_FALSE(touch({5, 2})) << "the rock is under the finger";
    EXPECT_TRUE(touch({-2, 2}));
    // The field spans x from -6.6 to 8.6; a finger digs up to half its radius of 2 beyond that.
    EXPECT_TRUE(touch({-7.5f, -1}));
    // -7.5 is 0.9 beyond the edge at -6.6, within the limit of 1, while -7.7 is 1.1 beyond it. A
    // disc of radius 2 there would still reach sand, so it is the limit that refuses the dig.
    EXPECT_FALSE(touch({-7.7f, 4}));

    // Eighteen digs in a ring of radius 3, each reaching 2 units, come within 1 unit of the rock's
    // centre. The point (5, 5) checked below lies about half a unit from the digs at 80 and 100
    // degrees.
    for (float angle = 0; angle < 360; angle += 20) {
        const Vector2 round =
            Vector2(5, 2) + 3.0f * Vector2(std::cos(glm::radians(angle)), std::sin(glm::radians(angle)));
        DigWithHose(sand, round);
    }
    EXPECT_FALSE(Physics2D::OverlapPoint({5, 2}, LayerMask::Named("Sand")).empty()) << "the rock stays solid";
    EXPECT_TRUE(Physics2D::OverlapPoint({5, 5}, LayerMask::Named("Sand")).empty()) << "the sand round it is gone";
}

TEST_F(SandDiggingTest, RoundedCornersKeepTheirPointWhereThereIsNoCorner) {
    const Ref<SceneObject> rock =
        Spawn(R"({"LevelSandObstacle": {"roundCornerRadius": 0.5, "roundCornerSegments": 4}})");
    const auto obstacle = rock->GetComponent<LevelSandObstacle>();

    // The corner is the middle argument, (2, 0). A radius of 0.5 puts the arc's centre at (1.5,
    // 0.5), and four segments need five points, from (1.5, 0) to (2, 0.5).
    const std::vector<Vector2> square = obstacle->RoundCorner({0, 0}, {2, 0}, {2, 2});
    ASSERT_EQ(square.size(), 5u);
    for (const Vector2& point : square) EXPECT_NEAR(glm::distance(point, Vector2(1.5f, 0.5f)), 0.5f, 1e-4f);

    // Two straight runs in opposite directions, and a neighbour that coincides with the corner,
    // which leaves a side of no length. In all three the corner itself must come back as the
    // single point.
    const std::pair<Vector2, Vector2> straight[] = {{{0, 0}, {4, 0}}, {{4, 0}, {0, 0}}, {{2, 0}, {3, 0}}};
    for (const auto& [before, after] : straight) {
        const std::vector<Vector2> points = obstacle->RoundCorner(before, {2, 0}, after);
        ASSERT_EQ(points.size(), 1u);
        EXPECT_EQ(points.front(), Vector2(2, 0));
    }
}

}  // namespace
}  // namespace Drennick
