/*
 * Fixes the JSON format that saved data depends on: the exact text written, the types that untyped
 * numbers take, and which bad input yields null, a default or an exception. Named and Pet give the
 * typed reader a base class, an optional, an enum and a map with integer keys. The last test goes
 * through Encode and Decode, the layer that turns wrapper types into DataValue trees.
 */
#include "framework/serialization/json_serialized_value.h"
#include "framework/serialization/serializable_dictionary.h"
#include "framework/serialization/serialized_value.h"
#include "support/engine_test.h"

using namespace Modules::General;

namespace {

enum class Mood { Calm, Cross };
ENUM_NAMES(Mood, Calm, Cross);

struct Named {
    std::string name = "none";

    AUTHORED_RECORD(Named, name);
};

struct Pet : Named {
    int age = 5;
    float weight = 2;
    std::optional<std::string> owner;
    Mood mood = Mood::Calm;
    std::map<int, bool> tricks;

    // Naming the base makes its fields part of the record; they are written after Pet's own, so
    // name comes last.
    AUTHORED_FIELDS(Pet, Named, age, weight, owner, mood, tricks);
};

}  // namespace

class JsonTest : public EngineTest {};

TEST_F(JsonTest, WritesCompactAsciiThatReadsBack) {
    const DataValue value = DataValue::Map{{"z", 0.1f}, {"a", DataValue::List{true, nullptr, "é\n\"😀"}}};
    const std::string text = Json::Serialize(value);
    // Keys keep their insertion order, and a character beyond 16 bits is written as a surrogate
    // pair.
    EXPECT_EQ(text, R"({"z":0.1,"a":[true,null,"\u00e9\n\"\ud83d\ude00"]})");
    EXPECT_EQ(Json::Deserialize(text), value);
}

TEST_F(JsonTest, UntypedNumbersKeepTheirSize) {
    // 5000000000 does not fit 32 bits and stays whole in a wider integer. The malformed 1x becomes
    // 0 without spoiling the list.
    EXPECT_EQ(Json::Deserialize("[2, 1.5, 5000000000, 1E+20, 1x]"), (DataValue::List{2, 1.5f, 5000000000, 1e20, 0}));
}

TEST_F(JsonTest, BrokenTextIsNull) {
    for (const char* text : {"", "{\"a\":1", "{\"a\" 1}", "[1,", "[nope]", "}"})
        EXPECT_TRUE(Json::Deserialize(text).IsNull()) << text;
    // Depth has to be bounded: a reader that recursed for each bracket could exhaust the stack
    // here.
    EXPECT_TRUE(Json::Deserialize(std::string(100000, '[')).IsNull());
}

TEST_F(JsonTest, RecordsSkipNullsAndDropWhatDoesNotFit) {
    const Pet pet =
        Json::Deserialize<Pet>(R"({"name":"Rex","age":1.5,"weight":"x","mood":"Cross","tricks":{"3":true},"?":[]})")
            .value();
    // The 1.5 does not fit an int and leaves 0, not the default 5, while the text for weight
    // leaves its 2. The empty owner is omitted and the unknown key ignored.
    EXPECT_EQ(Json::Serialize(pet), R"({"age":0,"weight":2,"mood":1,"tricks":{3:true},"name":"Rex"})");
    EXPECT_THROW(Json::Deserialize<Pet>(R"({"mood":"Glad"})"), FormatError);
    EXPECT_THROW(Json::Deserialize<Pet>(R"({"tricks":{"sit":true}})"), FormatError);
    EXPECT_THROW(Json::Deserialize<Pet>("[]"), InvalidOperationError);

    JSONSerializer::SerializeEnumAsString() = true;
    EXPECT_EQ(Json::Serialize(Mood::Cross), "\"Cross\"");
    // The flag served one Serialize call and has reset itself, so the enum is a number again.
    EXPECT_EQ(Json::Serialize(Mood::Cross), "1");
}

TEST_F(JsonTest, ConvertsDatesAndCurves) {
    Slot<WallClock>().Set({2026, 1, 1}, TimeSpan::FromHours(2));
    const DateTime noon(2026, 3, 10, 12, 0, 0, DateTimeKind::Local);
    const std::string text = Json::Serialize(noon + TimeSpan{5});
    // Local noon at an offset of two hours is 10:00 UTC. The 5 extra ticks are lost because the
    // text holds whole seconds.
    EXPECT_EQ(text, R"({"__type":"DateTime","iso":"2026-03-10T10:00:00Z"})");
    EXPECT_EQ(std::any_cast<DateTime>(*Json::Deserialize<std::any>(text)), noon);
    EXPECT_FLOAT_EQ(Json::Deserialize<Curve>(Json::Serialize(Curve::Linear(0, 0, 2, 4)))->Evaluate(0.5f), 1);
}

TEST_F(JsonTest, StoredValuesComeBack) {
    using namespace Serialization;
    // The third key has no value to pair with, so it is dropped.
    const auto map = Decode<SerializableDictionary<std::string, int>>(
        DataValue::Parse(R"({"keysList":["a","b","c"],"valuesList":[1,2]})"));
    EXPECT_THAT(map.Keys(), testing::ElementsAre("a", "b"));
    EXPECT_EQ(map.Get("c", 9), 9);

    EXPECT_EQ(std::any_cast<float>(Decode<SerializedValue>(Encode(SerializedValue(1.5f, "speed"))).Value()), 1.5f);
    // The literal is a double, which SerializedValue does not accept, unlike the float above.
    EXPECT_THROW(SerializedValue(1.5, "speed"), KeyNotFoundError);

    JSONSerializedValue stored;
    EXPECT_FALSE(Decode<JSONSerializedValue>(Encode(stored)).Value().has_value());
    stored.SetValue(Named{"Rex"});
    EXPECT_EQ(std::any_cast<Named>(Decode<JSONSerializedValue>(Encode(stored)).Value()).name, "Rex");
}
