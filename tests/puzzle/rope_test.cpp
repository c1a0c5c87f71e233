/*
 * Tests the hose from its geometry up to its motion. TubeMesh and Bezier are checked on their own
 * against numbers worked out by hand; then a spawned ElasticRopeController is run for many frames
 * and its spline points, material, colliders and depth are read back. The motion tests take a copy
 * of the spline, run on and compare the two with LargestMove, both to bound the movement of a
 * frame and to show that the rope has come to rest. The last test steps a FollowingNode directly,
 * without a rope.
 */
#include "app/register_types.h"
#include "engine/physics/2d/collider_2d.h"
#include "engine/render/mesh_renderer.h"
#include "puzzle/hoses/rope/bezier.h"
#include "puzzle/hoses/rope/elastic_rope_controller.h"
#include "puzzle/hoses/rope/following_node.h"
#include "puzzle/hoses/rope/tube_mesh.h"
#include "puzzle/pipes/base_connector.h"
#include "support/engine_test.h"

namespace Drennick::Pipes {
namespace {

using Line = ElasticRopeController::Line;

/// A rope from a fixed end at (-4, 4) whose handle points down, to a free end whose handle points down too.
class RopeTest : public EngineTest {
protected:
    RopeTest() { App::RegisterAllTypes(Types()); }

    // The bare placeholders are filled in order: first extra, which must begin with a comma, then
    // the coordinates of the free end. The call also sets root and end_, which the tests use
    // afterwards to drag the end and to find colliders, so a second call would replace both.
    Ref<ElasticRopeController> SpawnRope(Vector3 end = {4, 4, 0}, const std::string& extra = "") {
        root = Spawn(fmt::format(R"({{"children": {{"Tube": {{
            "ElasticRopeController": {{"FirstPoint": "Tube/Start", "FirstDirection": "Tube/Start/Handle",
                "LastPoint": "Tube/End", "LastDirection": "Tube/End/Handle"{}}},
            "children": {{
                "Start": {{"position": [-4, 4, 0], "children": {{"Handle": {{"position": [0, -2, 0]}}}}}},
                "End": {{"position": [{}, {}, {}], "children": {{"Handle": {{"position": [0, -0.3, 0]}},
                    "Skin": {{"MeshRenderer": {{"mesh": {{"box": 1}}}}}}}}}}
            }}}}}}}})",
                                 extra, end.x, end.y, end.z));
        end_ = root->GetTransform()->Find("Tube/End");
        return root->GetComponentInChildren<ElasticRopeController>();
    }

    /// The largest distance that a point of the curve moves in one frame.
    static float LargestMove(const Line& before, const Line& after) {
        float largest = 0;
        // Both lines must have the same number of points, because the size of the first one bounds
        // the index into the second.
        for (std::size_t i = 0; i < before.size(); ++i) largest = std::max(largest, glm::distance(before[i], after[i]));
        return largest;
    }

    Ref<SceneObject> root;
    Ref<Transform> end_;
};

TEST_F(RopeTest, TheTubeMeshHasTwoRingsASectionAlternatingInWidth) {
    const std::shared_ptr<Mesh> mesh = TubeMesh::CreateMesh(150, 0.7f, 0.5f);
    constexpr int ring = TubeMesh::RingVertices;
    // 150 sections and one more pair of rings beyond them make 2 * 151 = 302 rings.
    ASSERT_EQ(mesh->Vertices().size(), 302u * ring);
    EXPECT_EQ(mesh->Triangles().size(), 300u * TubeMesh::IndicesPerRing);
    // The tube runs along x, so a radius is measured in the y-z plane. One vertex, the fourth of
    // the ring, stands for the whole ring.
    const auto radiusOfRing = [&](int index) {
        return glm::length(Vector2(mesh->Vertices()[index * ring + 3].y, mesh->Vertices()[index * ring + 3].z));
    };
    EXPECT_FLOAT_EQ(radiusOfRing(0), 0.7f);
    EXPECT_FLOAT_EQ(radiusOfRing(1), 0.7f);
    EXPECT_FLOAT_EQ(radiusOfRing(2), 0.5f);
    // The last ring lies 0.33 of a section past the end, at 1 + 0.33 / 150, or about 1.0022.
    EXPECT_NEAR(mesh->Vertices().back().x, 1 + 0.33f / 150, 1e-6f);
    for (std::size_t i = 0; i < mesh->Vertices().size(); ++i) {
        // The second texture coordinate repeats the position along the tube, so both have to be
        // changed together.
        ASSERT_EQ(mesh->Uvs()[i].y, mesh->Vertices()[i].x);
        // The radial part of each normal points at the axis.
        const Vector2 radial(mesh->Normals()[i].y, mesh->Normals()[i].z);
        ASSERT_LT(glm::dot(radial, Vector2(mesh->Vertices()[i].y, mesh->Vertices()[i].z)), 0);
    }
    // The lengthwise part of the normal is the same size on every ring read here and changes sign
    // in pairs, following the bends between wide and narrow sections.
    const std::vector<float> slopes{mesh->Normals()[0].x, mesh->Normals()[ring].x, mesh->Normals()[2 * ring].x,
                                    mesh->Normals()[3 * ring].x, mesh->Normals()[4 * ring].x};
    EXPECT_EQ(slopes, (std::vector<float>{0.25f, -0.25f, -0.25f, 0.25f, 0.25f}));
    // The rim as the camera sees it, at a quarter and three quarters of a turn, lies on the ring's widest points.
    float top = 0;
    float bottom = 0;
    // Taking the extremes over the ring's vertices fails if no vertex sits exactly at the top or
    // the bottom: the widest would then fall short of 0.7.
    for (int k = 0; k < ring; ++k) {
        top = std::max(top, mesh->Vertices()[k].y);
        bottom = std::min(bottom, mesh->Vertices()[k].y);
    }
    EXPECT_FLOAT_EQ(top, 0.7f);
    EXPECT_FLOAT_EQ(bottom, -0.7f);
}

TEST_F(RopeTest, TheTubesSilhouetteHasItsRingsAndRimsInAThirdOfItsTriangles) {
    const std::shared_ptr<Mesh> mesh = TubeMesh::CreateMesh(150, 0.7f, 0.5f);
    const std::shared_ptr<Mesh> silhouette = TubeMesh::CreateSilhouette(150, 0.7f, 0.5f);
    constexpr int ring = TubeMesh::RingVertices;
    constexpr int rim = 3;
    ASSERT_EQ(silhouette->Vertices().size(), 302u * rim);
    EXPECT_EQ(silhouette->Triangles().size(), 300u * TubeMesh::SilhouetteIndicesPerRing);
    // Both meshes have 300 bands, so the threefold saving comes from the number of indices in each
    // band.
    EXPECT_EQ(silhouette->Triangles().size() * 3, mesh->Triangles().size());
    for (int r = 0; r < 302; ++r) {
        // Its three points, from the bottom rim through the front to the top, are the tube's, normals and all.
        for (const auto& [own, tubes] : {std::pair{0, 4}, {1, 0}, {2, 2}}) {
            // The pairs map silhouette point 0 to tube vertex 4, point 1 to vertex 0 and point 2
            // to vertex 2 of the same ring. A new vertex order in the tube needs new pairs here.
            ASSERT_TRUE(Approximately(silhouette->Vertices()[r * rim + own], mesh->Vertices()[r * ring + tubes])) << r;
            ASSERT_TRUE(Approximately(silhouette->Normals()[r * rim + own], mesh->Normals()[r * ring + tubes])) << r;
        }
    }
}

TEST_F(RopeTest, AHoseDrawsOnlyThePartOfItsTubeThatItsCurveTakes) {
    // Rings lie at x = 0, 0.33, 1, 1.33, ... of a section; the band after the last bent ring closes the tube.
    const std::pair<float, int> cases[] = {{0, 1}, {0.1f / 150, 2}, {1.0f / 150, 3}, {1.2f / 150, 4}, {1, 300}};
    for (const auto& [share, bands] : cases) {
        // The expected count is the index of the first ring at or past the curve's end, plus one.
        // A curve of 1.2 sections reaches ring 3 at 1.33 and needs 4 bands; a full one would reach
        // ring 300 and need 301, but is held to the 300 that the mesh has.
        EXPECT_EQ(TubeMesh::IndicesCovering(150, share), bands * TubeMesh::IndicesPerRing) << share;
        // The silhouette must cover the same bands as the tube, or the two would end at different
        // places; only the indices for each band differ.
        EXPECT_EQ(TubeMesh::IndicesCovering(150, share, TubeMesh::SilhouetteIndicesPerRing),
                  bands * TubeMesh::SilhouetteIndicesPerRing)
            << share;
    }
}

TEST_F(RopeTest, TheCurveStartsAndEndsOnItsControlPointsAndTakesOnlyTheCountItWasMadeFor) {
    // The arguments are the number of control points and of samples. Five samples leave four
    // steps, so the line to (4, 8) advances by (1, 2) at each one.
    const Bezier line(2, 5);
    const std::vector<Vector4> samples = line.GetSpline({{0, 0, 0, 0}, {4, 8, 0, 0}});
    ASSERT_EQ(samples.size(), 5u);
    for (int i = 0; i < 5; ++i) EXPECT_TRUE(Approximately(samples[i], Vector4(i, 2 * i, 0, 0))) << i;

    const Bezier curve(8, 40);
    const std::vector<Vector4> nodes{{0, 0, 0, 0}, {1, 3, 0, 0}, {2, -1, 0, 0}, {3, 0, 0, 0},
                                     {4, 5, 0, 0}, {5, 1, 0, 0}, {6, 2, 0, 0},  {7, 7, 0, 0}};
    const std::vector<Vector4> smooth = curve.GetSpline(nodes);
    // Only the ends are compared, since a Bezier curve is drawn towards its inner control points
    // but need not pass through them.
    EXPECT_TRUE(Approximately(smooth.front(), nodes.front()));
    EXPECT_TRUE(Approximately(smooth.back(), nodes.back()));
    // Caught by hand because the message is checked as well as the type; FAIL stops the test if
    // nothing is thrown.
    try {
        curve.GetSpline({{0, 0, 0, 0}, {1, 1, 0, 0}});
        FAIL();
    } catch (const ArgumentError& error) {
        EXPECT_STREQ(error.what(), "Wrong points count!");
    }
}

TEST_F(RopeTest, AnEvenCopySpacesItsPointsAlongThePolyline) {
    // The first line is 4 long with two gaps, so its middle point moves from 1 to 2. The second is
    // 6 long with three gaps: points fall at 2, 4 and 6, and the one at 4 lies past the corner, at
    // (1, 3); the doubled last point adds no length. The third has no length at all and must come
    // back unchanged, not as the result of a division by zero.
    const std::pair<Line, Line> cases[] = {
        {{{0, 0, 0, 0}, {1, 0, 0, 0}, {4, 0, 0, 0}}, {{0, 0, 0, 0}, {2, 0, 0, 0}, {4, 0, 0, 0}}},
        {{{0, 0, 0, 0}, {0, 3, 0, 0}, {3, 3, 0, 0}, {3, 3, 0, 0}},
         {{0, 0, 0, 0}, {0, 2, 0, 0}, {1, 3, 0, 0}, {3, 3, 0, 0}}},
        {{{1, 1, 0, 0}, {1, 1, 0, 0}, {1, 1, 0, 0}}, {{1, 1, 0, 0}, {1, 1, 0, 0}, {1, 1, 0, 0}}},
    };
    for (const auto& [line, expected] : cases) {
        // Filled by Uniform as a second result; the expected points already fix the spacing, so it
        // is not checked.
        float step = 0;
        const Line even = ElasticRopeController::Uniform(line, step);
        ASSERT_EQ(even.size(), expected.size());
        for (std::size_t i = 0; i < even.size(); ++i) EXPECT_TRUE(Approximately(even[i], expected[i])) << i;
    }
    const Line blended = ElasticRopeController::LerpLines({{0, 0, 0, 0}}, {{4, 0, 0, 0}}, 3);
    // A weight above 1 is held at 1: without that, a weight of 3 would give x = 12.
    EXPECT_EQ(blended.front(), Vector4(4, 0, 0, 0));
}

TEST_F(RopeTest, AHangingRopeSettlesOnACurveBetweenItsEnds) {
    const Ref<ElasticRopeController> rope = SpawnRope();
    RunFor(3);
    // This has to be a copy, since it is compared with the spline after more frames have run.
    const Line settled = rope->SplinePoints();
    ASSERT_EQ(settled.size(), 40u);
    EXPECT_TRUE(Approximately(Vector3(settled.front()), Vector3(-4, 4, 0)));
    EXPECT_TRUE(Approximately(Vector3(settled.back()), Vector3(4, 4, 0)));
    // Both handles point down, so the hose sags below its ends, and is longer than the gap between them.
    const auto lowest = std::ranges::min(settled, {}, [](const Vector4& point) { return point.y; });
    EXPECT_LT(lowest.y, 3.f);
    EXPECT_GT(rope->SplineLength(), 8.f);
    EXPECT_LT(rope->SplineLength(), 12.f);
    RunFrames();
    EXPECT_LT(LargestMove(settled, rope->SplinePoints()), 1e-3f);

    const std::shared_ptr<Material> material = rope->GetMaterial();
    EXPECT_EQ(material->GetInt("_StepsCount"), 40);
    // The shader gets the length as a share of 50: a hose 10 long shows 0.2 of it.
    EXPECT_FLOAT_EQ(material->GetFloat("_VisiblePart"), rope->SplineLength() / 50);
    EXPECT_EQ(material->GetVectorArray("_Positions"), rope->SplinePoints());
    // Every hose draws with its own copy of the material.
    EXPECT_NE(material, Material::Require("Materials/Hose"));
}

TEST_F(RopeTest, APulledRopeFollowsSmoothlyWithinItsLengthAndComesToRest) {
    const Ref<ElasticRopeController> rope = SpawnRope({-2, 4, 0});
    RunFor(1);
    // Dragged out to 12 from the fixed end and round, as a finger does.
    for (int frame = 0; frame < 120; ++frame) {
        // The angle sweeps through three quarters of a half turn, nearly 135 degrees, and is
        // negated below so that the end swings down. At frame 0 the distance is 2, which is
        // exactly where the end was spawned, so the drag starts without a jump.
        const float angle = frame / 120.f * Mathf::pi * 0.75f;
        end_->SetPosition(Vector3(-4, 4, 0) +
                          Vector3(std::cos(-angle), std::sin(-angle), 0) * (2 + 10 * frame / 119.f));
        const Line before = rope->SplinePoints();
        RunFrames();
        const float gap = glm::distance(Vector3(-4, 4, 0), end_->Position());
        // No curve can be shorter than the straight gap between its ends; the small allowance is
        // for rounding.
        ASSERT_GE(rope->SplineLength(), gap - 1e-3f) << frame;
        // The bound grows with the gap: at a gap of 2 the rope may be 5.2 long, at 12 it may be
        // 21.2.
        ASSERT_LT(rope->SplineLength(), gap * 1.6f + 2) << frame;
        // The end itself moves by about 0.25 a frame at the most, so a limit of 1 allows some
        // swing but catches a snap.
        ASSERT_LT(LargestMove(before, rope->SplinePoints()), 1.f) << frame;
    }
    RunFor(2);
    const Line rested = rope->SplinePoints();
    RunFrames();
    EXPECT_LT(LargestMove(rested, rope->SplinePoints()), 1e-3f);
    EXPECT_TRUE(Approximately(Vector3(rested.back()), end_->Position()));
}

TEST_F(RopeTest, AtFullStretchTheMiddleWobblesAndSettlesAgainWhenLetGo) {
    const Ref<ElasticRopeController> rope = SpawnRope({8, 4, 0});
    RunFor(2);
    const Line rest = rope->SplinePoints();
    rope->SetTensionTweenState(true);
    float largest = 0;
    for (int frame = 0; frame < 60; ++frame) {
        RunFrames();
        // The greatest distance over all frames is kept, because a wobble passes through the rest
        // position and a single reading could find it there.
        largest = std::max(largest, LargestMove(rest, rope->SplinePoints()));
    }
    // A wobble, not a jump: a share of the span of 12 between the ends.
    EXPECT_GT(largest, 0.05f);
    EXPECT_LT(largest, 1.5f);
    // The wobble must fade out towards the ends, so the last point stays on the connector.
    EXPECT_TRUE(Approximately(Vector3(rope->SplinePoints().back()), Vector3(8, 4, 0)));
    rope->SetTensionTweenState(false);
    RunFor(2);
    // The comparison is with the line from before the tension, so the rope has to return to the
    // same curve and not merely stop moving.
    EXPECT_LT(LargestMove(rest, rope->SplinePoints()), 1e-3f);
}

TEST_F(RopeTest, TheCollidersOutlineTheCurve) {
    const Ref<ElasticRopeController> rope = SpawnRope();
    RunFor(1);
    const std::vector<Ref<EdgeCollider2D>> edges = root->GetComponentsInChildren<EdgeCollider2D>();
    ASSERT_EQ(edges.size(), 2u);
    const Line& curve = rope->SplinePoints();
    ASSERT_EQ(edges[0]->Points().size(), curve.size());
    // The first collider point is at the origin, not beside the curve, so the loop below starts at
    // 1.
    EXPECT_EQ(edges[0]->Points()[0], Vector2(0));
    for (std::size_t i = 1; i < curve.size(); ++i) {
        EXPECT_NEAR(glm::distance(edges[0]->Points()[i], Vector2(curve[i])), 0.6f, 1e-4f);
        // Each outline lies 0.6 from the curve. A distance of 1.2 between them is possible only if
        // they run on opposite sides of it.
        EXPECT_NEAR(glm::distance(edges[0]->Points()[i], edges[1]->Points()[i]), 1.2f, 1e-4f);
    }
}

TEST_F(RopeTest, TheHoseOrderSetsItsDepthAndShadowRange) {
    const Ref<ElasticRopeController> rope = SpawnRope();
    std::vector<float> placements;
    rope->SetFreeConnectorPlacement({this, [&](float depth) { placements.push_back(depth); }});
    // This callback would record -1. The check below that each placement equals the depth shows
    // that the first callback stays in force.
    rope->SetFreeConnectorPlacement({this, [&](float) { placements.push_back(-1); }});
    end_->GetObject()->AddComponent<BaseConnector>();
    const Ref<MeshRenderer> skin = end_->Find("Skin")->GetObject()->GetComponent<MeshRenderer>();
    // Both rows fit a depth of 2 * (index + 1) and a range of 30 + index, so neighbouring hoses
    // lie 2 apart.
    for (const auto& [index, depth, range] : {std::tuple{0, 2.f, 30.f}, {3, 8.f, 33.f}}) {
        rope->UpdateZPos(index);
        // Cleared after UpdateZPos, so what is checked comes from the frames that follow and not
        // from the call.
        placements.clear();
        RunFrames();
        EXPECT_EQ(rope->CurrentZPos(), depth);
        EXPECT_EQ(rope->GetMaterial()->GetFloat("_ShadowRangeZ"), range);
        EXPECT_EQ(skin->SharedMaterial()->GetFloat("_OutlineRange_Z"), range);
        for (const Vector4& point : rope->SplinePoints()) ASSERT_EQ(point.z, depth);
        // Each also passes on an empty list, so the list must be shown to have entries first.
        ASSERT_FALSE(placements.empty());
        EXPECT_THAT(placements, testing::Each(depth));
    }
}

TEST_F(RopeTest, AGasHoseKeepsTheDepthOfItsEndsAndPlacesNoConnector) {
    // The free end lies at z = 3 and the fixed one at 0, so the depths can be told apart in the
    // last check.
    const Ref<ElasticRopeController> rope = SpawnRope({4, 4, 3}, R"(, "isGasHose": true)");
    bool isPlaced = false;
    rope->SetFreeConnectorPlacement({this, [&](float) { isPlaced = true; }});
    rope->UpdateZPos(2);
    RunFor(1);
    EXPECT_FALSE(isPlaced);
    EXPECT_EQ(rope->SplinePoints().back().z, 0);  // The nodes keep the depth of the fixed end.
}

TEST_F(RopeTest, AFollowingNodeTrailsItsEndOnlyWhileHeld) {
    const Ref<SceneObject> end = Spawn(R"({"position": [6, 0, 0], "children": {"Node": {"position": [-0.2, 0, 0],
        "FollowingNode": {}}}})");
    const Ref<FollowingNode> node = end->GetComponentInChildren<FollowingNode>();
    node->Initialize({-1, 0, 0}, {-1, 0, 0}, Vector3(0), 1);
    // The node was spawned 0.2 from its end; Initialize moves it out to 0.3 along the direction
    // given.
    EXPECT_TRUE(Approximately(node->GetTransform()->LocalPosition(), Vector3(-0.3f, 0, 0)));

    end->GetTransform()->SetPosition({6, 3, 0});
    // Until it is made active, the update leaves the node's offset alone and it simply rides with
    // its parent: 6 - 0.3 = 5.7.
    node->UpdatePosition();
    EXPECT_TRUE(Approximately(node->GetTransform()->Position(), Vector3(5.7f, 3, 0)));

    node->SetIsActive(true);
    for (int step = 0; step < 60; ++step) {
        // The node is a child of the end and is carried along by this move, so the update has to
        // follow each step to let it lag behind.
        end->GetTransform()->SetPosition({6 + step * 0.1f, 3, 0});
        node->UpdatePosition();
    }
    // Dragged to the right, it trails on the left, no further than its greatest distance.
    const Vector3 behind = node->GetTransform()->Position() - end->GetTransform()->Position();
    EXPECT_LT(behind.x, -0.25f);
    EXPECT_NEAR(glm::length(behind), 0.3f, 1e-4f);
    // The node also turns, so that its right side faces the way it is dragged.
    EXPECT_NEAR(node->GetTransform()->Right().x, 1, 0.05f);

    // Pushed back towards the fixed end, it stays between the end and the fixed end instead of trailing beyond.
    for (int step = 0; step < 20; ++step) {
        end->GetTransform()->SetPosition(end->GetTransform()->Position() - Vector3(0.1f, 0.05f, 0));
        node->UpdatePosition();
    }
    const Vector3 flipped = node->GetTransform()->Position() - end->GetTransform()->Position();
    // The fixed end was given as the origin, so the end's position is also the direction away from
    // it. A negative product puts the node on the inner side.
    EXPECT_LT(glm::dot(flipped, end->GetTransform()->Position()), 0);
    EXPECT_LE(glm::length(flipped), 0.3f + 1e-4f);
}

}  // namespace
}  // namespace Drennick::Pipes
