/*
 * Checks how the special kinds of level stage their characters and props, and what happens when a
 * liquid arrives at the target. The fixture adds level data, characters and effects as text assets
 * before the level service starts. SpawnSegment then builds a segment of one kind, Reach puts a
 * liquid into its single target and raises the event for it, and the tests read which children
 * have appeared under the named anchors. Water is the liquid the target asks for. Tests that go
 * through several cases dispose and destroy each segment before spawning the next.
 */
#include "app/register_types.h"
#include "engine/animation/animator.h"
#include "engine/particles/particle_system.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "game_services/levels/level.h"
#include "game_services/levels/level_service.h"
#include "game_services/services_hub.h"
#include "level_world/characters/character.h"
#include "puzzle/pipes/water_effect_controller.h"
#include "puzzle/segments/level_segment.h"
#include "puzzle/segments/levels/reference_level.h"
#include "support/engine_test.h"

namespace Drennick::Pipes {
namespace {

using Kestro::Services::ThemeType;

/// A pipe with one connector, which is the segment's target.
constexpr const char* targetJson = R"("T": {"Pipe": {"conections": ["T/Connector"]},
    "children": {"Connector": {"PipeConnector": {}}}})";

/// The props of every kind: where the car or the converter stands, the effect anchors and a thing to blast.
constexpr const char* propsJson = R"(
    "Plumber": {"position": [-4, -10, 0]}, "Girl": {"position": [4, -10, 0]}, "Pig": {"position": [0, -10, 0]},
    "Stand": {"position": [6, -8, 0], "SpeciallLevelFlipItem": {"isFlipped": true}},
    "Cars": {"ThemeBasedTemplateContainer": {"themeObjects": [
        {"themeType": "Third", "objectTemplate": "@Test/Car"},
        {"themeType": "Thirteenth", "objectTemplate": "@Test/LuxuryCar"}]}},
    "Converters": {"ListTemplatesContainer": {"objects": ["@Test/Converter"]}},
    "CarFx": {"MeshMarker": {"myMeshPart": "Car_Gasoline"}},
    "LabFx": {"MeshMarker": {"myMeshPart": "Lab_Converter"}},
    "LabFlames": {"MeshMarker": {"myMeshPart": "Lab_Converter_Explosion"}},
    "Dream": {"MeshMarker": {"myMeshPart": "DreamsBubble"}},
    "Stove": {"MeshMarker": {"myMeshPart": "Kitchen_Stove"}},
    "Pan": {"FinalVfxMarker": {}, "children": {"Flame": {"ParticleSystem": {"loop": true, "rate": 4}}}},
    "Grill": {"MeshMarker": {"myMeshPart": "BBQ"}},
    "Chicken": {"position": [2, -8, 0], "MeshMarker": {"myMeshPart": "BBQ_Chicken"}},
    "FarmHose": {"MeshMarker": {"myMeshPart": "PigFarmHose"}},
    "Shelf": {"ExplosionInfluencedObject": {"objectsForEnable": ["Shelf/Burnt"], "objectsForDisable": ["Shelf/Whole"]},
              "children": {"Burnt": {"active": false}, "Whole": {}}})";

// The segment member holds the one spawned last, and the helpers below work on it, so SpawnSegment
// has to come before them.
class LevelKindsTest : public EngineTest {
protected:
    // Assets are looked up by path, so the paths added here must match the ones in the character
    // data, in the props and in the code under test. The level service is initialized last, when
    // the data it loads is in place.
    LevelKindsTest() {
        App::RegisterAllTypes(Types());
        Assets().AddText("Data/Levels/Data_Levels.json", R"({
            "$type": "LevelsData", "levelsGroups": [{"id": "g", "levels": [{"id": "any"}]}],
            "enablePlumberFail": true, "segmentResultDelay": 1, "roomSegmentResultDelay": 2
        })");
        // A fragment without outer braces, so that each character below can add its own components
        // and children to the same base.
        const std::string character = R"(
            "Character": {"characterAnimationController": ".", "headRoot": "Head", "statesAnimData": {
                "$type": "CharacterAnimationData",
                "stateDatas": {"LevelStart": {}, "Idle": {}, "SuccessfulFinish": {}, "UnsuccessfullFinish": {}}
            }},
            "CharacterAnimationController": {}, "Animator": {})";
        Assets().AddText("Spawned/Character.json", "{" + character + R"(, "children": {"Head": {}}})");
        // The dream particles do not play on activation. If they are emitting at the start of a
        // level, the staging has started them.
        Assets().AddText("Spawned/Guard.json", "{" + character + R"(, "children": {"Head": {},
            "Dreams": {"ParticleSystem": {"playOnActivate": false, "loop": true, "rate": 4}}}})");
        // Of the characters added here, only this one has a clean and a grimy texture. It stands
        // in the Retro role, while the other room roles share the plain character and so have no
        // spare textures.
        Assets().AddText("Spawned/Client.json", "{" + character + R"(,
            "CharacterExtraAssets": {"normalTexture2D": "Textures/Characters/Clean",
                                     "burnedTexture2D": "Textures/Characters/Grimy"},
            "children": {"Head": {}, "Body": {"MeshRenderer": {"mesh": {"sphere": 1}, "material": "Materials/Toon"}}}})");
        Assets().AddText("Data/Characters/Data_Characters.json", R"({
            "$type": "CharactersData",
            "plumberCharacters": {"Plumber": "Spawned/Character", "Security": "Spawned/Guard",
                                  "Robber": "Spawned/Character"},
            "speciallRoomCharacters": {"Retro": "Spawned/Client", "Pig": "Spawned/Character",
                                       "Farmer": "Spawned/Character", "Scientist": "Spawned/Character",
                                       "Brunette": "Spawned/Character", "OldWoman": "Spawned/Character",
                                       "Cheff": "Spawned/Character"},
            "goo": "Spawned/Goo"
        })");
        Assets().AddText("Spawned/Goo.json", R"({"MeshRenderer": {"mesh": {"sphere": 1}}})");
        Assets().AddText("Test/Car.json", "{}");
        Assets().AddText("Test/LuxuryCar.json", "{}");
        // A single state and the IsActive flag are enough, because the test reads the flag and not
        // the animation.
        Assets().AddText("Test/Converter.json", R"({"Animator": {"controller": {
            "$type": "AnimatorController", "parameters": {"IsActive": false}, "states": {"Idle": {}}}}})");
        // These effects do not play on activation, so a test can tell an effect that was merely
        // placed from one that was started. The file name becomes the object name that the tests
        // compare.
        for (const char* effect :
             {"Finish_Gasoline_Car", "Finish_Gasoline_LuxuryCar", "Finish_Flame_Car", "Finish_Flame_LuxuryCar",
              "Finish_Lightning_Car", "Finish_Flame_Converter", "Finish_Smoke_Kitchen", "Finish_Flame_Kitchen",
              "Finish_Water_BBQ", "Finish_Flame_BBQ"}) {
            Assets().AddText(fmt::format("Templates/VFX/InGame/Other/VFX_{}.json", effect),
                             R"({"ParticleSystem": {"playOnActivate": false}})");
        }
        // Unlike the finish effects, these loop and have no setting that holds them back, so they
        // emit as soon as they are placed.
        for (const char* effect : {"Final_Bubbles", "Final_Fire"}) {
            Assets().AddText(fmt::format("Templates/VFX/InGame/VFX_{}.json", effect),
                             R"({"ParticleSystem": {"loop": true, "rate": 4}})");
        }
        Kestro::Services::ServicesHub::Instance()->LevelService()->Initialize();
    }

    /// A segment of a level of `kind`, whose one target takes water.
    Ref<LevelSegment> SpawnSegment(LevelContentType kind, ThemeType theme = ThemeType::Third) {
        // The kind and theme are set on the reference before the level is initialized with it, and
        // the level is ready before the segment receives it.
        auto reference = std::make_shared<ReferenceLevel>("kind");
        reference->LevelSpecialType = kind;
        reference->ThemeType = theme;
        const Ref<Kestro::Services::Level> level =
            SceneObject::Create("Level")->AddComponent<Kestro::Services::Level>();
        level->Initialize(reference);
        // The two JSON constants go in as arguments, so their braces need no doubling, unlike
        // those in this format string.
        const Ref<SceneObject> object = Spawn(fmt::format(
            R"({{"LevelSegment": {{"firstConnector": "T/Connector", "finalConnectorsList": {{"T/Connector": ["Water"]}},
                 "plumberSpawnPoint": {{"spawnPoint": "Plumber"}}, "girlSpawnPoint": {{"spawnPoint": "Girl"}},
                 "thirdSpawnPoint": {{"spawnPoint": "Pig"}}}},
                "WaterEffectController": {{}}, "children": {{{}, {}}}}})",
            targetJson, propsJson));
        segment = object->GetComponent<LevelSegment>();
        segment->Initialize(level, "Segment");
        return segment;
    }

    /// What the flow search says when liquid stands in the target.
    void Reach(LiquidType liquid) const {
        // The event carries only the connector, so the liquid has to be set on it first for the
        // listeners to see what arrived. This stands in for the flow search: no pipes are turned
        // and no liquid flows.
        const auto connector = Find("T/Connector")->GetComponent<BaseConnector>();
        connector->SetLiquid(liquid);
        segment->GetComponent<WaterEffectController>()->OnFinalPipeConnected.Raise(connector);
    }

    // The path is relative to the current segment. A path that leads nowhere gives an empty
    // reference, which one test below uses to ask whether an effect exists.
    Ref<Transform> Find(const std::string& path) const { return segment->GetTransform()->Find(path); }

    // Keeps the order of the children, so comparisons with a list also check the order in which
    // things were added. The place itself must exist, since the result of Find is used unchecked.
    std::vector<std::string> ChildNames(const std::string& path) const {
        std::vector<std::string> names;
        for (const Ref<Transform>& child : Find(path)->Children()) names.push_back(child->GetObject()->Name());
        return names;
    }

    /// What stands at a place besides its character.
    std::vector<std::string> ThingsAt(const std::string& path) const {
        std::vector<std::string> names = ChildNames(path);
        std::erase(names, "Character");
        return names;
    }

    // The burnt child starts inactive and only a blast switches it on, so its own active flag
    // tells whether the shelf was hit.
    bool IsShelfBlasted() const { return Find("Shelf/Burnt")->GetObject()->ActiveSelf(); }

    Ref<LevelSegment> segment;
};

// The dreams stop and the bubble disappears whichever liquid arrives, but the guard changes his
// animation only on a win. After acid his last state is still the sleeping one.
TEST_F(LevelKindsTest, TheGuardSleepsUntilTheFinish) {
    for (const bool isWon : {true, false}) {
        SpawnSegment(LevelContentType::Thief);
        const auto guard = Find("Plumber")->GetComponentInChildren<Character>();
        ASSERT_TRUE(guard);
        const auto dreams = guard->GetComponentInChildren<ParticleSystem>();
        EXPECT_EQ(guard->LastState(), AnimTrigger::Security_Idle_Sleeping);
        EXPECT_TRUE(dreams->IsEmitting());
        EXPECT_TRUE(Find("Girl")->GetComponentInChildren<Character>()) << "the thief";
        // A second later the dreams must still be going, so they run on through the level and are
        // not a short burst at its start.
        RunFor(1);
        EXPECT_TRUE(dreams->IsEmitting());

        Reach(isWon ? LiquidType::Water : LiquidType::Acid);
        EXPECT_EQ(segment->WasSegmentCompletedSuccessfully(), isWon);
        EXPECT_FALSE(dreams->IsEmitting()) << isWon;
        EXPECT_FALSE(Find("Dream")->GetObject()->ActiveSelf()) << isWon;
        EXPECT_EQ(guard->LastState(), isWon ? AnimTrigger::Security_Lose_Panic : AnimTrigger::Security_Idle_Sleeping);
        // Plumber failures are switched on in the level data, so on the losing pass this result
        // does not come from that setting.
        EXPECT_FALSE(segment->IsPlumberFail());
        segment->DisposeSegment();
        // Removal takes effect with the next frame, so one is run before the next pass creates a
        // segment with the same names.
        Destroy(segment->GetObject());
        RunFrames(1);
    }
}

// The theme picks the car from the themed list in the props, and the liquid picks the effect. The
// name of the effect contains the name of the car, so theme Thirteenth with fire gives
// VFX_Finish_Flame_LuxuryCar.
TEST_F(LevelKindsTest, TheCarOfTheThemeFillsUpOrBurns) {
    struct Case {
        ThemeType theme;
        LiquidType arrives;
        std::string car;
        std::string effect;
    };
    const Case cases[] = {
        {ThemeType::Third, LiquidType::Water, "Car", "VFX_Finish_Gasoline_Car"},
        {ThemeType::Third, LiquidType::Fire, "Car", "VFX_Finish_Flame_Car"},
        {ThemeType::Thirteenth, LiquidType::Water, "LuxuryCar", "VFX_Finish_Gasoline_LuxuryCar"},
        {ThemeType::Thirteenth, LiquidType::Fire, "LuxuryCar", "VFX_Finish_Flame_LuxuryCar"},
    };
    for (const Case& each : cases) {
        const std::string name = each.effect;
        SpawnSegment(LevelContentType::Gas, each.theme);
        ASSERT_EQ(ChildNames("Stand"), std::vector<std::string>{each.car}) << name;
        // The stand is marked as flipped, which mirrors its car in x. The effects hang from a
        // separate anchor and must keep a scale of 1.
        EXPECT_EQ(Find("Stand")->Children()[0]->LocalScale(), Vector3(-1, 1, 1)) << "the stand is mirrored";
        // The material is fetched before the liquid arrives and looked at again afterwards, so the
        // swap has to change the texture on this same material.
        const auto body = Find("Girl")->GetComponentInChildren<Renderer>()->SharedMaterial();
        EXPECT_EQ(body->MainTexture(), Assets().Load<Texture>("Textures/Characters/Clean"));

        Reach(each.arrives);
        EXPECT_EQ(ChildNames("CarFx"), std::vector<std::string>{each.effect}) << name;
        EXPECT_EQ(Find("CarFx")->Children()[0]->LocalScale(), Vector3(1)) << "effects are not mirrored";
        const bool isLost = each.arrives != LiquidType::Water;
        EXPECT_EQ(IsShelfBlasted(), isLost) << name;
        const char* texture = isLost ? "Textures/Characters/Grimy" : "Textures/Characters/Clean";
        EXPECT_EQ(body->MainTexture(), Assets().Load<Texture>(texture)) << name;
        // The fuel effect is placed without being played and only the flames are started. That is
        // why emitting goes together with losing here.
        EXPECT_EQ(Find("CarFx")->GetComponentInChildren<ParticleSystem>()->IsEmitting(), isLost) << "flames play";

        segment->DisposeSegment();
        RunFrames(1);
        // Disposing removes the flames but leaves the fuel effect in place until the whole segment
        // is destroyed.
        EXPECT_EQ(ChildNames("CarFx").empty(), isLost) << "the flames go with the staging";
        Destroy(segment->GetObject());
        RunFrames(1);
    }
}

TEST_F(LevelKindsTest, AClientWithoutExtraTexturesKeepsHerOwnWhenTheCarBurns) {
    // Replaces the client from the fixture with one that has no extra textures. This has to happen
    // before the segment is spawned, because that is when the character is loaded.
    Assets().AddText("Spawned/Client.json", R"({"Character": {"characterAnimationController": ".", "headRoot": "Head",
        "statesAnimData": {"$type": "CharacterAnimationData"}},
        "CharacterAnimationController": {}, "Animator": {},
        "children": {"Head": {}, "Body": {"MeshRenderer": {"mesh": {"sphere": 1}, "material": "Materials/Toon"}}}})");
    SpawnSegment(LevelContentType::Gas);
    const auto body = Find("Girl")->GetComponentInChildren<Renderer>()->SharedMaterial();
    const auto own = body->MainTexture();
    Reach(LiquidType::Fire);
    EXPECT_EQ(body->MainTexture(), own);
    // The shelf is still hit, so the missing textures skip only the swap and not the rest of the
    // explosion.
    EXPECT_TRUE(IsShelfBlasted());
}

// The effect is named after the liquid, for example VFX_Hose_Acid. It appears and plays for a
// liquid that wins and for one that loses.
TEST_F(LevelKindsTest, ThePigIsSprayedWithWhateverArrives) {
    for (const LiquidType liquid : {LiquidType::Water, LiquidType::Acid}) {
        SpawnSegment(LevelContentType::Pig);
        EXPECT_TRUE(Find("Plumber")->GetComponentInChildren<Character>());
        EXPECT_TRUE(Find("Pig")->GetComponentInChildren<Character>());
        EXPECT_TRUE(Find("Girl")->GetComponentInChildren<Character>()) << "the farmer";
        Reach(liquid);
        EXPECT_EQ(ChildNames("FarmHose"), std::vector<std::string>{"VFX_Hose_" + EnumName(liquid)});
        EXPECT_TRUE(Find("FarmHose")->GetComponentInChildren<ParticleSystem>()->IsEmitting());
        segment->DisposeSegment();
        Destroy(segment->GetObject());
        RunFrames(1);
    }
}

TEST_F(LevelKindsTest, TheConverterHumsOrBurns) {
    for (const bool isWon : {true, false}) {
        SpawnSegment(LevelContentType::Lab);
        ASSERT_EQ(ChildNames("Stand"), std::vector<std::string>{"Converter"});
        const auto converter = Find("Stand/Converter");
        EXPECT_EQ(converter->LocalScale(), Vector3(-1, 1, 1));
        const auto animator = converter->GetComponent<Animator>();
        // Starts the flag at the opposite of the expected result, so the later check can pass only
        // if the arrival has set it: from false to true on a win, from true to false on a loss.
        animator->SetBool("IsActive", !isWon);

        Reach(isWon ? LiquidType::Water : LiquidType::Waste);
        EXPECT_EQ(animator->GetBool("IsActive"), isWon);
        // Success and failure use different anchors, and the one not in use must stay empty. The
        // winning effect is the lightning that carries the car's name.
        EXPECT_EQ(ChildNames("LabFx"),
                  isWon ? std::vector<std::string>{"VFX_Finish_Lightning_Car"} : std::vector<std::string>{});
        EXPECT_EQ(ChildNames("LabFlames"),
                  isWon ? std::vector<std::string>{} : std::vector<std::string>{"VFX_Finish_Flame_Converter"});
        EXPECT_EQ(IsShelfBlasted(), !isWon);
        segment->DisposeSegment();
        RunFrames(1);
        // Here the winning effect is removed on disposal too, unlike the fuel effect of the car.
        EXPECT_TRUE(ChildNames(isWon ? "LabFx" : "LabFlames").empty()) << "the effect goes with the staging";
        Destroy(segment->GetObject());
        RunFrames(1);
    }
}

// The bubbles are there before any liquid arrives and stay in the list afterwards, because
// stopping them ends the emission and does not remove the object. Water and None leave them
// running, while fire, acid and waste stop them.
TEST_F(LevelKindsTest, TheBathBubblesUntilTheClientIsShoweredWithWhateverArrives) {
    struct Case {
        LiquidType arrives;
        bool stopsBubbles;
        std::vector<std::string> atOnce;
        // Differs from the first list only for acid, whose goo is not there after one frame but
        // has appeared 0.8 seconds later. Fire is there at once.
        std::vector<std::string> later;
    };
    const std::vector<std::string> bubbles{"VFX_Final_Bubbles"};
    const std::vector<std::string> onFire{"VFX_Final_Bubbles", "VFX_Final_Fire"};
    const std::vector<std::string> gooey{"VFX_Final_Bubbles", "Goo"};
    const Case cases[] = {
        {LiquidType::Water, false, bubbles, bubbles},
        {LiquidType::None, false, bubbles, bubbles},  // as when a target that had to stay dry is reached
        {LiquidType::Fire, true, onFire, onFire},
        {LiquidType::Acid, true, bubbles, gooey},
        {LiquidType::Waste, true, bubbles, bubbles},  // a client without spare textures keeps her own
    };
    for (const Case& each : cases) {
        const std::string name = EnumName(each.arrives);
        SpawnSegment(LevelContentType::Bathroom);
        ASSERT_EQ(ThingsAt("Girl"), bubbles) << "the bath bubbles from the start";
        const auto bath = Find("Girl/VFX_Final_Bubbles")->GetComponent<ParticleSystem>();
        EXPECT_TRUE(bath->IsEmitting());

        Reach(each.arrives);
        RunFrames(1);
        EXPECT_EQ(ThingsAt("Girl"), each.atOnce) << name;
        EXPECT_EQ(bath->IsEmitting(), !each.stopsBubbles) << name;
        RunFor(0.8f);
        EXPECT_EQ(ThingsAt("Girl"), each.later) << name;

        segment->DisposeSegment();
        Destroy(segment->GetObject());
        RunFrames(1);
    }
}

// At the stove the effect follows the liquid, while the flame under the pan follows the result.
// Foam shows the difference: it gives the same smoke as water, but the target does not accept it,
// so the level is lost and the pan keeps burning.
TEST_F(LevelKindsTest, TheStoveIsPutOutOrFlaresUpAndTheGrillTakesWhateverArrives) {
    struct Case {
        LevelContentType kind;
        LiquidType arrives;
        std::string anchor;
        std::string effect;
        bool isWon;
        bool burnsOrJumps;  // the old woman in the kitchen, the chicken on the grill
    };
    const Case cases[] = {
        {LevelContentType::Fire, LiquidType::Water, "Stove", "VFX_Finish_Smoke_Kitchen", true, false},
        {LevelContentType::Fire, LiquidType::Foam, "Stove", "VFX_Finish_Smoke_Kitchen", false, false},
        {LevelContentType::Fire, LiquidType::Acid, "Stove", "VFX_Finish_Flame_Kitchen", false, true},
        {LevelContentType::BBQ, LiquidType::Water, "Grill", "VFX_Finish_Water_BBQ", true, true},
        {LevelContentType::BBQ, LiquidType::Fire, "Grill", "VFX_Finish_Flame_BBQ", false, false},
    };
    for (const Case& each : cases) {
        const std::string name = EnumName(each.kind) + " " + EnumName(each.arrives);
        SpawnSegment(each.kind);
        const auto pan = Find("Pan/Flame")->GetComponent<ParticleSystem>();
        EXPECT_TRUE(Find("Girl")->GetComponentInChildren<Character>()) << name;

        Reach(each.arrives);
        EXPECT_EQ(segment->WasSegmentCompletedSuccessfully(), each.isWon) << name;
        // No frame has run since the liquid arrived. The result is already known at this point,
        // while the effect appears only within the next 0.3 seconds.
        EXPECT_TRUE(ThingsAt(each.anchor).empty()) << name << ": the effect waits for the shower";
        RunFor(0.3f);
        EXPECT_EQ(ThingsAt(each.anchor), std::vector<std::string>{each.effect}) << name;
        if (each.kind == LevelContentType::Fire) {
            EXPECT_EQ(pan->IsEmitting(), !each.isWon) << name;
            // The fire is looked for on the woman herself and not at the stove. An empty reference
            // means that she is not burning.
            const bool burns = bool(Find("Girl/Character/VFX_Final_Fire"));
            EXPECT_EQ(burns, each.burnsOrJumps) << name;
        } else {
            // Brings the wait to 0.6 seconds in total, which gives the chicken time to finish its
            // jump.
            RunFor(0.3f);
            const Vector3 chicken = Find("Chicken")->Position();
            // Both places are checked, so a chicken caught halfway would fail. Water sends it to
            // (0, 1, 0), and with fire it must still be at (2, -8, 0), where the props put it.
            EXPECT_EQ(Approximately(chicken, Vector3(0, 1, 0)), each.burnsOrJumps) << name;
            EXPECT_EQ(Approximately(chicken, Vector3(2, -8, 0)), !each.burnsOrJumps) << name;
        }
        segment->DisposeSegment();
        Destroy(segment->GetObject());
        RunFrames(1);
    }
}

}  // namespace
}  // namespace Drennick::Pipes
