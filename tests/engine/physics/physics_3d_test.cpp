#include "engine/physics/physics_test.h"

namespace {

using Physics3DTest = PhysicsTest;

TEST_F(Physics3DTest, QueriesAnswerStraightAfterSpawnAndAfterAMove) {
    const auto far = Make("Far", R"("BoxCollider": {"isTrigger": true}, "position": [0, 0, 9], "scale": [1, 1, -4])");
    Make("Near", R"("SphereCollider": {"center": [0, 0, 1]}, "position": [0, 0, 3], "layer": "PinMovement")");
    Make("Around", R"("BoxCollider": {})");

    const std::vector<RaycastHit> hits = Physics::RaycastAll(Ray());
    ASSERT_EQ(hits.size(), 2u);
    EXPECT_NEAR(hits[0].distance, 3.5f, 1e-3f);
    EXPECT_NEAR(hits[1].point.z, 7, 1e-3f);
    EXPECT_NEAR(hits[1].normal.z, -1, 1e-3f);
    EXPECT_EQ(Physics::RaycastAll(Ray(), 6).size(), 1u);
    EXPECT_EQ(Physics::Raycast(Ray(), 100, LayerMask::Named("Default"))->collider->Name(), "Far");
    EXPECT_FALSE(Physics::Raycast(Ray(), 100, {LayerMask::Named("Default"), false}));
    EXPECT_NEAR(Physics::SphereCastAll({{0, 0.8f, 2}, Axis::forward}, 0.5f).at(0).distance, 1.4f, 1e-3f);

    EXPECT_EQ(Physics::OverlapSphere({0, 0, 2}, 1.6f).size(), 2u);
    far->GetTransform()->SetPosition({0, 0, 2});
    EXPECT_EQ(Physics::OverlapSphere({0, 0, 2}, 1.6f).size(), 3u);
    std::array<Ref<Collider>, 2> few;
    EXPECT_EQ(Physics::OverlapSphere({0, 0, 2}, 1.6f, few), 2);
}

TEST_F(Physics3DTest, AKinematicBodyTurnsDynamicAndFliesOff) {
    const auto pin = Make("Pin", R"("BoxCollider": {"isTrigger": true}, "position": [2, 0],
                                    "Rigidbody": {"isKinematic": true, "constraints": {"positionY": true}})");
    const Ref<Rigidbody> body = pin->GetComponent<Rigidbody>();
    body->AddForce({500, 0, 0});
    Step(5);
    body->SetKinematic(false);
    body->SetConstraints({});
    body->AddForce(Axis::up * 1200.0f);
    body->AddTorque(Axis::forward * 800.0f);
    Step(5);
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

}  // namespace
