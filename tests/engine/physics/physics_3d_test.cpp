/*
 * Checks the 3D world's queries and body motion, and holds the solver's own overlap test against
 * the library's. The PhysicsTest cases spawn objects from templates and compare with distances and
 * speeds worked out by hand. The Solver3DTest case needs no scene: it makes random pairs of
 * solids, finds the distance at which they begin to touch, and compares the two answers close to
 * it.
 */
#include <random>

#include "engine/physics/3d/solver_3d.h"
#include "engine/physics/physics_test.h"

namespace {

using Physics3DTest = PhysicsTest;

TEST_F(Physics3DTest, QueriesAnswerStraightAfterSpawnAndAfterAMove) {
    const auto far = Make("Far", R"("BoxCollider": {"isTrigger": true}, "position": [0, 0, 9], "scale": [1, 1, -4])");
    Make("Near", R"("SphereCollider": {"center": [0, 0, 1]}, "position": [0, 0, 3], "layer": "PinMovement")");
    Make("Around", R"("BoxCollider": {})");

    const std::vector<RaycastHit> hits = Physics::RaycastAll(Ray());
    // The box around the ray's start is not hit. The sphere's offset centre at z = 4 gives 4 - 0.5
    // = 3.5, and the box with negative scale spans 7 to 11.
    ASSERT_EQ(hits.size(), 2u);
    EXPECT_NEAR(hits[0].distance, 3.5f, 1e-3f);
    EXPECT_NEAR(hits[1].point.z, 7, 1e-3f);
    EXPECT_NEAR(hits[1].normal.z, -1, 1e-3f);
    EXPECT_EQ(Physics::RaycastAll(Ray(), 6).size(), 1u);
    EXPECT_EQ(Physics::Raycast(Ray(), 100, LayerMask::Named("Default"))->collider->Name(), "Far");
    // The false leaves out triggers, and Far is one.
    EXPECT_FALSE(Physics::Raycast(Ray(), 100, {LayerMask::Named("Default"), false}));
    // Two radii of 0.5 meet with the centres 1 apart; 0.8 of that is sideways, so 0.6 remains
    // along the ray: 4 - 0.6 - 2 = 1.4.
    EXPECT_NEAR(Physics::SphereCastAll({{0, 0.8f, 2}, Axis::forward}, 0.5f).at(0).distance, 1.4f, 1e-3f);

    EXPECT_EQ(Physics::OverlapSphere({0, 0, 2}, 1.6f).size(), 2u);
    far->GetTransform()->SetPosition({0, 0, 2});
    // The move is seen without a step in between.
    EXPECT_EQ(Physics::OverlapSphere({0, 0, 2}, 1.6f).size(), 3u);
    std::array<Ref<Collider>, 2> few;
    // The count stops at the room in the array, though three colliders overlap.
    EXPECT_EQ(Physics::OverlapSphere({0, 0, 2}, 1.6f, few), 2);
}

TEST_F(Physics3DTest, AKinematicBodyTurnsDynamicAndFliesOff) {
    const auto pin = Make("Pin", R"("BoxCollider": {"isTrigger": true}, "position": [2, 0],
                                    "Rigidbody": {"isKinematic": true, "constraints": {"positionY": true}})");
    const Ref<Rigidbody> body = pin->GetComponent<Rigidbody>();
    // A force on a kinematic body must not be saved up: x is still 2 at the end.
    body->AddForce({500, 0, 0});
    Step(5);
    body->SetKinematic(false);
    body->SetConstraints({});
    body->AddForce(Axis::up * 1200.0f);
    body->AddTorque(Axis::forward * 800.0f);
    Step(5);
    // The force acts for one step, 1200 * 0.02 = 24 at mass 1, while gravity acts for five: 9.81 *
    // 0.1.
    EXPECT_NEAR(body->Velocity().y, 24 - 0.981f, 0.01f);
    EXPECT_NEAR(pin->GetTransform()->Position().x, 2, 1e-4f);
    EXPECT_NEAR(pin->GetTransform()->Position().y, 2.34f, 0.01f);
    EXPECT_NEAR(pin->GetTransform()->EulerAngles().z, 40, 1);
}

TEST_F(Physics3DTest, AnUnknownLayerInTheMatrixNamesTheFile) {
    Assets().AddText("Engine/Physics.json", R"({"$type": "PhysicsSettings", "meets": {"Default": ["Lava"]}})");
    EXPECT_THAT([] { Physics::Raycast(Ray()); },
                testing::ThrowsMessage<ContentError>(testing::ContainsRegex("Engine/Physics.*Lava")));
}

// Pairs straddle the distance at which the library first sees them touch, where its rounding and error lie.
TEST(Solver3DTest, OverlapsToldFromShapesAgreeWithTheLibrary) {
    // A fixed seed gives the same pairs on each run, so the pair number in a failure can be found
    // again.
    std::mt19937 chance(7);
    const auto between = [&](float low, float high) { return std::uniform_real_distribution(low, high)(chance); };
    const auto anyDirection = [&] { return Normalized(Vector3(between(-1, 1), between(-1, 1), between(-1, 1))); };
    const auto anySolid = [&] {
        const bool isBall = chance() % 3 == 0;
        // One solid in four gets no depth, to cover flat boxes; a ball then takes x for its three
        // half sizes.
        Vector3 halfSize(between(0.02f, 1), between(0.02f, 1), chance() % 4 == 0 ? 0 : between(0.02f, 1));
        if (isBall) halfSize = Vector3(halfSize.x);
        return Solid{Vector3(0), glm::angleAxis(between(0, 6.3f), anyDirection()), halfSize, isBall};
    };
    Solver3D solver({}, [](const Collider&, const Collider&) { return true; });
    for (int i = 0; i < 1000; ++i) {
        const Solid a = anySolid();
        Solid b = anySolid();
        const Vector3 direction = anyDirection();
        float touching = 0, apart = 4;
        // Halves the gap between a distance that touches and one that does not. At 4 nothing can
        // touch, since a corner is at most 1.74 from its centre; 24 halvings narrow the gap to
        // under a millionth.
        for (int halving = 0; halving < 24; ++halving) {
            const float middle = (touching + apart) / 2;
            b.centre = direction * middle;
            (solver.LibraryOverlap(a, b) ? touching : apart) = middle;
        }
        for (const float offset : {-0.3f, -0.08f, -0.04f, -0.02f, -0.005f, 0.005f, 0.02f, 0.3f}) {
            // For a small pair the sum can fall below zero, which puts b on the other side of a.
            b.centre = direction * (touching + offset);
            ASSERT_EQ(solver.Overlap(a, b), solver.LibraryOverlap(a, b))
                << "pair " << i << (a.isBall ? ", a ball" : ", a box") << (b.isBall ? " and a ball" : " and a box")
                << " at " << offset << " from touching";
        }
    }
}

}  // namespace
