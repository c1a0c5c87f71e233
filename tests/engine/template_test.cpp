/*
 * Checks how JSON text becomes templates, data assets and live copies, and how long the store
 * keeps them. The fixture registers the types that the JSON names and adds small files as text;
 * tests then load them, copy them or include them in other trees. References written as paths must
 * end up inside the copy that holds them, while assets are shared. The last test follows ownership
 * through weak pointers, which watch an asset without keeping it loaded.
 */
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/sprite.h"
#include "support/engine_test.h"

namespace {

enum class Side { Left, Right };
ENUM_NAMES(Side, Left, Right);

struct Place {
    Ref<Transform> point;
    Side side = Side::Left;
    AUTHORED_RECORD(Place, point, side);
};

struct Prize : Object {
    AUTHORED_FIELDS(Prize, Object);
};

struct CoinPrize : Prize {
    Ref<SceneObject> pile;
    AUTHORED_FIELDS(CoinPrize, Prize, pile);
};

struct Prices : Asset {
    int hat = 0;
    int pet = 0;
    AUTHORED_FIELDS(Prices, Asset, hat, pet);
};

struct Room : Behaviour {
    OrderedMap<Ref<Transform>, std::vector<Side>> doors;
    Place place;
    std::vector<std::unique_ptr<Prize>> prizes;
    std::shared_ptr<Prices> prices;
    Ref<Room> next;
    Curve curve;
    Color tint;
    float size = 1;
    AUTHORED_FIELDS(Room, Behaviour, doors, place, prizes, prices, next, curve, tint, size);
};

struct TemplateTest : EngineTest {
    TemplateTest() {
        Types().Add<Room, CoinPrize, Prices>();
        Assets().AddText("Base.json", R"({"$type": "Prices", "hat": 1, "pet": 2})");
        // Takes hat 1 from Base and replaces its pet 2 with 5.
        Assets().AddText("Sale.json", R"({"$type": "Prices", "$include": "Base", "pet": 5})");
        // The default for "$size" is 2, which an includer may replace. "Door/Knob" and "./Door"
        // are paths within the room, whereas "@Room" names the template itself and so stays the
        // same in copies.
        Assets().AddText("Room.json", R"({
            "params": {"size": 2},
            "Room": {"doors": {"Door": ["Right"]}, "place": {"point": "Door/Knob", "side": "Right"}, "size": "$size",
                     "prizes": [{"$type": "CoinPrize", "pile": "./Door"}], "prices": "Sale", "next": "@Room"},
            "children": {"Door": {"position": [1, 2], "children": {"Knob": {}}}}})");
    }
};

TEST_F(TemplateTest, CopiesRemapReferencesInsideMapsAndRecords) {
    const Ref<Room> original = Assets().LoadTemplate<Room>("Room");
    // Copies a copy, so remapping must also work when the source is no template. Map keys, records
    // and owned prizes must each point into the newest room; a key left on the old Door would make
    // the lookup below fail.
    const Ref<Room> room = Instantiate(Instantiate(original));
    const Ref<Transform> door = room->GetTransform()->Find("Door");

    EXPECT_EQ(room->Name(), "Room");
    EXPECT_THAT(room->doors.At(door), testing::ElementsAre(Side::Right));
    EXPECT_TRUE(room->place.point == door->Find("Knob"));
    EXPECT_TRUE(dynamic_cast<CoinPrize&>(*room->prizes.at(0)).pile == door->GetObject());
    // Equal pointers: copies share the asset and do not clone it.
    EXPECT_EQ(room->prices, original->prices);
    EXPECT_EQ(std::pair(room->prices->hat, room->prices->pet), std::pair(1, 5));
}

// Room#1 changes a parameter and, by path, one nested object. Room#2 replaces only the point of
// its place, so side keeps the included Right and does not fall back to the record's default Left.
// Its point may also reach into a sibling.
TEST_F(TemplateTest, AnIncluderStatesOnlyWhatDiffers) {
    const Ref<SceneObject> house = Spawn(R"({"children": {
        "Room#1": {"include": "Room", "with": {"size": 7}, "children": {"Door/Knob": {"active": false}}},
        "Room#2": {"include": "Room", "Room": {"place": {"point": "Room#1/Door"}}}}})");
    const std::vector<Ref<Room>> rooms = house->GetComponentsInChildren<Room>();

    ASSERT_EQ(rooms.size(), 2u);
    EXPECT_EQ(rooms[0]->size, 7);
    EXPECT_FALSE(rooms[0]->place.point->GetObject()->ActiveSelf());
    EXPECT_TRUE(rooms[1]->place.point == rooms[0]->GetTransform()->Find("Door"));
    EXPECT_EQ(rooms[1]->place.side, Side::Right);
    EXPECT_TRUE(rooms[1]->next->GetObject()->IsTemplate());
}

TEST_F(TemplateTest, FaultsNameTheFileAndTheField) {
    // Nested faults are named by a dotted path, with an index for list items: "prizes.0" is the
    // first prize, refused because Prices does not derive from Prize.
    const std::pair<const char*, const char*> cases[] = {
        {R"({"Room": {"size": )", "parse error"},
        {R"([])", "expected an object"},
        {R"({"Attic": {}})", "Attic"},
        {R"({"Prices": {}})", "not a component"},
        {R"({"colour": 1})", "colour"},
        {R"({"Room": {"place": {"sid": 1}}})", "place: unknown field \"sid\""},
        {R"({"Room": {"place": {"side": "Up"}}})", "place.side"},
        {R"({"Room": {"doors": {"Nowhere": []}}})", "doors.Nowhere"},
        {R"({"Room": {"prices": "../../etc/passwd"}})", "prices: the path"},
        {R"({"Room": {"prizes": [{"$type": "Prices"}]}})", "prizes.0"},
        {R"({"include": "Room", "with": {"sise": 1}})", "sise"},
        {R"({"children": {"Loop": {"include": "Bad"}}})", "includes itself"},
    };
    // Each round puts new text under the same name, so it must replace the text of the round
    // before.
    for (const auto& [json, expected] : cases) {
        Assets().AddText("Bad.json", json);
        EXPECT_THAT([] { Assets().LoadTemplate("Bad"); },
                    testing::ThrowsMessage<ContentError>(
                        testing::AllOf(testing::HasSubstr("Bad.json"), testing::HasSubstr(expected))));
    }
}

TEST_F(TemplateTest, LoadsAreCachedAndAsynchronousOnesEndLater) {
    // A missing file and an asset of another type both give null and do not throw.
    EXPECT_FALSE(Assets().Load<Prices>("Missing"));
    EXPECT_FALSE(Assets().Load<Layers>("Sale"));

    // The direct load overtakes the asynchronous one, which still completes only in a later frame
    // and yields the same object.
    const auto load = Assets().LoadAsync<Prices>("Sale");
    const std::shared_ptr<Prices> prices = Assets().Load<Prices>("Sale");
    EXPECT_FALSE(load.IsCompleted());
    RunFrames();
    EXPECT_EQ(load.Result(), prices);

    Assets().Unload("Sale");
    // The old asset is still held here, so the new one cannot reuse its address and the comparison
    // is sound.
    EXPECT_NE(Assets().Load<Prices>("Sale"), prices);
}

TEST_F(TemplateTest, WhatOnlyTheStoreHoldsIsForgottenIfItLoadsAgainTheSame) {
    constexpr const char* window = "Models/Rooms/Bathroom/Window";
    Assets().AddText("Framed.json", R"({"MeshRenderer": {"mesh": "Models/Rooms/Bathroom/Window"}})");
    const Ref<SceneObject> framed = Assets().LoadTemplate("Framed");
    const std::weak_ptr<const DataValue> parsed = Assets().ReadJson("Framed");
    const Ref<SceneObject> copy = Instantiate(framed);
    const std::shared_ptr<Mesh> held = Assets().Load<Mesh>("Models/Rooms/Bathroom/Bathtub");
    const std::weak_ptr<Mesh> unused = Assets().Load<Mesh>("Models/Rooms/Bathroom/Sink");
    const std::weak_ptr<Texture> picture = Assets().Load<Sprite>("Sprites/Liquids/Acid")->texture;
    const std::weak_ptr<Mesh> inTemplate = Assets().Load<Mesh>(window);
    const std::weak_ptr<Prices> data = Assets().Load<Prices>("Sale");
    // The local pointer dies when the lambda returns, which leaves the store as the only owner.
    std::weak_ptr<Mesh> made = [] {
        const auto mesh = std::make_shared<Mesh>();
        Assets().Add("Made", mesh);
        return mesh;
    }();

    EXPECT_EQ(Assets().UnloadUnused(), 3) << "the sink, and the sprite with its texture";
    EXPECT_TRUE(unused.expired());
    EXPECT_TRUE(picture.expired());
    EXPECT_TRUE(parsed.expired()) << "the template's parsed file, which it does not hold";
    EXPECT_EQ(Assets().Load<Mesh>("Models/Rooms/Bathroom/Bathtub"), held);
    EXPECT_FALSE(inTemplate.expired() || data.expired() || made.expired()) << "held, not reloadable, made by code";
    EXPECT_TRUE(Assets().Load<Mesh>("Models/Rooms/Bathroom/Sink")) << "loaded again";

    Assets().UnloadTemplate("Framed");
    RunFrames();
    EXPECT_FALSE(framed);
    // Drops the sink that the check above loaded again, so that the count of 1 further down is the
    // window alone.
    Assets().UnloadUnused();
    ASSERT_TRUE(copy);
    EXPECT_FALSE(inTemplate.expired()) << "the copy holds it still";
    Destroy(copy);
    RunFrames();
    EXPECT_EQ(Assets().UnloadUnused(), 1);
    EXPECT_TRUE(inTemplate.expired());
    const Ref<SceneObject> again = Assets().LoadTemplate("Framed");
    ASSERT_TRUE(again);
    EXPECT_EQ(again->GetComponent<MeshRenderer>()->GetMesh()->AssetPath(), window);
}

}  // namespace
