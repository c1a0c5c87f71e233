/*
 * Feeds drops into funnels by hand and checks when they become full, what they do then and when
 * they are empty again. A funnel fills at 25 drops, or about two seconds after a few. A final
 * funnel then keeps its drops and stops all funnels from catching; any other pours them out, one
 * by one, to the sources it was given. Both make their connector the segment's starting one. The
 * tests count the full and empty events and move time on to reach the delayed steps.
 */
#include "level_world/sand_liquid/funnel.h"

#include "level_world/characters/character.h"
#include "level_world/characters/character_spawner.h"

#include "game_services/data/data_hub.h"
#include "level_world/sand_liquid/funnel_particles_handler.h"
#include "level_world/sand_liquid/liquid_particle.h"
#include "level_world/sand_liquid/liquid_source.h"
#include "puzzle/segments/level_segment.h"
#include "sand_test.h"

namespace Drennick {
namespace {

using Pipes::LiquidType;

/// Funnels in a segment, fed drops by hand.
class FunnelTest : public SandTest {
protected:
    FunnelTest() {
        Spawn(R"({"tag": "MainCamera", "position": [0, 0, -100], "Camera": {}})");
        segment = SceneObject::Create("Segment")->AddComponent<Pipes::LevelSegment>();
    }

    // The funnel is spawned inactive so that its outlet can get a connector by hand before it
    // wakes and looks for one. The counters are shared, so an event from any funnel a test spawns
    // adds to them.
    Ref<Funnel> SpawnFunnel(bool isFinal) {
        const Ref<SceneObject> root = Spawn(fmt::format(R"({{"active": false,
            "Funnel": {{"isFinal": {}, "conections": ["Outlet"]}},
            "children": {{"Catch": {{"BoxCollider2D": {{"isTrigger": true, "size": [3, 2]}}, "FunnelParticlesHandler": {{}}}},
                          "Outlet": {{"children": {{"Connector": {{}}}}}}}}}})",
                                                        isFinal),
                                            segment->GetTransform());
        root->GetTransform()->Find("Outlet/Connector")->GetObject()->AddComponent<Pipes::BaseConnector>();
        root->SetActive(true);
        const Ref<Funnel> funnel = root->GetComponent<Funnel>();
        funnel->OnFunnelFull.Add(this, [this] { ++fulls; });
        funnel->OnFunnelEmpty.Add(this, [this] { ++empties; });
        return funnel;
    }

    // No source sprays this drop: it is made directly in the container, with the segment itself as
    // its source transform. A changed source transform later shows that a funnel has passed it on.
    Ref<LiquidParticle> Drop(LiquidType liquid) {
        const auto particle =
            Instantiate(Assets().LoadTemplate("Templates/Puzzle/Sand/Drop"), segment->LiquidContainer())
                ->GetComponent<LiquidParticle>();
        LiquidSource::LiquidParticleSystemInfo info;
        info.liquid = liquid;
        particle->Initialize(info, Kestro::Services::DataHub::Instance()->LiquidData()->GetLiquidInfo(liquid),
                             segment->GetTransform());
        return particle;
    }

    // Calls the handler directly, without the trigger collider, so all drops are caught at one
    // moment and no time passes between them.
    void Feed(const Ref<Funnel>& funnel, int count, LiquidType liquid = LiquidType::Water) {
        for (int i = 0; i < count; ++i) funnel->ParticlesHandler()->Catch(Drop(liquid));
    }

    // Gives a source without settings; its x serves as the mark by which a test recognises where a
    // drop went.
    Ref<LiquidSource> Source(float x) {
        return Spawn(fmt::format(R"({{"position": [{}, 0, 0], "LiquidSource": {{}}}})", x), segment->GetTransform())
            ->GetComponent<LiquidSource>();
    }

    Ref<Pipes::LevelSegment> segment;
    int fulls = 0;
    int empties = 0;
};

TEST_F(FunnelTest, EnoughDropsMakeAFinalFunnelTheSourceAndStopAllCatching) {
    const Ref<Funnel> funnel = SpawnFunnel(true);
    const Ref<Funnel> other = SpawnFunnel(true);
    // One short of the limit, so that the next single drop shows the exact threshold of 25.
    Feed(funnel, 24);
    EXPECT_EQ(fulls, 0);
    Feed(funnel, 1);
    EXPECT_EQ(fulls, 1);
    EXPECT_TRUE(funnel->ParticlesHandler()->IsFull());
    EXPECT_EQ(segment->InitConnector(), funnel->Connectors().front());
    EXPECT_EQ(funnel->LiquidConverter(), LiquidType::Water);
    EXPECT_TRUE(Funnel::isFinalFunnelActive());

    Feed(funnel, 3);
    // This funnel is empty and has room for all 30, but the final one's state is shared by the
    // whole class and blocks it too.
    Feed(other, 30);
    EXPECT_EQ(funnel->ParticlesHandler()->CaughtCount(), 25);
    EXPECT_EQ(other->ParticlesHandler()->CaughtCount(), 0);
    EXPECT_EQ(fulls, 1);
}

TEST_F(FunnelTest, AFewDropsFillTheFunnelAfterAWhile) {
    const Ref<Funnel> funnel = SpawnFunnel(true);
    Feed(funnel, 1, LiquidType::Acid);
    // Brackets the delay: nothing has happened after 1.9 s, and the funnel is full by 2.1 s with a
    // single drop.
    RunFor(1.9f);
    EXPECT_EQ(fulls, 0);
    RunFor(0.2f);
    EXPECT_EQ(fulls, 1);
    EXPECT_EQ(funnel->LiquidConverter(), LiquidType::Acid);
}

TEST_F(FunnelTest, TheLiquidThatMostDropsAreWinsAndTiesGoToTheEarlierLiquid) {
    const Ref<Funnel> funnel = SpawnFunnel(true);
    const Ref<FunnelParticlesHandler> handler = funnel->ParticlesHandler();
    EXPECT_EQ(handler->GetBaseLiquidType(), LiquidType::Water) << "nothing caught";
    Feed(funnel, 3, LiquidType::Acid);
    // Acid was caught first and the count is now 3 to 3, yet water wins. The tie goes by the order
    // of the liquids, not by arrival.
    Feed(funnel, 3, LiquidType::Water);
    EXPECT_EQ(handler->GetBaseLiquidType(), LiquidType::Water);
    Feed(funnel, 1, LiquidType::Acid);
    EXPECT_EQ(handler->GetBaseLiquidType(), LiquidType::Acid);
}

TEST_F(FunnelTest, AFunnelThatIsNotFinalPoursItsDropsRoundItsOutputsSkippingDeadSources) {
    const Ref<Funnel> funnel = SpawnFunnel(false);
    const std::vector<Ref<LiquidSource>> outputs{Source(10), Source(20), Source(30)};
    const Ref<LiquidSource> doomed = Source(40);
    funnel->TransferWater({outputs[0]}, LiquidType::None);
    // This pair has one source that will die, and a later entry has nothing else. Pouring must
    // pass over both without losing its turn among the living outputs.
    funnel->TransferWater({outputs[1], doomed}, LiquidType::Acid);
    funnel->TransferWater({outputs[2]}, LiquidType::None);
    const Ref<LiquidSource> gone = Source(50);
    funnel->TransferWater({gone}, LiquidType::None);
    // Destroyed at once, so that the sources are already gone when the first drop is poured.
    DestroyImmediate(doomed->GetObject());
    DestroyImmediate(gone->GetObject());

    std::vector<Ref<LiquidParticle>> drops;
    for (int i = 0; i < 25; ++i) drops.push_back(Drop(LiquidType::Water));
    for (const Ref<LiquidParticle>& drop : drops) funnel->ParticlesHandler()->Catch(drop);
    EXPECT_EQ(fulls, 1);
    EXPECT_FALSE(Funnel::isFinalFunnelActive());

    // Drops leave about 0.1 s apart, beginning at once: four are out after 0.35 s, at 0, 0.1, 0.2
    // and 0.3 s, which leaves 21 of 25.
    RunFor(0.35f);
    // The three living outputs take turns, so the fourth drop goes to the first one again.
    const std::vector<float> expected{10, 20, 30, 10};
    for (std::size_t i = 0; i < expected.size(); ++i) {
        ASSERT_TRUE(drops[i]->SourceTransform()) << i;
        EXPECT_EQ(drops[i]->SourceTransform()->Position().x, expected[i]) << i;
    }
    EXPECT_EQ(drops[1]->Liquid(), LiquidType::Acid) << "the second output converts";
    EXPECT_EQ(funnel->ParticlesHandler()->CaughtCount(), 21);
}

TEST_F(FunnelTest, AFunnelEmptiesOnlyAfterStayingDry) {
    const Ref<Funnel> funnel = SpawnFunnel(false);
    funnel->TransferWater({Source(10)}, LiquidType::None);
    Feed(funnel, 25);
    // The last of 25 drops leaves after 24 gaps of 0.1 s, at about 2.4 s, so the funnel has just
    // run dry here.
    RunFor(2.45f);
    ASSERT_EQ(funnel->ParticlesHandler()->CaughtCount(), 0);
    RunFor(0.15f);
    // Without this drop the funnel would have been dry for about 0.45 s at the next check. The
    // drop starts that wait again, and the empty event comes later, and once.
    Feed(funnel, 1);
    RunFor(0.25f);
    EXPECT_EQ(empties, 0) << "a drop that came in between kept it full";
    RunFor(0.4f);
    EXPECT_EQ(empties, 1);
    EXPECT_FALSE(funnel->ParticlesHandler()->IsFull());
    // Running empty ends the full state but does not take the connector back from the segment.
    EXPECT_EQ(segment->InitConnector(), funnel->Connectors().front());
}

/// A segment whose plumber can be put in place by hand.
struct SegmentWithPlumber : Pipes::LevelSegment {
    // The characters have to be set up before the spawner is used. The plumber is then the first
    // and only entry that this test expects.
    Ref<Character> SpawnPlumber(const Ref<Transform>& place) {
        InitCharacters();
        characterSpawner->SpawnCharacter(RoleInLevel::Plumber, Kestro::Services::PlumberSkinType::Plumber,
                                         {place, SpawnSide::Right});
        return characterSpawner->CharacterInfos().at(0).character;
    }
};

TEST_F(FunnelTest, TheFunnelCheersOnlyAWin) {
    for (const bool isWin : {false, true}) {
        // Each round replaces the fixture's segment, because SpawnFunnel puts its funnel under the
        // current one and a completed segment should not affect the next round.
        segment = SceneObject::Create("Segment")->AddComponent<SegmentWithPlumber>();
        const Ref<Character> plumber = segment.As<SegmentWithPlumber>()->SpawnPlumber(segment->GetTransform());
        SpawnFunnel(true);
        RunFrames();
        // Read after a frame, so that the plumber's first animation is not mistaken for a cheer.
        const AnimTrigger before = plumber->LastState();
        segment->Complete(isWin, LiquidType::Water);
        RunFor(2.5f);
        // One comparison serves both rounds: the state must change after a win and stay the same
        // after a loss.
        EXPECT_EQ(plumber->LastState() != before, isWin) << (isWin ? "a win" : "a loss");
    }
}

TEST_F(FunnelTest, AFunnelsDelayedCallsEndWithIt) {
    const Ref<Funnel> funnel = SpawnFunnel(false);
    funnel->TransferWater({Source(10)}, LiquidType::None);
    // Two drops start the delayed filling without reaching the limit. The 3 s that follow go well
    // past its two seconds, so a call that outlived the funnel would be counted.
    Feed(funnel, 2);
    Destroy(funnel->GetObject());
    RunFor(3);
    EXPECT_EQ(fulls, 0);
}

}  // namespace
}  // namespace Drennick
