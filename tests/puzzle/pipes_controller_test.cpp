/*
 * Runs a PipesController over a spawned segment of three pipes and counts the route updates that
 * it raises. The fixture subscribes to OnWaterRouteUpdated before it initializes the flow and then
 * the controller, so even the first route is recorded. The tests after the first one run a second
 * and clear the list, which takes the starting route out of their counts, before they move the dry
 * pipe, raise a connection event by hand or reset the network.
 */
#include "puzzle/pipes/pipes_controller.h"
#include "app/register_types.h"
#include "puzzle/hoses/hose_connector.h"
#include "puzzle/pipes/pipe_connector.h"
#include "puzzle/pipes/water_effect_controller.h"
#include "support/engine_test.h"

namespace Drennick::Pipes {
namespace {

// Extra text goes straight after the connector array, so it must begin with a comma. The Out end
// lies one unit to the right of In: S at x = 0 ends at x = 1, which is where A begins.
std::string PipeJson(const std::string& name, float x, float y, const std::string& extra = "") {
    const std::string end = R"({"PipeConnector": {}, "BoxCollider": {"isTrigger": true, "size": [0.5, 0.5, 2]}})";
    return fmt::format(R"("{0}": {{"position": [{1}, {2}, 0], "Pipe": {{"conections": ["{0}/In", "{0}/Out"]{3}}},
        "children": {{"In": {{"children": {{"C": {4}}}}}, "Out": {{"position": [1, 0, 0], "children": {{"C": {4}}}}}}}}})",
                       name, x, y, extra, end);
}

class PipesControllerTest : public EngineTest {
protected:
    PipesControllerTest() {
        App::RegisterAllTypes(Types());
        // A source S of water joined to A; C lies apart, dry.
        segment = Spawn(fmt::format(R"({{"WaterEffectController": {{}}, "children": {{{}, {}, {}}}}})",
                                    PipeJson("S", 0, 0, R"(, "liquidConverter": "Water")"), PipeJson("A", 1, 0),
                                    PipeJson("C", 10, 0)));
        controller = segment->AddComponent<PipesController>();
        // The address of the list is kept, not its contents, so a test can check that the very
        // list behind ConnectedPipes() was passed.
        controller->OnWaterRouteUpdated.Add(
            this, [this](Ref<BaseConnector>, const PipeList* pipes, Ref<BaseConnector>) { updates.push_back(pipes); });
        const Ref<WaterEffectController> flow = segment->GetComponent<WaterEffectController>();
        const Ref<Pipe> source = segment->GetTransform()->Find("S")->GetComponent<Pipe>();
        flow->Initialize(controller, source->Connectors()[0], {}, false, false);
        controller->Initialize();
    }

    Ref<Transform> C() const { return segment->GetTransform()->Find("C"); }

    Ref<SceneObject> segment;
    Ref<PipesController> controller;
    std::vector<const PipeList*> updates;
};

TEST_F(PipesControllerTest, TheFirstRouteComesTwoPhysicsStepsAfterTheStart) {
    // C is counted too, although it touches nothing.
    EXPECT_EQ(controller->ConnectedPipes().size(), 3u);
    RunFrames(1);
    EXPECT_TRUE(updates.empty());
    RunFrames(2);
    ASSERT_EQ(updates.size(), 1u);
    EXPECT_EQ(updates[0], &controller->ConnectedPipes());
}

TEST_F(PipesControllerTest, ARigidJointCountsOnlyWhileLiquidPoursThere) {
    RunFor(1);
    updates.clear();
    // A's open end pours now: C arriving there changes the route on the next update.
    C()->SetPosition({2, 0, 0});
    // A stands at x = 1 and its Out end at x = 2, so C's In end has landed exactly on it.
    RunFrames(3);
    ASSERT_EQ(updates.size(), 1u);
    // Pulled away from any valve, the joint breaks without a word.
    C()->SetPosition({10, 0, 0});
    RunFrames(3);
    // The list was not cleared after the joint was made, so a size of 1 means that the break added
    // nothing.
    EXPECT_EQ(updates.size(), 1u);
}

TEST_F(PipesControllerTest, ADryHoseEndPluggedIntoADryPipeLaysNoRoute) {
    RunFor(1);
    updates.clear();
    const Ref<HoseConnector> end = Spawn(R"({"position": [10, 5], "HoseConnector": {"isMovableConnector": true},
            "BoxCollider": {"isTrigger": true, "size": [0.5, 0.5, 2]}})")
                                       ->GetComponent<HoseConnector>();
    const Ref<Pipe> c = C()->GetComponent<Pipe>();
    int connections = 0;
    controller->OnHoseConnected.Add(this, [&connections] { ++connections; });
    // Raising the event directly stands in for a physical contact; the hose end spawned at (10, 5)
    // is nowhere near C's connectors.
    c->OnConnectedToAnotherPipeEvent.Raise(end, c->Connectors()[0]);
    RunFrames(1);
    EXPECT_EQ(connections, 1);
    EXPECT_TRUE(updates.empty());
}

TEST_F(PipesControllerTest, AResetDriesTheNetworkAndWorksTheRouteOutOnce) {
    RunFor(1);
    updates.clear();
    controller->ResetPipes();
    // No frame runs after ResetPipes, so the update has to be raised inside the call itself.
    ASSERT_EQ(updates.size(), 1u);
    EXPECT_EQ(updates[0], &controller->ConnectedPipes());
    // The same update has laid the water again from the source.
    EXPECT_EQ(segment->GetTransform()->Find("A")->GetComponent<Pipe>()->LiquidInPipe(), LiquidType::Water);
}

}  // namespace
}  // namespace Drennick::Pipes
