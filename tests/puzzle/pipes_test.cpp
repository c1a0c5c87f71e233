/*
 * Checks pipes, pumps and shower foam without a PipesController, so the tests initialize
 * connectors and switch the water flow by hand. Joint tests spawn overlapping connectors, run
 * frames so that contacts are reported, then read each pipe's list of neighbours. Pump tests read
 * the outcome from the material, the animator and the active state of the pump's parts, and the
 * foam test reads it from live particles.
 */
#include "app/register_types.h"
#include "engine/animation/animator.h"
#include "engine/render/mesh_renderer.h"
#include "puzzle/pipes/character_liquid_effects.h"
#include "puzzle/pipes/pipe_connector.h"
#include "puzzle/pipes/pump.h"
#include "support/engine_test.h"

namespace Drennick::Pipes {
namespace {

const char* const Connector = R"({"PipeConnector": {}, "BoxCollider": {"isTrigger": true, "size": [0.5, 0.5, 2]}})";

class PipesTest : public EngineTest {
protected:
    PipesTest() { App::RegisterAllTypes(Types()); }

    Ref<Pipe> PipeAt(const Ref<SceneObject>& root, std::string_view name) {
        return root->GetTransform()->Find(name)->GetComponent<Pipe>();
    }

    // Pass all the pipes of a scene in one call after spawning them, since joints are made between
    // connectors of different pipes.
    static void InitializeConnectors(const std::vector<Ref<Pipe>>& pipes) {
        for (const Ref<Pipe>& pipe : pipes) {
            for (const Ref<BaseConnector>& connector : pipe->Connectors()) connector->Initialize();
        }
    }
};

TEST_F(PipesTest, ANeighbourJoinedTwiceIsListedTwiceAndLeavesOneJointAtATime) {
    // A and B touch at both of their ends; C lies apart and joins only when it is moved onto A.
    const Ref<SceneObject> root = Spawn(fmt::format(R"({{"children": {{
        "A": {{"Pipe": {{"conections": ["A/L", "A/R"]}}, "children": {{"L": {{"children": {{"C": {0}}}}}, "R": {{"position": [2, 0], "children": {{"C": {0}}}}}}}}},
        "B": {{"Pipe": {{"conections": ["B/L", "B/R"]}}, "children": {{"L": {{"children": {{"C": {0}}}}}, "R": {{"position": [2, 0], "children": {{"C": {0}}}}}}}}},
        "C": {{"position": [0, 9], "Pipe": {{"conections": ["C/L"]}}, "children": {{"L": {{"children": {{"C": {0}}}}}}}}}}}}})",
                                                    Connector));
    const Ref<Pipe> a = PipeAt(root, "A");
    const Ref<Pipe> b = PipeAt(root, "B");
    const Ref<Pipe> c = PipeAt(root, "C");
    int joins = 0;
    // The event also serves hoses; adding !hose counts only joins that come without a hose end.
    a->OnConnectedToAnotherPipeEvent.Add(this, [&](Ref<HoseConnector> hose, Ref<BaseConnector>) { joins += !hose; });
    InitializeConnectors({a, b, c});
    RunFrames(2);
    // The list holds one entry for each joint, not for each neighbour: two touching ends give B
    // twice.
    EXPECT_EQ(a->NearPipes(), (PipeList{b, b}));
    EXPECT_EQ(joins, 2);
    // With two joints to the same pipe, the lookup gives the neighbour's first connector, at index
    // 0.
    EXPECT_EQ(a->GetNearConnector(b), b->Connectors()[0]);
    EXPECT_EQ(b->GetNearConnector(a), a->Connectors()[0]);

    // B slides on: A's right end leaves B's right end for its left one, and A's left end comes free.
    b->GetTransform()->SetPosition({2, 0, 0});
    // B's ends now lie at x = 2 and x = 4, so only its left one touches A, whose right end is at x
    // = 2. One of the two entries for B must go while the other stays.
    RunFrames(2);
    EXPECT_EQ(a->NearPipes(), (PipeList{b}));
    EXPECT_EQ(a->GetNearConnector(b), b->Connectors()[0]);
    EXPECT_TRUE(a->Connectors()[1]->IsConnected());
    EXPECT_FALSE(a->Connectors()[0]->IsConnected());

    // A connector that meets another after the start joins it through the contact.
    c->GetTransform()->SetPosition({0, 0, 0});
    RunFrames(2);
    EXPECT_EQ(a->NearPipes(), (PipeList{b, c}));
    EXPECT_EQ(joins, 4);  // A's right end met B's left one on the way, and C arrived
}

TEST_F(PipesTest, AConnectorJoinsNeitherItselfNorOneThatItHasAlready) {
    const Ref<SceneObject> root = Spawn(fmt::format(R"({{"children": {{
        "A": {{"Pipe": {{"conections": ["A/L"]}}, "children": {{"L": {{"children": {{"C": {0}}}}}}}}},
        "B": {{"Pipe": {{"conections": ["B/L"]}}, "children": {{"L": {{"children": {{"C": {0}}}}}}}}}}}}})",
                                                    Connector));
    const Ref<Pipe> a = PipeAt(root, "A");
    const Ref<Pipe> b = PipeAt(root, "B");
    InitializeConnectors({a, b});
    RunFrames(2);  // the physics engine reports the contact too, which joins nothing more
    EXPECT_EQ(a->NearPipes(), (PipeList{b}));
    // The joint is entered on both sides, once each, even though both connectors were initialized
    // while touching.
    EXPECT_EQ(b->NearPipes(), (PipeList{a}));
}

TEST_F(PipesTest, APumpTankFillsWhileLiquidFlowsAndEmptiesOnReset) {
    const Ref<SceneObject> root = Spawn(fmt::format(R"({{"children": {{"Pump": {{
        "Pump": {{"conections": ["Pump/In"], "tankMeshRenderer": "Pump/Tank"}},
        "children": {{"In": {{"children": {{"C": {0}}}}},
                     "Tank": {{"MeshRenderer": {{"mesh": {{"box": 1}}, "material": "Materials/PumpTank"}}}}}}}}}}}})",
                                                    Connector));
    const Ref<Pump> pump = root->GetTransform()->Find("Pump")->GetComponent<Pump>();
    // The level is read afresh from the tank's first material at each call. The offset runs
    // downwards: 0.52 is the empty tank and -0.14 the full one.
    const auto level = [&] {
        return pump->GetTransform()->Find("Tank")->GetComponent<MeshRenderer>()->Materials()[0]->GetFloat(
            "_Mask_Offset");
    };
    EXPECT_FLOAT_EQ(level(), 0.52f);
    pump->InitializeWithFinalLiquids({LiquidType::Water});
    // Acid is not among the final liquids given above, yet the tank still fills: its level depends
    // on the flow, not on the right liquid.
    pump->SetWaterFlowActivity(true, LiquidType::Acid);
    EXPECT_TRUE(pump->HasActiveWaterFlow());
    RunFor(1);
    EXPECT_FLOAT_EQ(level(), -0.14f);
    pump->Reset();
    EXPECT_FALSE(pump->HasActiveWaterFlow());
    // Flow and liquid are cleared at once by Reset, while the level is given a second to climb
    // back to 0.52.
    EXPECT_EQ(pump->LiquidInPipe(), LiquidType::None);
    RunFor(1);
    EXPECT_FLOAT_EQ(level(), 0.52f);
}

// Uses the pump template with all its parts, so the paths looked up below must exist in that
// template. The pump goes through a wrong liquid, the right one and a break in turn, without a
// reset between them, so each stage starts from the state that the one before left.
TEST_F(PipesTest, TheKitsPumpCheersOnlyForTheLiquidItsTargetTakesAndBurstsForAWrongOne) {
    const Ref<SceneObject> root = Spawn(R"({"children": {"Pump": {"include": "Templates/Puzzle/Pipes/Pump"}}})");
    const Ref<Pump> pump = root->GetTransform()->Find("Pump")->GetComponent<Pump>();
    const auto part = [&](std::string_view path) { return pump->GetTransform()->Find(path)->GetObject(); };
    const Ref<Animator> lever = part("Lever")->GetComponent<Animator>();
    pump->InitializeWithFinalLiquids({LiquidType::Water});
    EXPECT_FALSE(part("Praise")->ActiveSelf());

    pump->SetWaterFlowActivity(true, LiquidType::Acid);
    RunFrames(1);
    // A flow of the wrong liquid must leave the lever and the badge untouched, so the later checks
    // can only pass because of the water.
    EXPECT_FALSE(lever->GetBool("isActive"));
    EXPECT_FALSE(part("Praise")->ActiveSelf());

    pump->SetWaterFlowActivity(true, LiquidType::Water);
    RunFrames(1);
    EXPECT_TRUE(lever->GetBool("isActive"));
    EXPECT_TRUE(part("Praise")->ActiveSelf());
    RunFor(1.6f);
    EXPECT_FALSE(part("Praise")->ActiveSelf()) << "the badge pops and goes";

    // The break is called directly, not brought about by the acid above. It swaps the whole body
    // for the shards.
    pump->Break();
    RunFrames(1);
    EXPECT_TRUE(lever->GetBool("isBroken"));
    EXPECT_FALSE(part("Body")->ActiveSelf());
    EXPECT_TRUE(part("Breakable/Shards")->ActiveSelf());
}

TEST_F(PipesTest, FoamRunsDownUnderTheShowerAndLeavesNoHeadlessCharacterWithHeadFoam) {
    const Ref<SceneObject> root = Spawn(R"({"FoamController": {"foamArray": ["Body", "Head"]}, "children": {
        "Body": {"ParticleSystem": {"loop": true, "rate": 30, "lifetime": 2}},
        "Head": {"ParticleSystem": {"loop": true, "rate": 30}},
        "Headless": {"MeshMarker": {"myMeshPart": "None"}}}})");
    // Half a minute's worth of emission is not needed: a few particles are enough, but there must
    // be some, or the loop over them below would check nothing.
    RunFrames(30);
    // Head foam is hidden through its object's active state, because the only mesh marker in the
    // scene names no head part.
    EXPECT_FALSE(root->GetTransform()->Find("Head")->GetObject()->ActiveInHierarchy());
    const Ref<ParticleSystem> body = root->GetTransform()->Find("Body")->GetComponent<ParticleSystem>();
    ASSERT_FALSE(body->Particles().empty());
    root->GetComponent<FoamController>()->SetIsShowerActivated(true);
    RunFrames(1);
    // With looping off no new foam is started, and what is left runs down and dies out.
    EXPECT_FALSE(body->IsLooping());
    for (const Particle& particle : body->Particles()) {
        // The speed is 1.5 times the share of lifetime left: a particle halfway through its life
        // falls at 0.75.
        EXPECT_LT(particle.velocity.y, 0);
        // Set at the late frame, from the lifetime left then: fastest while young.
        EXPECT_NEAR(particle.velocity.y, particle.remainingLifetime / particle.startLifetime * -1.5f, 0.02f);
    }
}

}  // namespace
}  // namespace Drennick::Pipes
