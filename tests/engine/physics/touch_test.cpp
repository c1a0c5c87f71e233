/*
 * Runs one set of touch rules against both the 3D and the 2D world. The test parameter is added to
 * the component names in the templates, so the same body of code spawns either kind. The expected
 * strings come from the TouchLogs, and joining two logs checks both sides of a pair at once. The
 * last test stands apart and checks the layer matrix alone.
 */
#include "engine/physics/physics_settings.h"
#include "engine/physics/physics_test.h"

namespace {

/// The rules that hold in both worlds. The parameter ends the components' names.
struct TouchTest : PhysicsTest, testing::WithParamInterface<std::string> {
    // With the parameter "2D" and no fields this gives "BoxCollider2D": {}. The doubled braces are
    // literal ones, and callers add the commas between fragments.
    std::string Box(const std::string& fields = "") {
        return fmt::format(R"("BoxCollider{}": {{{}}})", GetParam(), fields);
    }
    std::string Trigger() { return Box(R"("isTrigger": true)"); }
    std::string Body(const std::string& fields = "") {
        return fmt::format(R"("Rigidbody{}": {{{}}})", GetParam(), fields);
    }
};

TEST_P(TouchTest, TriggersMovedByTransformsReportOnlyInsideSteps) {
    const auto a = Make("A", Trigger()), b = Make("B", Trigger() + R"(, "position": [0.5, 0])");
    EXPECT_EQ(a->heard, "");
    Step();
    EXPECT_EQ(a->heard + b->heard, "overlap B;overlap A;");
    Step(2);
    // The step that begins an overlap does not count as a stay; the two after it do.
    EXPECT_EQ(a->stays, 2);
    // Unit boxes 1.1 apart leave a gap of 0.1. Turned by 45 degrees, B reaches 0.71 towards A and
    // overlaps it again.
    b->GetTransform()->SetPosition({1.1f, 0, 0});
    EXPECT_EQ(a->heard, "overlap B;");
    Step();
    b->GetTransform()->SetEulerAngles({0, 0, 45});
    Step();
    EXPECT_EQ(a->heard, "overlap B;part B;overlap B;");
}

TEST_P(TouchTest, DeactivatingAndDestroyingSendNoEnd) {
    const auto a = Make("A", Trigger()), b = Make("B", Box());
    Step();
    // Off and on again between two steps still counts as a new overlap, so A hears a second begin
    // but no end.
    b->GetObject()->SetActive(false);
    b->GetObject()->SetActive(true);
    Step();
    Destroy(b->GetObject());
    Step(3);
    EXPECT_EQ(a->heard, "overlap B;overlap B;");
}

TEST_P(TouchTest, AListenerMayDestroyWhatIsStillToBeReported) {
    const auto a = Make("A", Trigger()), b = Make("B", Box()), c = Make("C", Box());
    // A destroys itself on its first report, while its overlap with C is still waiting.
    a->then = [&] { DestroyImmediate(a->GetObject()); };
    Step(2);
    EXPECT_FALSE(a);
    EXPECT_EQ(c->heard, "");
}

TEST_P(TouchTest, TheBodyHearsForItsChildrenWhichDoNotReportEachOther) {
    const auto body = Make("Body", Body(R"("isKinematic": true)") + R"(, "children": {"Hand": {)" + Trigger() +
                                       R"(}, "Arm": {"position": [0.8, 0], )" + Trigger() + "}}");
    const auto wall = Make("Wall", Box() + R"(, "position": [-0.8, 0])");
    Step();
    // Hand and Arm overlap between x = 0.3 and 0.5, but they share a body and stay silent. The log
    // on the body hears the wall, and the wall is told the child's name.
    EXPECT_EQ(body->heard + wall->heard, "overlap Wall;overlap Hand;");
}

TEST_P(TouchTest, ABodyLandsOnceWithTheSpeedItHadBeforeSolving) {
    const auto floor = Make("Floor", Box());
    const auto crate = Make("Crate", Box() + "," + Body() + R"(, "position": [0, 3])");
    Step(150);
    EXPECT_EQ(floor->heard, "touch Crate;");
    // A fall from 3 to 1 gives the square root of 2 * 9.81 * 2, about 6.3. Read after solving, the
    // speed would be near zero.
    EXPECT_NEAR(floor->speed, -6.3f, 0.4f);
    EXPECT_EQ(crate->speed, -floor->speed);
    EXPECT_NEAR(crate->GetTransform()->Position().y, 1, 0.05f);
    crate->GetTransform()->SetPosition({5, 5, 0});
    Step(2);
    EXPECT_EQ(floor->heard, "touch Crate;leave Crate;");
}

TEST_P(TouchTest, TheMatrixAndIgnoredPairsLetThingsThrough) {
    const std::string falling = Box() + "," + Body() + R"(, "position": [0, 1.2])";
    const auto hose = Make("Hose", Box() + R"(, "layer": "HoseCollider")");
    const auto drop = Make("Drop", falling + R"(, "layer": "Water")");
    Step(60);
    const auto ghost = Make("Ghost", falling);
    Step(30);
    // Ignored while the ghost rests on the hose, so the existing contact has to end and the ghost
    // falls through.
    ghost->GetComponent<ColliderBase>()->IgnoreCollision(*hose->GetComponent<ColliderBase>());
    Step(60);
    EXPECT_LT(drop->GetTransform()->Position().y, -2);
    EXPECT_LT(ghost->GetTransform()->Position().y, -2);
    EXPECT_EQ(hose->heard, "touch Ghost;leave Ghost;");
}

// Whether a collider is heard is found from its components once, and again only when the scene has changed.
TEST_P(TouchTest, AStillWorldSearchesNoComponentsYetHearsAListenerAddedLater) {
    const Ref<SceneObject> box = Spawn("{" + Box() + "," + Body(R"("isKinematic": true)") + "}");
    Spawn("{" + Trigger() + R"(, "position": [0.5, 0])" + "}")->SetName("Gate");
    Step();
    const std::uint64_t searches = SceneEntity::SearchCount();
    Step(3);
    EXPECT_EQ(SceneEntity::SearchCount(), searches);
    // The new component must make the world look for listeners again. The log then hears a begin
    // for an overlap that is older than itself.
    const Ref<TouchLog> log = box->AddComponent<TouchLog>();
    Step();
    EXPECT_EQ(log->heard, "overlap Gate;");
}

TEST_P(TouchTest, AnOverlapThatStaysIsToldWithoutSearchingForListeners) {
    const auto gate = Make("Gate", Trigger()), box = Make("Box", Box() + "," + Body(R"("isKinematic": true)"));
    Step();
    const std::uint64_t searches = SceneEntity::SearchCount();
    Step(3);
    EXPECT_EQ(SceneEntity::SearchCount(), searches);
    // Two logs with three stays each. Disabling one log leaves the other to add the seventh.
    EXPECT_EQ(gate->stays + box->stays, 6);
    box->SetEnabled(false);
    Step();
    EXPECT_EQ(gate->stays + box->stays, 7);
}

INSTANTIATE_TEST_SUITE_P(BothWorlds, TouchTest, testing::Values("", "2D"));

TEST_F(PhysicsTest, ALayerMeetsAnyWhenNamedOnEitherSideOfAPairOrWhenNothingIsNamed) {
    PhysicsSettings settings;
    // With no pairs named, nothing is restricted. Once one pair is named, a layer outside it meets
    // nothing.
    EXPECT_TRUE(CollisionMatrix(settings).MeetsAny(Layers::NameToLayer("UI")));
    settings.meets["Water"] = {"Sand"};
    const CollisionMatrix matrix(settings);
    EXPECT_TRUE(matrix.MeetsAny(Layers::NameToLayer("Water")));
    EXPECT_TRUE(matrix.MeetsAny(Layers::NameToLayer("Sand")));
    EXPECT_FALSE(matrix.MeetsAny(Layers::NameToLayer("Default")));
}

}  // namespace
