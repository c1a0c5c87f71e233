/*
 * Builds a dungeon level from JSON held in memory and plays it in simulated time, checking how
 * carts fill, roll out and end the segment. The fixture's constructor sets up the types, the data
 * and a level, which SpawnSegment then needs to build a segment with its stops. Tests let time run
 * until a cart is in place, drop coins on it and read the outcome. Changes of the segment come
 * back through the level's event into `progress`, completions through the segment's own event into
 * a counter. The last test sends real coin particles through triggers instead of calling the
 * cart's collision handler directly.
 */
#include "app/register_types.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/3d/collider.h"
#include "engine/ui/text/text.h"
#include "game_services/levels/level.h"
#include "game_services/levels/level_service.h"
#include "game_services/services_hub.h"
#include "puzzle/segments/dungeon/carts_controller.h"
#include "puzzle/segments/dungeon/coin_trigger_controller.h"
#include "puzzle/segments/dungeon/coins_cart.h"
#include "puzzle/segments/dungeon/level_segment_dungeon.h"
#include "support/engine_test.h"

namespace Drennick::Pipes {
namespace {

// Must equal "cartCapacity" in the dungeon data below, or the tests that fill a cart to the last
// coin miss the mark.
constexpr int capacity = 100;

class DungeonTest : public EngineTest {
protected:
    DungeonTest() {
        // The JSON below names its types as strings, so they have to be registered before anything
        // is built from it.
        App::RegisterAllTypes(Types());
        Assets().AddText("Data/Levels/Data_Levels.json", R"({
            "$type": "LevelsData",
            "levelsGroups": [{"id": "g", "levels": [{"id": "dungeon", "LevelSpecialType": "Dungeon"}]}],
            "segmentResultDelay": 1, "roomSegmentResultDelay": 2
        })");
        // A full cart of 100 coins is worth 50, so one coin adds 0.5; the sums in the announcer
        // test rest on this. The default speed is 0, which leaves the speed given to SpawnSegment
        // as the one that moves the carts.
        Assets().AddText("Data/Dungeon/Data_Dungeon.json", R"({
            "$type": "DungeonData", "cartTemplate": "@Test/Cart", "cartCapacity": 100, "perCartReward": 50,
            "defaultMovementSpeed": 0, "announcer": "@Test/Announcer"
        })");
        // The heap's lowest and highest positions, -1 and 1, are what the heap test reads back at
        // the start and once the heap is whole.
        Assets().AddText("Test/Cart.json", R"({
            "CoinsCart": {"collisionHandler": "Core", "viewHandler": ".", "finalEffectRoot": "."},
            "CartViewHandler": {"coinsImageTransform": "Heap", "specialObjectsVariants": ["Gem", "Crown"],
                                "announcerRoot": "Announcers", "minCoinsTransformPosition": -1,
                                "maxCoinsTransformPosition": 1},
            "children": {
                "Core": {"CartCoreCollisionHandler": {"coreCollider": ".:BoxCollider"},
                         "BoxCollider": {"isTrigger": true, "size": [3, 1, 3]}},
                "Heap": {}, "Gem": {}, "Crown": {}, "Announcers": {}
            }
        })");
        Assets().AddText("Test/Announcer.json", R"({"Canvas": {"mode": "World"}, "Text": {"text": "+0"}})");
        // A stand-in, with no rig, for the robber.
        Assets().AddText("Spawned/Character.json", R"({
            "Character": {"characterAnimationController": ".", "headRoot": "Head", "statesAnimData": {
                "$type": "CharacterAnimationData",
                "stateDatas": {"LevelStart": {}, "Idle": {}, "HoseConnected": {}, "SuccessfulFinish": {}}
            }},
            "CharacterAnimationController": {}, "Animator": {}, "children": {"Head": {}}
        })");
        Assets().AddText("Data/Characters/Data_Characters.json", R"({
            "$type": "CharactersData", "plumberCharacters": {"Robber": "Spawned/Character"}
        })");
        // The level service comes after the assets, since the level handed to Initialize below is
        // one described in that data.
        const auto levels = Kestro::Services::ServicesHub::Instance()->LevelService();
        levels->Initialize();
        level = SceneObject::Create("Level")->AddComponent<Kestro::Services::Level>();
        level->Initialize(levels->CurrentReferenceLevel());
        // The handler looks at `segment` only when the event comes, so it can be added here,
        // before a segment exists. No change may be raised until SpawnSegment has set that member.
        level->SegmentChanged.Add(this, [this] { progress.push_back(segment->CartIndex()); });
    }

    /// Carts come in from x -20 to stops at x -4, 0, 4 ..., and leave to x 20. The source pours nowhere.
    void SpawnSegment(int stops, float speed = 80) {
        // Two strings grow side by side: the names listed as target points and the child objects
        // of those names. Stop n stands at x = 4n - 4. The children carry a leading comma because
        // they follow "Robber" in the template; the points take one only between them.
        std::string points;
        std::string children;
        for (int stop = 0; stop < stops; ++stop) {
            points += fmt::format("{}\"Stop{}\"", stop ? ", " : "", stop);
            children += fmt::format(R"(, "Stop{}": {{"position": [{}, -8, 0]}})", stop, stop * 4 - 4);
        }
        // Doubled braces come out of fmt as single ones; the single pairs take the points, the
        // speed and the children, in that order.
        const Ref<SceneObject> object = Spawn(fmt::format(
            R"({{"LevelSegmentDungeon": {{"firstConnector": "S/Connector", "cartsSpawnRoot": "Spawn",
                 "cartsEndRoot": "End", "cartsTargetPoints": [{}], "shouldUseCustomCartSpeed": true,
                 "customSpeed": {}, "plumberSpawnPoint": {{"spawnPoint": "Robber"}}}},
                "WaterEffectController": {{}},
                "children": {{"S": {{"Pipe": {{"conections": ["S/Connector"]}},
                                    "children": {{"Connector": {{"PipeConnector": {{}}}}}}}},
                             "Spawn": {{"position": [-20, -8, 0]}}, "End": {{"position": [20, -8, 0]}},
                             "Robber": {{"position": [-8, -12, 0]}}{}}}}})",
            points, speed, children));
        // Assigned and subscribed to before Initialize, so that an event raised during it would
        // already find the segment and be counted.
        segment = object->GetComponent<LevelSegmentDungeon>();
        segment->OnComplete.Add(this, [this] { ++completions; });
        segment->Initialize(level, "Dungeon");
    }

    // Searches anew at each call, so a cart that is gone drops out and one that has just come in
    // appears. A list kept from an earlier call does not follow.
    std::vector<Ref<CoinsCart>> Carts() const { return segment->GetComponentsInChildren<CoinsCart>(); }

    /// What the coin trigger does for each coin that lands in the cart.
    static void Drop(const Ref<CoinsCart>& cart, int coins) {
        // Calling the handler directly bypasses physics, so the count is exact and no frame has to
        // run between the coins and the check.
        const auto core = cart->GetComponentInChildren<CartCoreCollisionHandler>();
        for (int coin = 0; coin < coins; ++coin) core->PerformCollision();
    }

    // The texts below the cart, one for each announcer still on show; those that have faded out
    // and gone are not listed.
    static std::vector<std::string> Announcers(const Ref<CoinsCart>& cart) {
        std::vector<std::string> shown;
        for (const auto& text : cart->GetComponentsInChildren<Text>()) shown.push_back(text->GetText());
        return shown;
    }

    Ref<Kestro::Services::Level> level;
    Ref<LevelSegmentDungeon> segment;
    std::vector<int> progress;  ///< The filled cart's index at each change of the segment.
    int completions = 0;
};

// At speed 80 the 16 units to the first stop take 0.2 s and the 24 to the last 0.3 s, so one
// second is ample for each arrival, even after the wait and the roll-out before it.
TEST_F(DungeonTest, CartsFillOneAfterAnotherAndTheLastEndsTheSegment) {
    SpawnSegment(3);
    EXPECT_EQ(segment->CartsCount(), 3);
    EXPECT_EQ(segment->CartIndex(), -1);
    EXPECT_TRUE(segment->CanApplyPlumberZoom());
    RunFor(1);

    for (int stop = 0; stop < 3; ++stop) {
        const std::vector<Ref<CoinsCart>> carts = Carts();
        ASSERT_EQ(carts.size(), 1u) << stop;
        EXPECT_NEAR(carts[0]->GetTransform()->Position().x, stop * 4.0f - 4, 1e-3f) << stop;
        // Stopping one coin short shows that the index moves on the very coin that fills the cart,
        // not before.
        Drop(carts[0], capacity - 1);
        EXPECT_EQ(segment->CartIndex(), stop - 1) << "one coin short";
        Drop(carts[0], 1);
        EXPECT_EQ(segment->CartIndex(), stop);
        EXPECT_EQ(completions, stop == 2 ? 1 : 0) << stop;
        RunFor(1);  // A full cart leaves after 0.3 s and is gone at the exit; the next one has come in.
    }
    // One entry for each full cart: a change reported twice, or for a cart still filling, would
    // show here.
    EXPECT_EQ(progress, (std::vector<int>{0, 1, 2}));
    EXPECT_TRUE(segment->WasSegmentCompletedSuccessfully());
    EXPECT_TRUE(segment->IsPlumberFail());  // The result screen zooms on the robber.
    ASSERT_EQ(Carts().size(), 1u);
    EXPECT_NEAR(Carts()[0]->GetTransform()->Position().x, 4, 1e-3f) << "The last cart stays at its stop";
    EXPECT_EQ(completions, 1);
}

// Coins can reach a cart before it gets to its stop. At speed 4 it has gone from x -20 to about
// -16 after one second, and filling it there must count and halt it on the spot.
TEST_F(DungeonTest, ACartThatFillsOnItsWayInStopsThere) {
    SpawnSegment(2, 4);  // Four seconds to the first stop.
    RunFor(1);
    const Ref<CoinsCart> cart = Carts().at(0);
    Drop(cart, capacity);
    const float stoppedAt = cart->GetTransform()->Position().x;
    EXPECT_LT(stoppedAt, -4);
    EXPECT_EQ(segment->CartIndex(), 0);
    // The roll-out waits 0.3 s: after 0.2 s the cart still stands, after 0.4 s it moves again and
    // the next one exists beside it.
    RunFor(0.2f);
    EXPECT_FLOAT_EQ(cart->GetTransform()->Position().x, stoppedAt);
    EXPECT_EQ(Carts().size(), 1u);
    RunFor(0.2f);  // Rolling out; the next cart is on its way.
    EXPECT_EQ(Carts().size(), 2u);
    EXPECT_GT(cart->GetTransform()->Position().x, stoppedAt);
}

TEST_F(DungeonTest, TheHeapRisesAndMoneyIsAnnouncedAtRoundSums) {
    SpawnSegment(1);
    RunFor(1);
    const Ref<CoinsCart> cart = Carts().at(0);
    const Ref<Transform> heap = cart->GetTransform()->Find("Heap");
    EXPECT_FLOAT_EQ(heap->LocalPosition().y, -1);
    // Which of the two variants is shown is left open, so the active flags are added up and the
    // sum must be one.
    const int shownVariants = static_cast<int>(cart->GetTransform()->Find("Gem")->GetObject()->ActiveSelf()) +
                              static_cast<int>(cart->GetTransform()->Find("Crown")->GetObject()->ActiveSelf());
    EXPECT_EQ(shownVariants, 1);

    // 38 coins make 19. The sum of 10 was passed at 20 coins without an announcer, so not every
    // multiple of ten gets one.
    Drop(cart, 38);
    EXPECT_TRUE(Announcers(cart).empty());
    Drop(cart, 1);  // 19.5 rounds to the even 20.
    EXPECT_EQ(Announcers(cart), (std::vector<std::string>{"+20"}));
    // 78 coins in all, worth 39. Coin 40 made exactly 20, yet the sum already announced must not
    // appear a second time.
    Drop(cart, 39);
    EXPECT_EQ(Announcers(cart).size(), 1u);
    Drop(cart, 1);  // 39.5 becomes 40.
    EXPECT_EQ(Announcers(cart), (std::vector<std::string>{"+20", "+40"}));
    EXPECT_FLOAT_EQ(heap->LocalPosition().y, 1) << "The heap is whole from 65 coins on";
    Drop(cart, 21);  // Full: 50 is no round sum.
    EXPECT_EQ(Announcers(cart).size(), 2u);
    // A fraction from 0 to 1, despite the name.
    EXPECT_FLOAT_EQ(cart->FillPercent(), 1);
    EXPECT_FALSE(cart->ShouldCheckFillPercent());

    RunFor(2);  // Announcers fly, fade and go.
    EXPECT_TRUE(Announcers(cart).empty());
}

TEST_F(DungeonTest, TheCartsDelayedCallsEndWithTheSegment) {
    SpawnSegment(2);
    RunFor(1);
    Drop(Carts().at(0), capacity);  // Its roll-out is due in 0.3 s.
    // Comes before the 0.3 s are over, so the pending roll-out has to be called off; otherwise it
    // would move the cart and bring in the next during the second that follows.
    segment->DisposeSegment();
    RunFor(1);
    EXPECT_EQ(Carts().size(), 1u) << "no cart rolls out, and none comes in";
    EXPECT_EQ(completions, 0);
}

TEST_F(DungeonTest, CartsWithoutSpeedAreAContentError) {
    // Neither the custom speed nor the default one is above 0 here, and such a cart would never
    // reach its stop.
    EXPECT_THROW(SpawnSegment(2, 0), ContentError);
}

TEST_F(DungeonTest, CoinsThatFallIntoACartCountAndVanish) {
    SpawnSegment(1);
    RunFor(1);
    const Ref<CoinsCart> cart = Carts().at(0);
    const Vector3 core = cart->GetCollider()->GetTransform()->Position();
    // Nothing plays by itself, so only the coins emitted below exist. With a lifetime of 5 s, a
    // coin that is gone after two frames was taken by a trigger and did not die of age.
    const std::string coinsJson = R"({"ParticleSystem": {"playOnActivate": false, "triggerSlots": 2, "lifetime": 5,
        "size": 0.4}, "CoinTriggerController": {}})";
    const Ref<SceneObject> coins = Spawn(coinsJson);
    const Ref<SceneObject> rock = Spawn(R"({"position": [8, 8, 0], "BoxCollider": {"isTrigger": true, "size": 2}})");
    // Gives the controller a frame in which to switch itself off; enabling it by hand before that
    // would be undone.
    RunFrames(1);
    const auto trigger = coins->GetComponent<CoinTriggerController>();
    EXPECT_FALSE(trigger->Enabled()) << "no dungeon is being played";

    // As it is when a dungeon is played.
    trigger->SetEnabled(true);
    const auto system = coins->GetComponent<ParticleSystem>();
    system->SetTriggerCollider(0, cart->GetCollider());
    system->SetTriggerCollider(1, rock->GetComponent<Collider>());
    coins->GetTransform()->SetPosition(core);
    system->Emit(5);
    coins->GetTransform()->SetPosition(rock->GetTransform()->Position());
    system->Emit(3);  // Into a trigger that is no cart's.
    RunFrames(2);
    // All 8 are gone, but only the 5 born in the cart's core count. The 3 in the rock's trigger
    // vanish without filling anything.
    EXPECT_EQ(system->ParticleCount(), 0);
    EXPECT_FLOAT_EQ(cart->FillPercent(), 5.0f / capacity);
}

}  // namespace
}  // namespace Drennick::Pipes
