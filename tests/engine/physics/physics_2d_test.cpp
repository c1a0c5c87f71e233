/*
 * Checks the 2D world through the queries, touches and body motion that a game would see. Make
 * spawns objects from template fragments and gives them a TouchLog, and Step runs frames of one
 * physics step each. Many tests change a transform or a shape between steps and then check that
 * contacts, sleep and queries have followed. Distances and speeds are worked out from unit boxes,
 * discs of radius 0.5 and a step of 0.02 seconds.
 */
#include "engine/physics/physics_test.h"

namespace {

const std::string ball = R"("CircleCollider2D": {"radius": 0.2}, "Rigidbody2D": {})";
/// Ten units square, with a hole of four in its middle.
const std::string holedSand = R"("PolygonCollider2D": {"paths": [[[-5, -5], [-5, 5], [5, 5], [5, -5]],
                                                                 [[-2, -2], [-2, 2], [2, 2], [2, -2]]]})";

using Physics2DTest = PhysicsTest;

TEST_F(Physics2DTest, QueriesSeeTheInsideOfAreasStraightAfterSpawn) {
    const auto sand = Make("Sand", holedSand + R"(, "position": [0, 0, 2])");
    const auto rock = Make("Rock", R"("BoxCollider2D": {}, "position": [4, 0, -1], "layer": "Physics_Mud")");

    // A ray without direction asks what lies at its start. Rock is reported first although it was
    // spawned second; it has the lower z.
    const std::vector<RaycastHit2D> under = Physics2D::RaycastAll({4, 0}, {}, 100);
    ASSERT_EQ(under.size(), 2u);
    EXPECT_EQ(under[0].collider->Name(), "Rock");
    EXPECT_TRUE(Physics2D::OverlapPoint({0, 0}).empty());
    // The circle also reaches the sand, but the mask leaves just the rock, whose near side is at
    // 3.5.
    EXPECT_EQ(Physics2D::OverlapCircle({0, 0}, 3.6f, LayerMask::Named("Physics_Mud")).size(), 1u);
    EXPECT_EQ(Physics2D::OverlapCollider(*rock->GetComponent<Collider2D>()).at(0)->Name(), "Sand");
    EXPECT_EQ(Physics2D::OverlapCollider(*sand->GetComponent<Collider2D>()).at(0)->Name(), "Rock");
    // Index 0 is the sand, whose hole ends at 2; index 1 is the rock.
    EXPECT_NEAR(Physics2D::RaycastAll({0, 0}, {1, 0}).at(1).distance, 3.5f, 1e-3f);

    // The distance is in units whatever the length of the direction: the centre stops at 2 - 0.5 =
    // 1.5, not at a third of that.
    const auto hit = Physics2D::CircleCast({0, 0}, 0.5f, {0, -3}, 10);
    ASSERT_TRUE(hit);
    EXPECT_NEAR(hit->distance, 1.5f, 1e-3f);
    EXPECT_NEAR(hit->point.y, -2, 1e-3f);
    EXPECT_NEAR(hit->normal.y, 1, 1e-3f);
    // The circle starts 0.1 deep in the lower wall of the hole and moves away from it.
    EXPECT_FALSE(Physics2D::CircleCast({0, -1.6f}, 0.5f, {0, 1}, 1)) << "leaving a surface is no hit";
}

TEST_F(Physics2DTest, ATransformMovedBodyTouchesAStaticShape) {
    const auto coin = Make("Coin", R"("CircleCollider2D": {})");
    const auto end = Make("End", R"("BoxCollider2D": {}, "Rigidbody2D": {"isKinematic": true}, "position": [3, 0])");
    Step();
    end->GetTransform()->SetPosition({0.9f, 0, 0});
    Step(2);
    // The box begins at 0.9 - 0.5 = 0.4 and the disc ends at 0.5, so the point lies about midway
    // between them.
    EXPECT_NEAR(coin->point.x, 0.45f, 0.1f);
    EXPECT_EQ(end->GetTransform()->Position(), Vector3(0.9f, 0, 0));
    end->GetTransform()->SetPosition({3, 0, 0});
    Step();
    EXPECT_EQ(coin->heard + end->heard, "touch End;leave End;touch Coin;leave Coin;");
}

TEST_F(Physics2DTest, ATransformMovedBodyHitsWithTheSpeedOfItsMove) {
    const auto bottle = Make("Bottle", R"("CircleCollider2D": {})");
    const auto end = Make("End", R"("BoxCollider2D": {}, "Rigidbody2D": {"isKinematic": true}, "position": [0, 3])");
    const auto resting =
        Make("Resting", R"("CircleCollider2D": {}, "Rigidbody2D": {"isKinematic": true}, "position": [-0.8, 0])");
    Step();
    EXPECT_EQ(bottle->heard, "touch Resting;");
    EXPECT_EQ(bottle->speed, 0) << "a body that appears where it touches has not moved";

    end->GetTransform()->SetPosition({0, 0.9f, 0});
    Step();
    EXPECT_EQ(bottle->heard, "touch Resting;touch End;");
    // The speed is that of the other collider relative to the listener. The box moved from 3 to
    // 0.9 in one step, so the bottle hears -2.1 per step and the box hears the opposite.
    EXPECT_NEAR(bottle->speed, -2.1f / Time::defaultPhysicsStep, 0.01f / Time::defaultPhysicsStep);
    EXPECT_NEAR(end->speed, 2.1f / Time::defaultPhysicsStep, 0.01f / Time::defaultPhysicsStep);
    EXPECT_EQ(end->GetTransform()->Position(), Vector3(0, 0.9f, 0)) << "the measured speed does not move it on";
}

TEST_F(Physics2DTest, DropsStayInsideAHoleThatIsRebuiltAtEveryStep) {
    const auto sand = Make("Sand", holedSand)->GetComponent<PolygonCollider2D>();
    std::vector<Ref<TouchLog>> drops;
    for (int i = 0; i < 64; ++i) {
        // An eight by eight grid from -1.4 to 1.4, where neighbouring drops of radius 0.2 just
        // touch and all of them start inside the hole.
        drops.push_back(
            Make("Drop", ball + fmt::format(R"(, "position": [{}, {}])", i % 8 * 0.4 - 1.4, i / 8 * 0.4 - 1.4)));
        // At 80 units a second a drop covers 1.6 in one step, enough to leap a wall that is tested
        // just at the end of the step.
        drops.back()->GetComponent<Rigidbody2D>()->SetVelocity(AngleAxis(float(i) * 37, Axis::forward) *
                                                               Vector3(80, 0, 0));
    }
    for (int step = 0; step < 150; ++step) {
        // A drop at the wider wall has its centre at 2.3 - 0.2 = 2.1, which is outside the wall
        // when that returns to 2. The same step must bring it back in.
        const float half = step % 50 < 25 ? 2.3f : 2;  // The walls jump back over the drops that lie on them.
        sand->SetPath(1, {{-half, -half}, {half, -half}, {half, half}, {-half, half}});
        Step();
        for (const auto& drop : drops) {
            const Vector3 offset = glm::abs(drop->GetTransform()->Position());
            ASSERT_LE(std::max(offset.x, offset.y), half) << "in step " << step;
        }
    }
}

TEST_F(Physics2DTest, ARebuiltShapeKeepsItsContactsAndWakesWhatRestsOnIt) {
    const auto line = Make("Line", R"("EdgeCollider2D": {"points": [[-2, 0], [2, 0]]})");
    const auto drop = Make("Drop", ball + R"(, "position": [0, 0.3, 4])");
    for (int step = 0; step < 30; ++step) {
        // The line is reversed and grows longer at each step, yet the drop must hear a single
        // touch and no leave.
        line->GetComponent<EdgeCollider2D>()->SetPoints({{2 + step, 0}, {-2, 0}});
        Step();
    }
    Step(60);
    EXPECT_EQ(drop->heard, "touch Line;");
    ASSERT_TRUE(drop->GetComponent<Rigidbody2D>()->IsSleeping());
    line->GetComponent<EdgeCollider2D>()->SetPoints({{-2, -1}, {2, -1}});
    Step(60);
    // A body left asleep would hang at its old height; a woken one comes to rest at -1 + 0.2 =
    // -0.8.
    EXPECT_NEAR(drop->GetTransform()->Position().y, -0.8f, 0.03f);
    EXPECT_EQ(drop->GetTransform()->Position().z, 4);
}

TEST_F(Physics2DTest, ADiscMovedOnItsBodyIsFoundAndFeltWhereItNowIs) {
    const auto coin = Make("Coin", R"("BoxCollider2D": {}, "position": [3, 0])");
    const auto end = Make("End", R"("Rigidbody2D": {"isKinematic": true},
        "children": {"Disc": {"CircleCollider2D": {"radius": 0.5}}})");
    // Balanced on top of the disc: 0.5 + 0.2 = 0.7.
    const auto drop = Make("Drop", ball + R"(, "position": [0, 0.7])");
    Step(90);
    ASSERT_TRUE(drop->GetComponent<Rigidbody2D>()->IsSleeping());
    const Ref<Transform> disc = end->GetTransform()->Find("Disc");
    disc->SetLocalPosition({3, 0, 0});
    Step();
    // Both the coin and the moved disc cover x from 2.5 to 3.5. The next check is at a point that
    // the disc covered before it moved.
    EXPECT_EQ(Physics2D::OverlapPoint({3.4f, 0}).size(), 2u);
    EXPECT_TRUE(Physics2D::OverlapPoint({0, 0.4f}).empty());
    // The touch carries the name of the child that holds the collider, not that of its body.
    EXPECT_EQ(coin->heard, "touch Disc;");
    disc->GetComponent<CircleCollider2D>()->SetRadius(1);
    Step();
    // With radius 1 the disc begins at x = 2, while the coin still begins at 2.5.
    EXPECT_EQ(Physics2D::OverlapPoint({2.1f, 0}).size(), 1u) << "a grown disc reaches further";
    Step(30);
    EXPECT_LT(drop->GetTransform()->Position().y, -1) << "what rested on the disc falls when it goes";
}

TEST_F(Physics2DTest, AShardTakesAnImpulseInTheCallThatActivatesIt) {
    const auto shard = Make("Shard", R"("active": false, "position": [10, 0], "scale": [-1, 1, 1],
        "Rigidbody2D": {"mass": 2, "gravityScale": 0},
        "PolygonCollider2D": {"paths": [[[0, 0], [2, 0], [2, 1], [1, 1], [1, 2], [0, 2]]]})");
    const Ref<Rigidbody2D> body = shard->GetComponent<Rigidbody2D>();
    body->Sleep();
    shard->GetObject()->SetActive(true);
    // Called before a step has run, so the body must already have its mass and centre. The
    // velocity gained is 6 / 2 = 3, wherever the impulse acts.
    body->AddImpulseAtPoint({0, 6}, {10, 0});
    EXPECT_NEAR(body->Velocity().y, 3, 1e-4f);
    Step(5);
    EXPECT_NEAR(shard->GetTransform()->EulerAngles().z, body->AngularVelocity() * 0.1f, 0.5f);
    // The mirrored shape has its centre of mass left of x = 10, so an upward push there turns it
    // anticlockwise. Unmirrored, it would turn the other way.
    EXPECT_GT(body->AngularVelocity(), 10);
}

TEST_F(Physics2DTest, DegenerateShapesNeverReachTheSolver) {
    // No points, one point, one point repeated, a line there and back, a speck, a sliver and a
    // loop that crosses itself.
    const char* const pointLists[] = {"[]",
                                      "[[1, 1]]",
                                      "[[1, 1], [1, 1], [1, 1]]",
                                      "[[0, 0], [1, 1], [2, 2], [1, 1]]",
                                      "[[0, 0], [0.001, 0], [0, 0.001]]",
                                      "[[0, 0], [9, 0], [4, 0.0001]]",
                                      "[[0, 0], [2, 2], [2, 0], [0, 1]]"};
    for (const char* points : pointLists) {
        for (const char* extra : {"", R"(, "Rigidbody2D": {})", R"(, "Rigidbody2D": {}, "scale": 0)"}) {
            // The same list serves as polygon path and as edge points, first without a body, then
            // with one, then with one at zero scale.
            Make("Odd", fmt::format(R"("PolygonCollider2D": {{"paths": [{0}]}}, "EdgeCollider2D": {{"points": {0}}},
                                       "CircleCollider2D": {{"radius": 0}}{1})",
                                    points, extra));
        }
    }
    Step(5);
    for (const auto& body : FindObjectsOfType<Rigidbody2D>()) EXPECT_TRUE(std::isfinite(body->Velocity().y));
    EXPECT_THROW(FindObjectOfType<PolygonCollider2D>()->SetPath(1, {}), OutOfRangeError);
}

}  // namespace
