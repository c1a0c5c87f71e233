/*
 * Checks how the tutorial picks a hose to point at: the one fewest joints away from the source.
 * The tests build a graph by writing the NearPipes lists directly, with no connectors or physics,
 * so a joint exists only in the directions that a test enters. The fixture also keeps the created
 * pipes, whose number goes into the search.
 */
#include "puzzle/segments/tutorials/tutorial_calculator.h"
#include "app/register_types.h"
#include "puzzle/hoses/corrugated_hose.h"
#include "support/engine_test.h"

namespace Drennick::Pipes {
namespace {

/// Pipes and hoses that are never created, joined by hand.
class TutorialCalculatorTest : public EngineTest {
protected:
    TutorialCalculatorTest() {
        App::RegisterAllTypes(Types());
        shelf = Spawn(R"({"active": false})");
    }

    // The pipes are created under an inactive object. Each one is recorded, so all of them must be
    // added before FirstHose reads the count.
    Ref<Pipe> Add(const std::string& name, bool isHose = false) {
        const Ref<SceneObject> object = SceneObject::Create(name, shelf->GetTransform());
        const Ref<Pipe> pipe =
            isHose ? Ref<Pipe>(object->AddComponent<CorrugatedHose>()) : object->AddComponent<Pipe>();
        pipes.push_back(pipe);
        return pipe;
    }

    Ref<CorrugatedHose> FirstHose(const Ref<Pipe>& from) const {
        return TutorialCalculator().GetFirstHose(from, static_cast<int>(pipes.size()));
    }

    Ref<SceneObject> shelf;
    PipeList pipes;
};

TEST_F(TutorialCalculatorTest, ASourceThatIsAHosePointsFromItself) {
    const auto hose = Add("H", true);
    EXPECT_EQ(FirstHose(hose), hose);
}

TEST_F(TutorialCalculatorTest, TheNearestHoseWinsAndARingIsScannedFromItsEnd) {
    const auto source = Add("S");
    const auto a = Add("A");
    const auto b = Add("B");
    const auto far = Add("Far", true);
    const auto nearA = Add("NearA", true);
    const auto nearB = Add("NearB", true);
    source->NearPipes() = {a, b};
    a->NearPipes() = {source, nearA};
    // Far is also two joints from the source, so distance alone does not decide: the ring is
    // NearB, Far, NearA, and its last entry wins.
    b->NearPipes() = {source, nearB, far};
    nearA->NearPipes() = {a, far};
    // The second ring is gathered from B's neighbours first, then A's, and scanned from its end.
    EXPECT_EQ(FirstHose(source), nearA);
    b->NearPipes() = {source, nearB};
    a->NearPipes() = {source};
    EXPECT_EQ(FirstHose(source), nearB);
}

TEST_F(TutorialCalculatorTest, ANetworkWithoutAHoseHasNoTutorial) {
    const auto source = Add("S");
    const auto a = Add("A");
    // The doubled entries point back and forth, so the search must end although the lists form a
    // loop.
    source->NearPipes() = {a, a};
    a->NearPipes() = {source, source};
    EXPECT_FALSE(FirstHose(source));
}

}  // namespace
}  // namespace Drennick::Pipes
