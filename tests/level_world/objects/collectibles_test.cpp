/*
 * Spawns a segment of coins and keys, runs simulated time and checks when an item is picked up,
 * put back, revealed or credited as currency. The fixture hands the segment to one handler and
 * records the collect events in a list. Tests reach an item by ball, liquid or hose, or call it
 * directly, and then compare that list. Several first let 1.1 s or more pass, because a coin
 * refuses pickup at the start.
 */
#include "app/register_types.h"
#include "engine/physics/2d/physics_2d.h"
#include "game_services/services_hub.h"
#include "level_world/objects/level_coin.h"
#include "level_world/objects/level_collectibles_handler.h"
#include "level_world/objects/level_key.h"
#include "puzzle/hoses/hose_movement_handler.h"
#include "support/engine_test.h"

namespace Drennick {
namespace {

using Type = LevelCollectible::CollectibleType;

/// A segment with two coins in a row, a hidden coin and two keys, counted by a level's handler.
struct CollectiblesTest : EngineTest {
    // Types have to be registered before the templates are spawned. The handler already exists
    // here, since its member initialiser runs before this body.
    CollectiblesTest() {
        App::RegisterAllTypes(Types());
        segment = Spawn(R"({"children": {
            "CoinA": {"include": "Templates/Puzzle/Collectibles/Coin", "position": [-3, 0]},
            "CoinB": {"include": "Templates/Puzzle/Collectibles/Coin", "position": [3, 0]},
            "Secret": {"include": "Templates/Puzzle/Collectibles/HiddenCoin", "position": [0, 6]},
            "KeyA": {"include": "Templates/Puzzle/Collectibles/Key", "position": [-3, 10]},
            "KeyB": {"include": "Templates/Puzzle/Collectibles/Key", "position": [3, 10]}
        }})");
        handler->UpdateItemsOnLevel(segment);
        LevelCollectible::OnCollect().Add(this, [this](Ref<LevelCollectible> item) { collected.push_back(item); });
    }

    // This body runs before the members and the engine base are destroyed, so the handler is
    // disposed while both still exist.
    ~CollectiblesTest() override { handler->Dispose(); }

    // Searches inactive objects too, as the hidden coin is inactive until it is revealed. The path
    // must name a child of the segment.
    template <class T = LevelCoin>
    Ref<T> Item(const std::string& path) const {
        return segment->GetTransform()->Find(path)->GetComponentInChildren<T>(true);
    }

    /// A ball that falls from just above a coin.
    Ref<SceneObject> DropBallOn(const std::string& coin, float dx = 0) {
        const Vector3 at = Item(coin)->GetTransform()->Position();
        const Ref<SceneObject> ball = Spawn(R"({"Rigidbody2D": {}, "CircleCollider2D": {"radius": 0.3}})");
        ball->GetTransform()->SetPosition({at.x + dx, at.y + 1.5f, at.z});
        return ball;
    }

    Ref<SceneObject> segment;
    std::shared_ptr<LevelCollectiblesHandler> handler = std::make_shared<LevelCollectiblesHandler>();
    std::vector<Ref<LevelCollectible>> collected;
};

TEST_F(CollectiblesTest, TakesTheSegmentsItemsInHierarchyOrder) {
    // The vectors compare in order, so this also fixes the sequence: children as listed, with the
    // hidden coin counted among the coins while it is inactive.
    EXPECT_EQ(handler->GetCollectiblesByType(Type::Coin),
              (std::vector<Ref<LevelCollectible>>{Item("CoinA"), Item("CoinB"), Item("Secret")}));
    EXPECT_EQ(handler->GetCollectiblesByType(Type::Key).size(), 2u);
    EXPECT_TRUE(handler->HasHiddenItems());
    EXPECT_FALSE(Item("Secret")->GetObject()->ActiveSelf());
    EXPECT_EQ(Item("CoinA")->GetTransform()->Position().z, -3);
}

TEST_F(CollectiblesTest, ACoinTouchedInItsGraceIsLeftAndLaterOneIsTakenOnce) {
    DropBallOn("CoinA");
    // By 1.5 s the grace is over, so an empty list means that the early touch was dropped and not
    // saved up for later.
    RunFor(1.5f);
    EXPECT_TRUE(collected.empty()) << "the ball landed before the coin could be picked up";

    // Two balls that land in the same step.
    DropBallOn("CoinB", -0.4f);
    // At 0.4 to either side the centres are 0.8 apart, more than two radii of 0.3, so the balls
    // fall without touching each other. Their two contacts must give one entry.
    DropBallOn("CoinB", 0.4f);
    RunFor(0.6f);
    ASSERT_EQ(collected, std::vector<Ref<LevelCollectible>>{Item("CoinB")});
    RunFor(1);
    EXPECT_FALSE(Item("CoinB")->GetObject()->ActiveSelf()) << "it is gone after its flight";
}

TEST_F(CollectiblesTest, LiquidThatRunsOntoACoinPicksItUp) {
    RunFor(1.1f);
    const Ref<SceneObject> jet = Spawn(R"({"ParticleSystem": {
        "loop": true, "rate": 60, "direction": [0, -1, 0], "speed": 6, "lifetime": 2, "size": 0.3,
        "collision": {"layers": ["Default"], "report": true}}})");
    jet->GetTransform()->SetPosition(Item("CoinA")->GetTransform()->Position() + Vector3(0, 3, 0));
    RunFor(1);
    EXPECT_EQ(collected, std::vector<Ref<LevelCollectible>>{Item("CoinA")});
}

TEST_F(CollectiblesTest, AHoseEndTakesCoinsOnlyWhileItMoves) {
    RunFor(1.1f);
    const Ref<SceneObject> resting = DropBallOn("CoinA");
    resting->AddComponent<Pipes::HoseMovementHandler>();
    const Ref<SceneObject> snapping = DropBallOn("CoinB");
    // Both balls carry the same component and fall alike; this flag is what separates the end that
    // collects from the one that rests.
    snapping->AddComponent<Pipes::HoseMovementHandler>()->SetCanCollectCoin(true);
    RunFor(1);
    EXPECT_EQ(collected, std::vector<Ref<LevelCollectible>>{Item("CoinB")}) << "a resting end lies on its coin";
}

TEST_F(CollectiblesTest, TheKitsHoseEndTakesTheCoinItIsDraggedOver) {
    RunFor(1.1f);
    const Ref<SceneObject> hose = Spawn(R"({"include": "Templates/Puzzle/Hoses/Hose", "position": [0, -6]})");
    const auto end = hose->GetComponentInChildren<Pipes::HoseMovementHandler>();
    RunFor(0.5f);
    EXPECT_TRUE(collected.empty());
    end->OnFingerTouch(Vector2(end->GetTransform()->Position()));
    // At most 30 steps of 0.05 s, so 1.5 s of dragging, cut short by the first pickup.
    for (int step = 0; step < 30 && collected.empty(); ++step) {
        end->OnFingerDrag(Vector2(Item("CoinB")->GetTransform()->Position()));
        RunFor(0.05f);
    }
    EXPECT_EQ(collected, std::vector<Ref<LevelCollectible>>{Item("CoinB")});
}

TEST_F(CollectiblesTest, AResetInMidFlightPutsTheCoinBackForGood) {
    RunFor(1.1f);
    const Ref<LevelCoin> coin = Item("CoinA");
    const Vector3 home = coin->GetTransform()->Position();
    coin->Collect();
    RunFor(0.3f);
    ASSERT_FALSE(coin->GetComponent<Collider2D>()->Enabled());

    // Collider and position come back at once, but the collected state lags: a Collect 0.5 s later
    // is still ignored, while one 2 s later counts.
    handler->ResetCollectibles();
    EXPECT_TRUE(coin->GetComponent<Collider2D>()->Enabled());
    EXPECT_NEAR(coin->GetTransform()->Position().x, home.x, 1e-4);
    coin->Collect();
    RunFor(0.5f);
    coin->Collect();
    EXPECT_EQ(collected.size(), 1u) << "it counts as collected until the reset's delay ends";

    // This ends 2.3 s after the first Collect, long enough for its flight to have run out had the
    // reset not cancelled it.
    RunFor(1.5f);
    EXPECT_TRUE(coin->GetObject()->ActiveSelf()) << "the old flight must not put it away";
    coin->Collect();
    EXPECT_EQ(collected.size(), 2u);
}

TEST_F(CollectiblesTest, AHiddenCoinCanBeTakenTwoFramesAfterItsReveal) {
    const Ref<LevelCoin> coin = Item("Secret");
    RunFor(1.5f);
    coin->SetHidden(false);
    EXPECT_TRUE(coin->GetObject()->ActiveSelf());
    EXPECT_FALSE(handler->HasHiddenItems());
    // The wait after a reveal is counted in frames: Collect is ignored after one and accepted
    // after two. The 1.5 s spent hidden does not shorten it.
    RunFrames(1);
    coin->Collect();
    EXPECT_TRUE(collected.empty());
    RunFrames(1);
    coin->Collect();
    EXPECT_EQ(collected.size(), 1u);
}

TEST_F(CollectiblesTest, KeysAreCreditedUpToThreeHeld) {
    // Two keys flown with two held end at 3, not 4, while five held stay five: the limit stops new
    // credit but takes nothing away.
    struct Case {
        int flown;
        int held;
        int heldAfter;
    };
    const auto currency = Kestro::Services::ServicesHub::Instance()->CurrencyService();
    for (const Case& c : {Case{2, 0, 2}, Case{2, 2, 3}, Case{2, 3, 3}, Case{1, 5, 5}, Case{0, 1, 1}}) {
        // The balance outlasts a round, so it is emptied first and then set to the number the case
        // asks for.
        currency->SpendKeys(currency->GetKeys());
        currency->EarnKeys(c.held);
        RunFor(1.1f);
        if (c.flown > 0) Item<LevelKey>("KeyA")->Fly();
        if (c.flown > 1) Item<LevelKey>("KeyB")->Fly();
        handler->EarnCollected();
        EXPECT_EQ(currency->GetKeys(), c.heldAfter) << c.flown << " flown with " << c.held << " held";
    }
}

}  // namespace
}  // namespace Drennick
