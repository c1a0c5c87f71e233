#include "engine/render/camera.h"
#include "engine/render/drawing.h"
#include "engine/render/mesh_renderer.h"
#include "platform/gl_surface.h"
#include "support/engine_test.h"

namespace {

struct OffscreenContext {
    Platform::GlSurface surface{Platform::GlSurface::Kind::Offscreen, {540, 960}};
};

class RestingKeepTest : public OffscreenContext, public EngineTest {
protected:
    struct Frame {
        Picture picture;
        DrawStats stats;
    };

    static Frame Draw(bool keeps) {
        Drawing& drawing = Slot<Drawing>();
        drawing.SetKeepsResting(keeps);
        drawing.DrawFrame();
        return {drawing.ReadFrame(), drawing.Stats()};
    }

    /// Runs a frame and draws it with the picture of what rests and without: they must be the same, byte for byte.
    Frame Compare(const std::string& step) {
        RunFrames();
        const Frame kept = Draw(true);
        const Frame drawn = Draw(false);
        EXPECT_TRUE(kept.picture.bytes == drawn.picture.bytes) << step;
        EXPECT_EQ(kept.stats.triangles, drawn.stats.triangles) << step;
        EXPECT_EQ(kept.stats.draws, drawn.stats.draws) << step;
        EXPECT_EQ(drawn.stats.keptTriangles, 0) << step;
        return kept;
    }
};

// A room's backdrop, toon props that rest, and a sprite over them; then one starts to move and stops, one changes
// colour, one appears, a backdrop toon moves under the shadows, and the camera narrows. Each frame looks the same as
// one drawn whole, and what rests is copied.
TEST_F(RestingKeepTest, AFrameStartedFromWhatRestsLooksAsOneDrawnWhole) {
    const Ref<SceneObject> camera = Spawn(
        R"({"tag": "MainCamera", "position": [0, 0, -10], "Camera": {"orthographicSize": 10, "backgroundColor": "#BFE9F5"}})");
    Spawn(R"({"position": [0, 0, 8], "MeshRenderer": {"mesh": {"quad": [30, 30]}, "material": "Materials/Tiles"}})");
    // A box that lays no shadow, which would take every pixel's one shadow before a shadow could fall on the box.
    Spawn(R"({"position": [-4, 4], "MeshRenderer": {"mesh": {"box": [2, 3, 1], "round": 0.3, "color": "go"},
                                                 "properties": {"_OutlineRange": 0}}})");
    Spawn(R"({"position": [4, 4], "scale": [-1, 1, 1], "MeshRenderer": {"mesh": {"sphere": 1.5, "color": "video"}}})");
    const Ref<SceneObject> capsule = Spawn(
        R"({"position": [-3, -4], "scale": [1.5, 0.7, 1], "MeshRenderer": {"mesh": {"capsule": [1, 3], "axis": "x"}}})");
    const Ref<SceneObject> sphere = Spawn(
        R"({"position": [3, -4], "MeshRenderer": {"mesh": {"sphere": 1.5}, "properties": {"_Color": "#F2554A"}}})");
    const Ref<SceneObject> backdropToon = Spawn(
        R"({"position": [0, 0, 4], "MeshRenderer": {"mesh": {"box": [3, 3, 1]}, "material": "Materials/Backdrop"}})");
    Spawn(R"({"position": [0, -1, -2], "SpriteRenderer": {"sprite": "Sprites/Icons/Coin", "size": [3, 3]}})");

    EXPECT_EQ(Compare("all new").stats.keptTriangles, 0);
    Compare("all rest, and are drawn into the picture kept");
    const Frame resting = Compare("copied");
    EXPECT_GT(resting.stats.keptTriangles, resting.stats.triangles / 2);

    capsule->GetTransform()->SetPosition({-3, -3, 0});
    EXPECT_LT(Compare("the capsule moves").stats.keptTriangles, resting.stats.keptTriangles);
    Compare("the capsule rests again");
    EXPECT_EQ(Compare("copied again").stats.keptTriangles, resting.stats.keptTriangles);

    sphere->GetComponent<MeshRenderer>()->Properties().SetColor(PropertyId("_Color"), Color(0.2f, 0.3f, 0.9f));
    const Frame recoloured = Compare("the red sphere turns blue");
    EXPECT_FALSE(recoloured.picture.bytes == resting.picture.bytes);
    Compare("the blue sphere rests");
    // Its shadow, which comes before the box, is left out in the frame that it appears, and passes the box by.
    Spawn(R"({"position": [-4, 4, -2], "MeshRenderer": {"mesh": {"sphere": 0.8, "color": "panel"}}})");
    Compare("a ball appears before the box");
    Compare("the ball rests");

    for (const float x : {1.f, 2.f}) {
        backdropToon->GetTransform()->SetPosition({x, 0, 4});
        Compare(fmt::format("the backdrop toon moves to {}", x));
    }
    Compare("the backdrop toon rests");

    camera->GetComponent<Camera>()->SetOrthographicSize(9);
    Compare("the camera narrows");
    const Frame narrowed = Compare("and rests");
    EXPECT_GT(narrowed.stats.keptTriangles, narrowed.stats.triangles / 2);
}

// Toons that move together are one draw, placed again each frame into the buffers of the last: after all rest, as
// more move, then fewer, each frame looks as it does with every mesh drawn alone.
TEST_F(RestingKeepTest, WhatMovesTogetherIsRefilledFrameByFrameAndLooksAsDrawnAlone) {
    Spawn(R"({"tag": "MainCamera", "position": [0, 0, -10], "Camera": {"orthographicSize": 10}})");
    std::vector<Ref<SceneObject>> toons;
    for (int i = 0; i < 5; ++i) {
        toons.push_back(Spawn(fmt::format(R"({{"position": [{}, {}], "MeshRenderer": {{"mesh": {}}}}})", 3 * i - 6,
                                          i % 2 * 3, i % 2 ? R"({"sphere": 1.2})" : R"({"box": [2, 2, 1]})")));
    }
    Drawing& drawing = Slot<Drawing>();
    for (const int moving : {0, 0, 2, 3, 5, 2, 4}) {
        for (int i = 0; i < moving; ++i) {
            const Vector3 at = toons[i]->GetTransform()->Position();
            toons[i]->GetTransform()->SetPosition(at + Vector3(0, moving % 2 ? 0.4f : -0.3f, 0));
        }
        RunFrames();
        const Frame joined = Draw(true);
        drawing.SetJoinsMeshes(false);
        const Frame alone = Draw(false);
        drawing.SetJoinsMeshes(true);
        EXPECT_TRUE(joined.picture.bytes == alone.picture.bytes) << moving << " moving";
        EXPECT_LT(joined.stats.draws, alone.stats.draws) << moving << " moving";
    }
}

}  // namespace
