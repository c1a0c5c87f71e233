/*
 * Checks two helpers: a weighted random choice, and records whose JSON names the class to build.
 * The choice adds up the weights, asks a random source for a number within that total and walks
 * the weights until the number is covered. A scripted source makes each outcome exact. The records
 * are read back through PolymorphicObject, which builds just the classes registered with it.
 */
#include "level_world/helpers/polymorphic_object.h"
#include "level_world/helpers/probability_calculator.h"
#include "support/engine_test.h"

namespace Kestro::HelperClasses::ProbabilityCalc {
namespace {

/// Gives the draws it was told, and counts them.
struct ScriptedRandom : IRandom {
    // Returns the scripted number whatever the maximum, so a case can place the draw exactly on a
    // boundary. The maximum is kept so that the total can be checked.
    float NextFloat(float maxValue) override {
        lastMaximum = maxValue;
        ++draws;
        return draw;
    }

    float draw = 0;
    float lastMaximum = 0;
    int draws = 0;
};

TEST(ProbabilityCalculator, EachWeightOwnsItsShareOfTheTotal) {
    struct Case {
        std::vector<float> weights;
        float draw;
        int chosen;
    };
    // A share includes its upper end: with weights 1 and 3, a draw of 1 still picks index 0 and
    // 1.01 picks index 1. Zero and negative weights are passed over even by a draw of 0, and when
    // no weight is positive the answer is -1.
    const std::vector<Case> cases{
        {{1, 3}, 0.5f, 0}, {{1, 3}, 1, 0},     {{1, 3}, 1.01f, 1},   {{1, 3}, 4, 1},
        {{1, 3}, 0, 0},    {{0, 2, 1}, 0, 1},  {{0, 2, 1}, 0.1f, 1}, {{0, 2, 1}, 2.5f, 2},
        {{0, 0}, 0, -1},   {{-1, 2}, 0.5f, 1}, {{-1, 0, 2}, 0, 2},
    };
    for (const Case& c : cases) {
        ScriptedRandom random;
        random.draw = c.draw;
        EXPECT_EQ(ProbabilityCalculator::GetChoiceIndexWithWeights(&random, c.weights), c.chosen)
            << testing::PrintToString(c.weights) << ", draw " << c.draw;
        // The maximum is the plain sum, with negative weights counted in: -1 and 2 ask for a draw
        // up to 1.
        EXPECT_EQ(random.lastMaximum, std::accumulate(c.weights.begin(), c.weights.end(), 0.0f));
    }
}

TEST(ProbabilityCalculator, ALoneWeightIsChosenWithoutADrawAndNoWeightsAreAnError) {
    ScriptedRandom random;
    // With a single entry its value is not looked at, so even 0 or -2 gives index 0, unlike two
    // zero weights, which give -1.
    for (const float weight : {1.0f, 0.0f, -2.0f})
        EXPECT_EQ(ProbabilityCalculator::GetChoiceIndexWithWeights(&random, std::vector{weight}), 0);
    EXPECT_EQ(random.draws, 0);

    EXPECT_THROW(ProbabilityCalculator::GetChoiceIndexWithWeights(nullptr, nullptr), ArgumentNullError);
    EXPECT_THROW(ProbabilityCalculator::GetChoiceIndexWithWeights(&random, std::vector<float>{}), OutOfRangeError);
    const FloatArrayWeightProvider two(std::vector{1.0f, 1.0f});
    // A provider passed without a source is an error here, whereas the list overload in the next
    // test accepts having none.
    EXPECT_THROW(ProbabilityCalculator::GetChoiceIndexWithWeights(&two), ArgumentNullError)
        << "only the wrapping overloads fall back to the default source";
}

TEST(ProbabilityCalculator, EveryKindOfWeightsChoosesAlike) {
    const Runtime runtime;  // For the game's random source.
    struct Item : IWeight {
        explicit Item(int weight) : weight(weight) {}
        float GetWeight() const override { return static_cast<float>(weight); }
        int weight;
    };
    ScriptedRandom random;
    // The total is 2 + 0 + 3 = 5. A draw of 2.5 lies beyond the first share, the second is empty,
    // and so index 2 is chosen in all three forms.
    random.draw = 2.5f;
    const std::vector<int> integers{2, 0, 3};
    const std::vector<Item> items{Item(2), Item(0), Item(3)};
    int asked = 0;
    const auto byFunction = [&](const int& weight) {
        ++asked;
        return static_cast<float>(weight);
    };
    EXPECT_EQ(ProbabilityCalculator::GetChoiceIndexWithWeights(integers, &random), 2);
    EXPECT_EQ(ProbabilityCalculator::GetChoiceIndexWithWeights(items, &random), 2);
    EXPECT_EQ(ProbabilityCalculator::GetChoiceIndexWithWeights(integers, byFunction, &random), 2);
    // Three weights read twice make six calls. A weight function must therefore give the same
    // answer both times, or the walk would not match the total.
    EXPECT_EQ(asked, 6) << "the weights are read once for the total and once for the walk";

    // A missing source falls back to the game's own, whose draws lie within the total.
    const int chosen = ProbabilityCalculator::GetChoiceIndexWithWeights(integers);
    // Index 1 has weight 0, so no draw can choose it.
    EXPECT_TRUE(chosen == 0 || chosen == 2) << chosen;
}

}  // namespace
}  // namespace Kestro::HelperClasses::ProbabilityCalc

namespace {

struct Prize : PolymorphicObject {
    // Handing its own type to the base gives the record the AssemblyQualifiedName that is later
    // written into its JSON.
    Prize() : PolymorphicObject(typeid(Prize)) {}

    int amount = 0;

    AUTHORED_FIELDS(Prize, PolymorphicObject, amount);
};

struct Medal : PolymorphicObject {
    Medal() : PolymorphicObject(typeid(Medal)) {}

    std::string title;

    AUTHORED_FIELDS(Medal, PolymorphicObject, title);
};

/// Registered as a type, but no record.
struct Stranger : Object {
    int amount = 0;

    AUTHORED_FIELDS(Stranger, Object, amount);
};

struct PolymorphicObjectTest : EngineTest {
    PolymorphicObjectTest() {
        PolymorphicObject::Register<Prize>(Types());
        PolymorphicObject::Register<Medal>(Types());
        // Added to the general type table only, not through PolymorphicObject::Register. That
        // difference is what the last test relies on.
        Types().Add<Stranger>();
    }

    static std::string JsonOf(const std::string& className, const std::string& fields) {
        // `fields` is pasted in as it is, so it has to be valid JSON members without the
        // surrounding braces.
        return fmt::format(R"({{"AssemblyQualifiedName": "{}", {}}})", className, fields);
    }
};

TEST_F(PolymorphicObjectTest, ARecordComesBackAsTheClassItNames) {
    const std::string medal = JsonOf(Medal().AssemblyQualifiedName, R"("title": "Gold")");
    // Asking for the base class leaves the choice to the name in the JSON, and the cast below
    // shows that a Medal was built.
    const std::shared_ptr<PolymorphicObject> record = PolymorphicObject::FromJson<PolymorphicObject>(medal);
    const auto asMedal = std::dynamic_pointer_cast<Medal>(record);
    ASSERT_TRUE(asMedal);
    EXPECT_EQ(asMedal->title, "Gold");
    EXPECT_EQ(PolymorphicObject::FromJson<Prize>(JsonOf(Prize().AssemblyQualifiedName, R"("amount": 5)"))->amount, 5);

    EXPECT_EQ(PolymorphicObject::FromJson<Prize>("null"), nullptr);
    // The JSON is sound and its class is registered, but a Medal is not a Prize, so the request is
    // refused with an error and not with a null pointer.
    EXPECT_THROW(PolymorphicObject::FromJson<Prize>(medal), InvalidOperationError);
}

TEST_F(PolymorphicObjectTest, OnlyRegisteredRecordsAreEverBuilt) {
    // Being a known type is not enough: Stranger is in the type table, yet it is rejected just
    // like a name that belongs to no class.
    for (const std::string& name : {QualifiedTypeName(typeid(Stranger)), QualifiedTypeName(typeid(SceneObject)),
                                    std::string("NoSuchClass"), std::string()}) {
        EXPECT_THROW(PolymorphicObject::FromJson<PolymorphicObject>(JsonOf(name, R"("amount": 1)")), KeyNotFoundError)
            << name;
    }
}

}  // namespace
