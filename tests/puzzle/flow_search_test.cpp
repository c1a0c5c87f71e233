/*
 * Checks how liquid finds its way from a source through joined pipes to its targets, and what
 * happens when a joint is cut. SpawnLine builds a row of pipes, initializes connectors and flow,
 * then asks for a route update, which lays the liquid at once and starts the timed fill
 * animations. Tests let time run and compare the pipes' flow flags and the reports gathered from
 * the flow's event. For a cut, a test moves pipes away, runs frames so that physics breaks the
 * joint, and only then passes the cut connector to a further update. A priority queue and the
 * converter's colour gradient are tested on their own at the end.
 */
#include "app/register_types.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/3d/collider.h"
#include "game_services/data/data_hub.h"
#include "puzzle/pipes/converter_pipe.h"
#include "puzzle/pipes/pipe_connector.h"
#include "puzzle/pipes/priority_queue.h"
#include "puzzle/pipes/water_effect_controller.h"
#include "puzzle/segments/levels/levels_data.h"
#include "support/engine_test.h"

namespace Drennick::Pipes {
namespace {

/// A pipe along x from `x` to `x + length`, with a connector at each end. Connectors that meet overlap.
std::string PipeJson(const std::string& name, float x, float length, const std::string& extra = "",
                     const std::string& type = "Pipe", float y = 0) {
    // The trigger box reaches 0.25 to either side along x, so the ends of two pipes that meet at
    // one point overlap and can join.
    const std::string end = R"({"PipeConnector": {}, "BoxCollider": {"isTrigger": true, "size": [0.5, 0.5, 2]}})";
    // Numbered arguments let the name recur in the connector paths. "In" is listed before "Out",
    // which makes Connectors()[0] the entry and Connectors()[1] the exit throughout these tests.
    return fmt::format(
        R"("{0}": {{"position": [{1}, {6}, 0], "{4}": {{"pipeLength": {2}, "conections": ["{0}/In", "{0}/Out"]{3}}},
        "children": {{"In": {{"children": {{"Connector": {5}}}}},
                     "Out": {{"position": [{2}, 0, 0], "children": {{"Connector": {5}}}}}}}}})",
        name, x, length, extra, type, end, y);
}

class FlowSearchTest : public EngineTest {
protected:
    FlowSearchTest() { App::RegisterAllTypes(Types()); }

    /// A source S of water, then pipes A (2), B (3) and P (1); P's open end is the target, which takes `accepted`.
    /// A dry pipe D lies apart; its end is a second target when `dryAccepts` is given.
    void SpawnLine(const std::string& middle = PipeJson("B", 3, 3), const std::string& accepted = "Water",
                   bool isAllRequire = false, std::optional<LiquidList> dryAccepts = std::nullopt) {
        // S covers x 0 to 1, A 1 to 3, B 3 to 6 and P 6 to 7. D is at y 9, too far off to join. A
        // replacement for the middle pipe must also run from 3 to 6 and be named "B", or the row
        // breaks and the lookup below fails.
        segment = Spawn(fmt::format(R"({{"WaterEffectController": {{}}, "children": {{{}, {}, {}, {}, {}}}}})",
                                    PipeJson("S", 0, 1, R"(, "liquidConverter": "Water")"), PipeJson("A", 1, 2), middle,
                                    PipeJson("P", 6, 1), PipeJson("D", 0, 1, "", "Pipe", 9)));
        accepts = {LiquidTypeFromName(accepted)};
        // This order fixes the indices used everywhere else: 0 is S, 1 A, 2 B, 3 P and 4 D.
        // Target() and Source() read the list, so it has to be filled first.
        for (const char* name : {"S", "A", "B", "P", "D"}) {
            pipes.push_back(segment->GetTransform()->Find(name)->GetComponent<Pipe>());
        }
        FinalConnectors targets{{Target(), accepts}};
        if (dryAccepts) targets.Set(pipes[4]->Connectors()[0], *dryAccepts);
        for (const Ref<Pipe>& pipe : pipes) {
            for (const Ref<BaseConnector>& connector : pipe->Connectors()) connector->Initialize();
        }
        flow = segment->GetComponent<WaterEffectController>();
        // Subscribed before the route update, so no report can be missed. The time kept is
        // relative to `start`, which is set just before the liquid sets off.
        flow->OnFinalPipeConnected.Add(this, [this](Ref<BaseConnector> connector) {
            reports.push_back({Time::Now() - start, connector->Liquid()});
        });
        flow->Initialize(nullptr, Source(), std::move(targets), isAllRequire, false);
        start = Time::Now();
        // The last argument names a cut connector; null here means that nothing was cut.
        flow->OnWaterRouteUpdated_UpdateWaterEffect(nullptr, &pipes, nullptr);
    }

    // Tries the enum's values up to Money. A name that matches none gives None, so a misspelt
    // liquid would turn into a target that must stay dry.
    static LiquidType LiquidTypeFromName(const std::string& name) {
        for (int i = 0; i <= static_cast<int>(LiquidType::Money); ++i) {
            if (EnumName(static_cast<LiquidType>(i)) == name) return static_cast<LiquidType>(i);
        }
        return LiquidType::None;
    }

    // The answer depends on the levels data; without any it is false. The case that uses it holds
    // either way.
    static bool IsPlumberFailEnabled() {
        const auto levels = Kestro::Services::DataHub::Instance()->Levels();
        return levels && levels->IsPlumberFailEnabled();
    }

    Ref<BaseConnector> Source() const { return pipes[0]->Connectors()[0]; }
    Ref<BaseConnector> Target() const { return pipes[3]->Connectors()[1]; }
    // D is left out: it never gets liquid.
    std::vector<bool> Flowing() const {
        std::vector<bool> flags;
        for (const Ref<Pipe>& pipe : std::span(pipes).first(4)) flags.push_back(pipe->HasActiveWaterFlow());
        return flags;
    }

    struct Report {
        float time;
        LiquidType liquid;
    };

    Ref<SceneObject> segment;
    PipeList pipes;
    LiquidList accepts;
    Ref<WaterEffectController> flow;
    std::vector<Report> reports;
    float start = 0;
};

// At 2 units a second A takes 1 s, B 1.5 s and P 0.5 s, 3 s in all. The source's own pipe adds no
// delay. The looks at 0.5, 1.1, 2.6 and 3.1 s each fall between two of these moments.
TEST_F(FlowSearchTest, LiquidRunsPipeByPipeAndReachesTheTargetWhenItsPipeIsFull) {
    SpawnLine();
    // The walk lays the liquid at once; the animations follow the front at 2 units a second.
    EXPECT_EQ(Target()->Liquid(), LiquidType::Water);
    EXPECT_EQ(pipes[1]->NearPipes(), (PipeList{pipes[0], pipes[2]}));
    RunFor(0.5f);
    EXPECT_EQ(Flowing(), (std::vector<bool>{true, true, false, false}));  // A fills from 0 s to 1 s
    RunFor(0.6f);
    EXPECT_EQ(Flowing(), (std::vector<bool>{true, true, true, false}));  // B from 1 s to 2.5 s
    RunFor(1.5f);
    EXPECT_EQ(Flowing(), (std::vector<bool>{true, true, true, true}));  // P from 2.5 s to 3 s
    EXPECT_TRUE(reports.empty());
    RunFor(0.5f);
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_NEAR(reports[0].time, 3, 0.05f);
    EXPECT_EQ(reports[0].liquid, LiquidType::Water);
}

// The change happens inside the converter: A before it still holds water, while B itself already
// counts as acid.
TEST_F(FlowSearchTest, AConverterTurnsWhatPassesIntoItsOwnLiquid) {
    SpawnLine(PipeJson("B", 3, 3, R"(, "liquidConverter": "Acid")", "ConverterPipe"), "Acid");
    EXPECT_EQ(pipes[1]->LiquidInPipe(), LiquidType::Water);
    EXPECT_EQ(pipes[2]->LiquidInPipe(), LiquidType::Acid);
    EXPECT_EQ(Target()->Liquid(), LiquidType::Acid);
    RunFor(3.2f);
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].liquid, LiquidType::Acid);
}

// The report carries the liquid that came, not the one wanted, which leaves the verdict to whoever
// listens.
TEST_F(FlowSearchTest, ATargetThatGetsAWrongLiquidIsStillReported) {
    SpawnLine(PipeJson("B", 3, 3), "Acid");
    RunFor(3.2f);
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].liquid, LiquidType::Water);
}

TEST_F(FlowSearchTest, TargetsReportByTheirRules) {
    struct Case {
        const char* name;
        const char* accepted;
        bool isAllRequire;
        // What the dry pipe's end accepts; when empty, P's end is the only target. No liquid ever
        // reaches D, so wanting water there is never met and wanting None always is.
        std::optional<LiquidList> dryAccepts;
        bool isReported;
    };
    for (const Case& c : std::vector<Case>{
             {"a target that must stay dry, reported only with plumber fail",
              "None",
              false,
              {},
              IsPlumberFailEnabled()},
             {"all required, another target still waiting for water", "Water", true, LiquidList{LiquidType::Water},
              false},
             {"all required, the other target one that must stay dry", "Water", true, LiquidList{LiquidType::None},
              true},
             {"all required, but a wrong liquid arrives", "Acid", true, LiquidList{LiquidType::Water}, true},
         }) {
        SCOPED_TRACE(c.name);
        SpawnLine(PipeJson("B", 3, 3), c.accepted, c.isAllRequire, c.dryAccepts);
        RunFor(3.2f);
        EXPECT_EQ(reports.size(), c.isReported ? 1u : 0u);
        // The next line of pipes is built in the same place, so the old one has to be gone first
        // or their connectors would overlap. The lists are cleared because SpawnLine and the event
        // handler only append.
        Destroy(segment);
        RunFrames(1);
        pipes.clear();
        reports.clear();
    }
}

TEST_F(FlowSearchTest, CuttingAJointDrainsThePartBehindIt) {
    SpawnLine();
    RunFor(3.2f);
    // P is pulled away from B: the joint breaks at the next physics step.
    pipes[3]->GetTransform()->SetPosition({6, 10, 0});
    // The joint is broken by physics, not by the move itself, so frames must run before the update
    // is asked for.
    RunFrames(2);
    EXPECT_TRUE(pipes[2]->NearPipes().empty() || pipes[2]->NearPipes() == PipeList{pipes[1]});
    flow->OnWaterRouteUpdated_UpdateWaterEffect(nullptr, &pipes, pipes[3]->Connectors()[0]);
    // The liquid is taken away within the call; the flow flags follow only after some frames.
    EXPECT_EQ(pipes[3]->LiquidInPipe(), LiquidType::None);
    EXPECT_EQ(pipes[2]->LiquidInPipe(), LiquidType::Water);
    RunFrames(2);
    EXPECT_EQ(Flowing(), (std::vector<bool>{true, true, true, false}));
    // B's end is open now, and pours once the liquid stands in it.
    RunFor(0.1f);
    EXPECT_TRUE(pipes[2]->Connectors()[1]->IsPouring());
    EXPECT_TRUE(segment->GetTransform()->Find("B/Out")->GetComponentInChildren<ParticleSystem>()->IsEmitting());
    RunFor(3);
    // Still the one report from the first fill: neither the cut nor B's pouring end adds another.
    EXPECT_EQ(reports.size(), 1u);
}

/// A valve's turn can break a joint and make the next in one physics step: by the time the cut's route update comes,
/// the cut connector is joined again, and the fill has come through it. Nothing that still runs is drained.
TEST_F(FlowSearchTest, ACutConnectorJoinedAgainKeepsTheLiquidThatReachesIt) {
    SpawnLine();
    RunFor(3.2f);
    ASSERT_TRUE(Target()->IsPouring());
    // B's entry is still joined to A, which stands for a joint broken and made again before the
    // update arrives.
    const Ref<BaseConnector> cut = pipes[2]->Connectors()[0];
    ASSERT_TRUE(cut->IsConnected());
    flow->OnWaterRouteUpdated_UpdateWaterEffect(nullptr, nullptr, cut);
    // As long as the whole line takes to fill, so a drain that creeps along the pipes would have
    // shown by then.
    RunFor(3);
    EXPECT_EQ(Target()->Liquid(), LiquidType::Water);
    EXPECT_EQ(Flowing(), (std::vector<bool>{true, true, true, true}));
    EXPECT_TRUE(Target()->IsPouring());
    // Joined again but cut off from the source, it is drained.
    pipes[2]->GetTransform()->SetPosition({3, 10, 0});
    // B and P move together and stay joined to each other. The connector passed below is therefore
    // connected, but no path leads from it to the source, and that is what decides.
    pipes[3]->GetTransform()->SetPosition({6, 10, 0});
    RunFrames(2);
    flow->OnWaterRouteUpdated_UpdateWaterEffect(nullptr, nullptr, pipes[3]->Connectors()[0]);
    RunFor(4);
    EXPECT_EQ(Target()->Liquid(), LiquidType::None);
    EXPECT_FALSE(Target()->IsPouring());
}

// At 0.5 s A is half full, B is due at 1 s and P at 2.5 s. The 4 s run after the cut goes past
// both, and past the report due at 3 s.
TEST_F(FlowSearchTest, CuttingBeforeTheLiquidGetsThereCallsOffThePendingFills) {
    SpawnLine();
    RunFor(0.5f);
    // B and P go together, still joined to each other.
    pipes[2]->GetTransform()->SetPosition({3, 10, 0});
    pipes[3]->GetTransform()->SetPosition({6, 10, 0});
    RunFrames(2);
    flow->OnWaterRouteUpdated_UpdateWaterEffect(nullptr, &pipes, pipes[2]->Connectors()[0]);
    RunFor(4);
    EXPECT_EQ(Flowing(), (std::vector<bool>{true, true, false, false}));
    EXPECT_TRUE(reports.empty());
}

TEST_F(FlowSearchTest, PendingCallsEndWithTheirSegment) {
    SpawnLine();
    RunFor(1.5f);
    // At 1.5 s B is filling, and P's fill and the report are still to come, so there are running
    // and waiting calls to end.
    Destroy(segment);
    RunFrames(1);
    // The next attempt: nothing of the old one may report on it.
    reports.clear();
    RunFor(3);
    EXPECT_TRUE(reports.empty());
    // Counts the tweens of the whole program, so one left behind by the old segment would be seen
    // even if it reported nothing.
    EXPECT_EQ(Tween::ActiveCount(), 0);
}

// The values start at 1 because an empty queue gives 0, which ends the loop. Key 0 yields 2 and 5,
// key 1 yields 4, and key 2 yields 1 and 3, in the order they were put in.
TEST(PriorityQueueTest, SmallestKeyFirstAndEqualKeysInTheirOrder) {
    PriorityQueue<float, int> queue;
    for (const auto& [key, value] : std::vector<std::pair<float, int>>{{2, 1}, {0, 2}, {2, 3}, {1, 4}, {0, 5}}) {
        queue.Enqueue(key, value);
    }
    std::vector<int> order;
    for (int value = queue.Dequeue(); value != 0; value = queue.Dequeue()) order.push_back(value);
    EXPECT_EQ(order, (std::vector<int>{2, 5, 4, 1, 3}));
}

TEST(ConverterGradientTest, IncomingColourThenOutgoingColourAtTheirTimes) {
    const Color in = Color::FromVector({1, 0, 0, 1});
    const Color out = Color::FromVector({0, 0, 1, 1});
    struct Case {
        std::vector<float> starts, ends;
        std::vector<std::pair<float, Color>> keys;
    };
    // The first list holds the times of the incoming colour, the second those of the outgoing one.
    // A list may hold one time or two, and each time becomes one key: {0} and {0.6, 1} give three.
    for (const Case& c : std::vector<Case>{{{0, 0.3f}, {0.6f, 1}, {{0, in}, {0.3f, in}, {0.6f, out}, {1, out}}},
                                           {{0}, {0.6f, 1}, {{0, in}, {0.6f, out}, {1, out}}}}) {
        const Gradient gradient = ConverterLiquidEffectController::Blend(in, out, c.starts, c.ends);
        ASSERT_EQ(gradient.Keys().size(), c.keys.size());
        for (std::size_t i = 0; i < c.keys.size(); ++i) {
            EXPECT_FLOAT_EQ(gradient.Keys()[i].time, c.keys[i].first);
            EXPECT_EQ(gradient.Keys()[i].color, c.keys[i].second);
        }
    }
}

}  // namespace
}  // namespace Drennick::Pipes
