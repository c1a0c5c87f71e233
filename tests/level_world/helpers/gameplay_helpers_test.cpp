/*
 * Covers a set of separate gameplay helpers: projectiles, mesh volume, a generated cylinder,
 * screenshots, slow motion and a progress bar tween. Those that depend on time are run through
 * simulated frames of 1/60 second and compared with values worked out by hand. The geometry tests
 * lean on one another, since the cylinder is measured with the volume calculation that the cube
 * test checks first.
 */
#include "app/register_types.h"
#include "engine/ui/input/input.h"
#include "game_services/services_hub.h"
#include "level_world/helpers/mesh_volume.h"
#include "level_world/helpers/procedural_cylinder.h"
#include "level_world/helpers/progress_bar_extension.h"
#include "level_world/helpers/projectile_behaviour.h"
#include "level_world/helpers/screenshot.h"
#include "level_world/helpers/slow_motion_helper.h"
#include "support/engine_test.h"
#include "ui/widgets/progress/progress_bar.h"

namespace Kestro::HelperClasses {
namespace {

using ::HelperClasses::Projectile::HitTestResult;
using ::HelperClasses::Projectile::IHitTestProvider;
using ::HelperClasses::Projectile::ProjectileBehaviour;

struct GameplayHelpersTest : EngineTest {
    GameplayHelpersTest() { App::RegisterAllTypes(Types()); }
};

/// Reports a hit on every path it is asked about, and keeps the paths.
struct RecordingProvider : IHitTestProvider {
    // `direction` is the whole path of one step, not a unit vector, so its length is the distance
    // reported with the hit.
    std::vector<HitTestResult> Cast(Vector3 position, Vector3 direction) override {
        paths.push_back({position, direction});
        return {HitTestResult{nullptr, glm::length(direction), position}};
    }
    void DrawGizmos() const override {}

    std::vector<std::pair<Vector3, Vector3>> paths;
};

TEST_F(GameplayHelpersTest, AProjectileFollowsItsArcInWholeStepsAndReportsEveryStepsPath) {
    // Launched 45 degrees upwards and turned to face +x: it climbs at 10 / sqrt(2) a second and falls at 5 t².
    const Ref<SceneObject> shot =
        Spawn(R"({"position": [1, 2, 3], "rotation": [-45, 90, 0], "ProjectileBehaviour": {}})");
    const Ref<ProjectileBehaviour> projectile = shot->GetComponent<ProjectileBehaviour>();
    RecordingProvider provider;
    // Speed 10, gravity -10 and a physics step of 0.02 seconds, which is longer than one frame.
    projectile->Initialize(10, &provider, -10, 0.02f);
    int hitEvents = 0;
    projectile->OnHitCollider.Add(this, [&](const Ref<ProjectileBehaviour>& from, const std::vector<HitTestResult>&) {
        EXPECT_EQ(from, projectile);
        ++hitEvents;
    });
    RunFrames(3);
    EXPECT_EQ(shot->GetTransform()->Position(), Vector3(1, 2, 3)) << "nothing moves before the shot";

    projectile->Shoot();
    RunFrames(1);
    EXPECT_TRUE(provider.paths.empty()) << "a frame shorter than a step runs none";
    // Render time moves on with each frame, while physics time moves only in whole steps: 1/60 is
    // about 0.0167, less than 0.02.
    EXPECT_NEAR(projectile->RenderTime(), 1 / 60.0f, 1e-6f);

    RunFrames(59);
    const float side = 10 / std::sqrt(2.0f);
    // The expected flight in closed form, with half of the gravity of 10 giving the factor 5.
    // After one second x is 1 + 7.07 = 8.07 and y is 2 + 7.07 - 5 = 4.07.
    const auto arc = [&](float t) { return Vector3(1 + side * t, 2 + side * t - 5 * t * t, 3); };
    for (const float t : {0.0f, 0.5f, 1.0f, 2.0f})
        EXPECT_LT(glm::distance(projectile->CalcPosition(t), arc(t)), 1e-4f) << t;
    EXPECT_LT(glm::distance(shot->GetTransform()->Position(), arc(projectile->RenderTime() - 1 / 60.0f)), 1e-4f)
        << "a frame renders where the flight was at its start";
    EXPECT_NEAR(projectile->RenderTime(), 1, 1e-4f);

    const auto steps = static_cast<int>(provider.paths.size());
    EXPECT_NEAR(projectile->PhysicsTime(), steps * 0.02f, 1e-4f);
    // One second holds 50 steps of 0.02, but rounding in the summed frame times may leave the last
    // one for the next frame, so 49 is accepted too.
    EXPECT_GE(steps, 49);
    EXPECT_EQ(hitEvents, steps) << "a hit does not stop the flight";
    EXPECT_EQ(provider.paths[0].second, Vector3(0)) << "the first step tests the launch point itself";
    for (int i = 1; i < steps; ++i) {
        const auto [from, along] = provider.paths[i];
        // Each path starts where the one before it ended. A gap between them would let the
        // projectile pass a target without testing it.
        EXPECT_LT(glm::distance(from, provider.paths[i - 1].first + provider.paths[i - 1].second), 1e-5f);
        EXPECT_LT(glm::distance(from + along, arc(i * 0.02f)), 1e-3f) << "step " << i;
    }
}

TEST_F(GameplayHelpersTest, ALongFrameRunsSeveralStepsAndAProjectileWithoutProviderJustFlies) {
    const Ref<SceneObject> shot = Spawn(R"({"ProjectileBehaviour": {}})");
    const Ref<ProjectileBehaviour> projectile = shot->GetComponent<ProjectileBehaviour>();
    projectile->Initialize(4, nullptr, -9.8f, 0.005f);
    projectile->Shoot();
    RunFrames(2);
    // Each frame lasts about 0.0167 seconds and runs three steps of 0.005. The rest is carried
    // over but does not yet make a fourth step, so two frames give 6 * 0.005 = 0.03.
    EXPECT_NEAR(projectile->PhysicsTime(), 0.03f, 1e-5f) << "three whole steps fit in 1/60 s";
    EXPECT_GT(shot->GetTransform()->Position().z, 0);
}

MeshData Cube(Vector3 corner, bool isInsideOut) {
    MeshData cube;
    // The bits of the index select the corner: bit 0 is x, bit 1 is y and bit 2 is z. Index 5, for
    // example, is the corner at (1, 0, 1).
    for (int i = 0; i < 8; ++i) cube.vertices.push_back(corner + Vector3(i & 1, (i >> 1) & 1, (i >> 2) & 1));
    // Two triangles a face, wound one way round seen from outside.
    const std::vector<std::array<int, 4>> faces{{0, 2, 3, 1}, {4, 5, 7, 6}, {0, 1, 5, 4},
                                                {2, 6, 7, 3}, {0, 4, 6, 2}, {1, 3, 7, 5}};
    cube.subMeshes = {{}, {}};
    for (std::size_t f = 0; f < faces.size(); ++f) {
        auto [a, b, c, d] = faces[f];
        // Exchanging the second and fourth corner reverses the winding of both triangles of the
        // face while covering the same square.
        if (isInsideOut) std::swap(b, d);
        // Faces go to the two sub-meshes in turn, so neither is closed by itself and the volume
        // comes out right only if both are counted.
        cube.subMeshes[f % 2].insert(cube.subMeshes[f % 2].end(), {a, b, c, a, c, d});
    }
    return cube;
}

TEST(MeshVolume, AClosedMeshEnclosesItsVolumeWhereverItIsAndHoweverItWinds) {
    const Runtime runtime;  // For the shared buffers.
    struct Case {
        Vector3 corner;
        bool isInsideOut;
        float scale;
        float volume;
    };
    // The scale multiplies the volume itself and not the edges: scale 2 gives 2, where doubled
    // edges would give 8.
    for (const Case& c : std::vector<Case>{{{0, 0, 0}, false, 1, 1},
                                           {{0, 0, 0}, true, 1, 1},
                                           {{-0.5f, -0.5f, -0.5f}, false, 1, 1},
                                           {{4, -7, 2}, true, 1, 1},
                                           {{0, 0, 0}, false, 2, 2}}) {
        const Mesh cube(Cube(c.corner, c.isInsideOut));
        EXPECT_NEAR(MeshVolume::Calculate(cube, c.scale), c.volume, 1e-4f)
            << testing::PrintToString(c.corner) << (c.isInsideOut ? " inside out" : "") << " scale " << c.scale;
    }
    const auto signedVolume = [](const MeshData& mesh) {
        std::vector<int> all = mesh.subMeshes[0];
        // Both sub-meshes index the same vertices, so their lists can be joined without shifting
        // any index.
        all.insert(all.end(), mesh.subMeshes[1].begin(), mesh.subMeshes[1].end());
        return MeshVolume::Calculate(mesh.vertices, all, 1);
    };
    const float outward = signedVolume(Cube({0, 0, 0}, false));
    EXPECT_NEAR(std::abs(outward), 1, 1e-5f);
    // This overload returns a signed volume that turns negative when the winding is reversed. The
    // overload for a whole Mesh gives a positive volume either way.
    EXPECT_NEAR(signedVolume(Cube({0, 0, 0}, true)), -outward, 1e-5f) << "one triangle list keeps its sign";
}

TEST(ProceduralCylinder, IsAClosedPrismOnTheOriginWithItsSeamCopied) {
    for (const int sides : {3, 8, 40}) {
        const std::shared_ptr<Mesh> cylinder = ProceduralCylinder::Create(2, 0.5f, sides);
        // The two caps take sides + 1 vertices each and the wall takes the other 2 * sides + 2,
        // with one pair more than there are sides. For three sides that makes 4 + 4 + 8 = 16.
        ASSERT_EQ(cylinder->Vertices().size(), static_cast<std::size_t>(4 * sides + 4));
        ASSERT_EQ(cylinder->Triangles().size(), static_cast<std::size_t>(12 * sides));
        // The area of a regular polygon of radius 0.5, times the height of 2. Eight sides give 4 *
        // 0.25 * 0.707 * 2, about 1.41, less than the 1.57 of a round cylinder.
        const float prism = sides / 2.0f * 0.25f * std::sin(2 * glm::pi<float>() / sides) * 2;
        std::vector<Vector3> vertices = cylinder->Vertices();
        EXPECT_NEAR(MeshVolume::Calculate(vertices, cylinder->Triangles(), 1), prism, 1e-4f)
            << sides << " sides: closed, and wound outwards";
        const Bounds bounds = cylinder->GetBounds();
        EXPECT_NEAR(bounds.Min().y, 0, 1e-6f);
        EXPECT_NEAR(bounds.Max().y, 2, 1e-6f);
        EXPECT_EQ(cylinder->Uvs()[4 * sides + 2], Vector2(1, 1));
        EXPECT_EQ(cylinder->Uvs()[4 * sides + 3], Vector2(1, 0));
        // The wall's last pair repeats the position of its first, so that the texture can end at u
        // = 1 there and not run back to the start across the last side.
        EXPECT_EQ(cylinder->Vertices()[4 * sides + 2], cylinder->Vertices()[2 * sides + 2]);
        EXPECT_EQ(cylinder->Normals()[0], Vector3(0, -1, 0));
        EXPECT_EQ(cylinder->Normals()[sides + 1], Vector3(0, 1, 0));
    }
}

TEST_F(GameplayHelpersTest, HoldingSAndCTakesOneScreenshotAPressWithACountThatIsKept) {
    Spawn(R"({"Screenshot": {}})");
    const auto prefs = Services::ServicesHub::Instance()->PrefsService();
    const auto hold = [&](KeyCode key, bool isDown) {
        Input::FeedKey(key, isDown);
        // The key stays down for all five frames, so a count that rises by one shows that holding
        // the keys does not take a picture in each frame.
        RunFrames(5);
    };
    hold(KeyCode::S, true);
    EXPECT_EQ(prefs->GetInt(Screenshot::ScreenshotCounter), 0) << "S alone takes none";
    hold(KeyCode::C, true);
    EXPECT_EQ(prefs->GetInt(Screenshot::ScreenshotCounter), 1);
    // S is still held. Releasing C and pressing it again is enough to count as a new press.
    hold(KeyCode::C, false);
    hold(KeyCode::C, true);
    EXPECT_EQ(prefs->GetInt(Screenshot::ScreenshotCounter), 2);
}

TEST_F(GameplayHelpersTest, SlowMotionDipsAndComesBackAndABarTweensWithinItsRange) {
    SlowMotionHelper slowMotion;
    slowMotion.Run();
    float slowest = 1;
    for (int frame = 0; frame < 60; ++frame) {
        RunFrames(1);
        slowest = std::min(slowest, Time::Scale());
        // Checked in every frame of the dip, not just at its ends. At the lowest scale of 0.3 the
        // physics step is 0.006.
        EXPECT_NEAR(Time::PhysicsStep(), Time::Scale() * 0.02f, 1e-6f) << "the physics step follows the time scale";
    }
    EXPECT_NEAR(slowest, 0.3f, 1e-5f);
    RunFor(3);
    EXPECT_NEAR(Time::Scale(), 1, 1e-5f);
    EXPECT_NEAR(Time::PhysicsStep(), 0.02f, 1e-6f);

    slowMotion.Run();
    RunFor(0.1f);
    // Cleared in the middle of the dip. Both the time scale and the physics step must return to
    // normal, or the slowed values would stay with the rest of the game.
    slowMotion.Clear();
    RunFor(1);
    EXPECT_EQ(Time::Scale(), 1) << "a cleared dip does not go on";
    EXPECT_NEAR(Time::PhysicsStep(), 0.02f, 1e-6f);

    const auto bar =
        Spawn(R"({"include": "Templates/Gui/Kit/ProgressBar"})")->GetComponent<Modules::UiKit::ProgressBar>();
    // The target of 1.5 lies beyond the bar's range, so the tween has to end at exactly 1. The
    // first check falls 0.1 seconds into its half second, while the bar is still partly filled.
    ProgressBarExtension::TweenProgress(bar, 1.5f, 0.5f);
    RunFor(0.1f);
    EXPECT_GT(bar->Progress(), 0);
    EXPECT_LT(bar->Progress(), 1);
    RunFor(0.5f);
    EXPECT_EQ(bar->Progress(), 1);
}

}  // namespace
}  // namespace Kestro::HelperClasses
