/*
 * Sprays drops from liquid sources and follows them through their life: emission, reuse, restart,
 * transfer and colour. A source puts its drops into the segment's liquid container and lists those
 * it made. A transfer changes which source a drop follows, but not the list it is in. The tests
 * count frames because emission comes every tenth frame: at a rate of 100, ten frames give one
 * drop.
 */
#include "game_services/data/data_hub.h"
#include "level_world/sand_liquid/liquid_container.h"
#include "level_world/sand_liquid/liquid_particle.h"
#include "level_world/sand_liquid/liquid_source.h"
#include "puzzle/segments/level_segment.h"
#include "sand_test.h"

namespace Drennick {
namespace {

using Pipes::LiquidType;

/// A segment before a camera, with sources that spray drops of water.
class FreeLiquidTest : public SandTest {
protected:
    // The camera must exist before a source plays, as Play decides by the view whether the source
    // will emit at all.
    FreeLiquidTest() {
        camera = Spawn(R"({"tag": "MainCamera", "position": [0, 0, -100], "Camera": {}})")->GetTransform();
        segment = SceneObject::Create("Segment")->AddComponent<Pipes::LevelSegment>();
    }

    // Doubled braces are literal ones for the formatter; single ones take x, y, rate and life in
    // that order. A life of 0 makes endless drops, and a rate of 0 gives a source that merely
    // receives them.
    Ref<LiquidSource> SpawnSource(Vector2 at, float rate, float life = 0) {
        return Spawn(fmt::format(R"({{"position": [{}, {}, 0], "LiquidSource": {{"particleSystemInfo": {{
                         "particle": "@Templates/Puzzle/Sand/Drop", "liquid": "Water", "colorIndex": 0,
                         "rate": {}, "speed": 2, "life": {}, "startScale": 1, "endScale": 0.5}}}}}})",
                                 at.x, at.y, rate, life),
                     segment->GetTransform())
            ->GetComponent<LiquidSource>();
    }

    static const LiquidData::LiquidColorInfo& Colors(LiquidType liquid) {
        return Kestro::Services::DataHub::Instance()->LiquidData()->GetLiquidInfo(liquid);
    }

    Ref<Transform> camera;
    Ref<Pipes::LevelSegment> segment;
};

TEST_F(FreeLiquidTest, ASourceSpraysOnlyWhenOnScreenAtItsStartAndEveryTenthFrame) {
    const Ref<LiquidSource> shown = SpawnSource({0, 0}, 100);
    const Ref<LiquidSource> hidden = SpawnSource({0, 60}, 100);
    RunFrames(5);
    shown->Play();
    hidden->Play();
    EXPECT_TRUE(shown->IsEmitting());
    EXPECT_FALSE(hidden->IsEmitting());

    // This swaps the two: the hidden source comes into view and the shown one leaves it. Neither
    // changes its behaviour, since visibility counted at Play. The 60 frames hold six emissions of
    // one drop, hence the six below.
    camera->SetPosition({0, 60, -100});
    RunFrames(60);
    EXPECT_EQ(hidden->Particles().size(), 0u) << "played off screen, it stays silent";
    // Each tenth frame adds 0.02 s of a rate of 100: two drops are due, and half of them come out.
    EXPECT_EQ(shown->Particles().size(), 6u);
    for (const Ref<LiquidParticle>& drop : shown->Particles()) {
        EXPECT_EQ(drop->GetTransform()->Parent(), segment->LiquidContainer()) << "the segment's container holds them";
        EXPECT_EQ(drop->GetObject()->Layer(), Layers::NameToLayer("Water"));
    }

    shown->Stop();
    // Thirty frames would have added three more drops. Those already out remain in the list after
    // Stop.
    RunFrames(30);
    EXPECT_EQ(shown->Particles().size(), 6u);
}

TEST_F(FreeLiquidTest, DeadDropsAreReusedByTheSourceThatMadeThem) {
    const Ref<LiquidSource> source = SpawnSource({0, 0}, 100, 0.1f);
    source->Play();
    RunFrames(200);
    // Twenty drops have come out; each lives 0.1 s of its own steps, which come every fifth frame, so that a few
    // are made and used again.
    EXPECT_LE(source->Particles().size(), 5u);
    // The list holds the drops that were made, not each emission, so a handful after twenty
    // emissions shows the reuse.
    EXPECT_GE(source->Particles().size(), 2u);
}

TEST_F(FreeLiquidTest, AnEndlessDropStartsAgainAtItsSourceOrStopsWhenTheSourceIsGone) {
    const Ref<LiquidSource> source = SpawnSource({3, 5}, 100);
    source->Play();
    RunFrames(10);
    ASSERT_EQ(source->Particles().size(), 1u);
    const Ref<LiquidParticle> drop = source->Particles().front();
    // With no new drops coming, what follows concerns this one alone. Stopping the source does not
    // keep an old drop from starting again there.
    source->Stop();

    // Far below the scene, the drop counts as lost. While its source exists it returns to about y
    // = 5; the same move after the source is destroyed switches it off.
    drop->GetTransform()->SetPosition({0, -150, 0});
    RunFrames(10);
    EXPECT_TRUE(drop->IsActive());
    EXPECT_NEAR(drop->GetTransform()->Position().y, 5, 1);

    Destroy(source->GetObject());
    drop->GetTransform()->SetPosition({0, -150, 0});
    RunFrames(10);
    EXPECT_FALSE(drop->IsActive());
    EXPECT_FALSE(drop->GetObject()->ActiveSelf());
}

TEST_F(FreeLiquidTest, ADropPassedToAnEmitterThatHasGoneComesBackFromItsOwnSource) {
    const Ref<LiquidSource> source = SpawnSource({3, 5}, 100);
    source->Play();
    RunFrames(10);
    ASSERT_EQ(source->Particles().size(), 1u);
    const Ref<LiquidParticle> drop = source->Particles().front();

    // A funnel hands the drop on to a pouring end, which the flow then takes away.
    const Ref<LiquidSource> pouring = SpawnSource({-3, 0}, 0);
    // The drop now follows the pouring end, but the first source still lists it. That is why
    // losing this end sends it back, unlike the drop above, whose only source was destroyed.
    pouring->TransferParticle(drop);
    Destroy(pouring->GetObject());
    drop->GetTransform()->SetPosition({0, -150, 0});
    RunFrames(20);
    EXPECT_TRUE(drop->IsActive()) << "its own source sprays it again";
    EXPECT_EQ(drop->SourceTransform(), source->GetTransform());
    EXPECT_NEAR(drop->GetTransform()->Position().y, 5, 1);
}

TEST_F(FreeLiquidTest, DropsTakeTheirColoursFromTheLiquidData) {
    const Ref<LiquidSource> source = SpawnSource({0, 0}, 100);
    source->Play();
    RunFrames(10);
    const Ref<LiquidParticle> drop = source->Particles().front();
    const LiquidData::LiquidColorInfo& water = Colors(LiquidType::Water);
    const Color base = water.baseColors.front();
    // Red and blue must be scaled by the same factor, which changes the brightness and keeps the
    // hue.
    EXPECT_NEAR(drop->GetColor().r / base.r, drop->GetColor().b / base.b, 1e-4f) << "one variance on all channels";
    // The factor stays within half the variance on either side of 1: a variance of 0.2 would allow
    // 0.9 to 1.1.
    EXPECT_NEAR(drop->GetColor().r / base.r, 1, water.colorVariance / 2 + 1e-4f);

    // A converter that makes petrol gives a random base colour of the source's own liquid.
    const Ref<LiquidSource> converter = SpawnSource({0, 0}, 0);
    converter->SetConverterLiquid(LiquidType::Petrol);
    converter->TransferParticle(drop);
    EXPECT_EQ(drop->Liquid(), LiquidType::Petrol);
    // The index of -1 goes with a colour picked at random. It matches a base colour exactly, so no
    // variance is applied.
    EXPECT_EQ(drop->SourceInfo().colorIndex, -1);
    EXPECT_TRUE(std::ranges::find(water.baseColors, drop->GetColor()) != water.baseColors.end());
    EXPECT_EQ(drop->SourceTransform(), converter->GetTransform());
    // The converter is the drop's source now, yet does not list it, as it did not make it.
    EXPECT_TRUE(std::ranges::find(converter->Particles(), drop) == converter->Particles().end());
}

TEST_F(FreeLiquidTest, AColourIndexPastTheEndTakesTheLastColour) {
    const Ref<SceneObject> drop =
        Instantiate(Assets().LoadTemplate("Templates/Puzzle/Sand/Drop"), segment->LiquidContainer());
    LiquidSource::LiquidParticleSystemInfo info;
    // Two colours have the indices 0 and 1, so 9 is brought down to 1, and the drop's own info
    // stores the corrected value.
    info.colorIndex = 9;
    LiquidData::LiquidColorInfo colors{{Color::White(), Color(0.5f, 0.25f, 0.125f, 1)}, Color::Black(), 0};
    const auto particle = drop->GetComponent<LiquidParticle>();
    particle->Initialize(info, colors, segment->GetTransform());
    EXPECT_EQ(particle->SourceInfo().colorIndex, 1);
    EXPECT_EQ(particle->GetColor(), colors.baseColors[1]);

    colors.baseColors.clear();
    // With no colours there is no last one to fall back on, so this is an error and not a default
    // colour.
    EXPECT_THROW(particle->Initialize(info, colors, segment->GetTransform()), InvalidOperationError);
}

}  // namespace
}  // namespace Drennick
