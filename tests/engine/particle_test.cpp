/*
 * Runs particle systems frame by frame and checks emission, playback control, shapes and
 * collisions through the live particle list. Make spawns an object that carries both a system and
 * a Catcher, and returns the system. The Catcher copies what the listener calls offer, so a test
 * can read it once the frames have run.
 */
#include "engine/particles/particle_system.h"
#include "engine/physics/3d/collider.h"
#include "engine/render/mesh_renderer.h"
#include "support/engine_test.h"

namespace {

class Catcher : public Behaviour, public IParticleListener {
public:
    void OnParticleHit(ParticleSystem& system) override {
        // Takes just the hits on the catcher's own object, so the catcher to read is the one on
        // the struck object.
        for (const ParticleHit& hit : system.HitsOn(GetObject())) hits.push_back(hit);
    }
    void OnParticleOverlap() override {
        const Ref<ParticleSystem> system = GetComponent<ParticleSystem>();
        // The indices point into the live list, which shifts as particles die, so the positions
        // are copied at once.
        for (const int index : system->EnteredParticles()) caught.push_back(system->Particles()[index].position);
    }

    std::vector<ParticleHit> hits;
    std::vector<Vector3> caught;

    AUTHORED_FIELDS(Catcher, Behaviour);
};

class ParticleTest : public EngineTest {
protected:
    ParticleTest() { Types().Add<Catcher>(); }

    // The fields land inside the system's own braces; more follows them on the object and must
    // begin with a comma.
    Ref<ParticleSystem> Make(const std::string& fields, const std::string& more = "") {
        return Spawn(R"({"Catcher": {}, "ParticleSystem": {)" + fields + "}" + more + "}")
            ->GetComponent<ParticleSystem>();
    }
};

TEST_F(ParticleTest, EmitsItsRateAndBurstsForOneCycleAndThenEnds) {
    const auto system = Make(R"("delay": 0.5, "rate": 10.5, "burst": 5, "bursts": {"0.5": 3}, "lifetime": 2)");
    RunFor(0.4f);
    EXPECT_EQ(system->ParticleCount(), 0);
    RunFor(1.5f);
    // 5 and 3 from the bursts plus 10 from the rate, which fits a cycle of one second at 10.5.
    EXPECT_EQ(system->ParticleCount(), 18);
    RunFor(2);
    EXPECT_FALSE(system->IsPlaying());
}

TEST_F(ParticleTest, PlayStopAndClearReachChildren) {
    const auto system = Make("", R"(, "children": {"Child": {"ParticleSystem":
        {"loop": true, "prewarm": true, "rate": 20}}})");
    const auto child = system->GetTransform()->Find("Child")->GetComponent<ParticleSystem>();
    system->Stop();
    RunFrames();
    EXPECT_EQ(child->ParticleCount(), 0);
    system->Play();
    RunFrames();
    EXPECT_NEAR(child->ParticleCount(), 20, 1);
    // Stopping ends the emission but lets living particles run out, so half a second later about
    // half of the 20 remain.
    system->Stop();
    RunFor(0.5f);
    EXPECT_NEAR(child->ParticleCount(), 10, 1);
    system->Clear();
    EXPECT_FALSE(child->IsPlaying());
}

TEST_F(ParticleTest, PlayedWhileInactiveItRunsOnActivation) {
    const auto system = Make(R"("playOnActivate": false, "burst": 4)", R"(, "active": false)");
    system->Play();
    system->GetObject()->SetActive(true);
    RunFrames();
    EXPECT_EQ(system->ParticleCount(), 4);
    system->GetObject()->SetActive(false);
    EXPECT_FALSE(system->IsPlaying());
}

TEST_F(ParticleTest, FollowsAScaledMirroredEmitterAndTakesLiveChanges) {
    const auto system = Make(R"("direction": [1, 0], "speed": 3)", R"(, "scale": [-2, 2, 2], "position": [5, 0])");
    system->Emit(2);
    system->Particles()[0].remainingLifetime = 0;
    RunFor(0.5f);
    ASSERT_EQ(system->ParticleCount(), 1);
    // The mirrored scale turns the direction round and doubles the speed: 5 - 3 * 2 * 0.5 = 2. The
    // killed particle has left the list, so index 0 is the other one.
    EXPECT_NEAR(system->Particles()[0].position.x, 2, 1e-3);
    EXPECT_EQ(system->Particles()[0].startSize, 2);
}

TEST_F(ParticleTest, EmitsFromAMeshInItsCurrentPose) {
    const auto part = SceneObject::Create("Part")->AddComponent<MeshRenderer>();
    MeshData triangle;
    triangle.vertices = {{0, 0, 0}, {0, 1, 0}, {1, 0, 0}};
    triangle.subMeshes = {{0, 1, 2}};
    part->SetMesh(std::make_shared<Mesh>(triangle));
    const auto system = Make("", R"(, "position": [-3, 0])");
    system->SetShapeMeshes({part});
    // Moved after the shape is set, so the pose must be read on emission: x from 10, x + y up to
    // 11.
    part->GetTransform()->SetPosition({10, 0, 0});
    system->Emit(20);
    for (const Particle& particle : system->Particles()) {
        EXPECT_GE(particle.position.x, 9.999f);
        EXPECT_LE(particle.position.x + particle.position.y, 11.001f);
    }
}

TEST_F(ParticleTest, BouncesOffA2DColliderAndReportsPointAndVelocity) {
    const auto ball = Spawn(R"({"position": [0, 5], "Catcher": {}, "CircleCollider2D": {"radius": 1}})");
    const auto system = Make(R"("burst": 1, "speed": 60, "size": 0.2, "collision": {"report": true, "bounce": 0.5})");
    RunFor(0.3f);
    const auto& hits = ball->GetComponent<Catcher>()->hits;
    ASSERT_EQ(hits.size(), 1u);
    EXPECT_NEAR(hits[0].intersection.y, 4, 0.02);
    // The reported velocity is the one before the bounce; afterwards it is 60 * -0.5 = -30.
    EXPECT_NEAR(hits[0].velocity.y, 60, 1e-3);
    EXPECT_NEAR(system->Particles()[0].velocity.y, -30, 0.1);
}

TEST_F(ParticleTest, ReportsEachParticleOnceAsItEntersATriggerSlot) {
    const auto box = Spawn(R"({"position": [0, 3], "BoxCollider": {"isTrigger": true}})")->GetComponent<Collider>();
    const auto system = Make(R"("burst": 2, "speed": 6, "size": 0.2, "triggerSlots": 1)");
    system->SetTriggerCollider(0, box);
    EXPECT_THROW(system->SetTriggerCollider(1, box), OutOfRangeError);
    RunFor(0.9f);
    const auto& caught = system->GetComponent<Catcher>()->caught;
    ASSERT_EQ(caught.size(), 2u);
    // The box's underside is at 2.5 and a particle reaches 0.1 beyond its centre, so entry is seen
    // from 2.4 on, give or take a frame's travel.
    EXPECT_NEAR(caught[0].y, 2.45, 0.06);
}

}  // namespace
