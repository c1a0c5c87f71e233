#include "engine/render/drawing.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/shader.h"
#include "platform/gl_surface.h"
#include "support/engine_test.h"

namespace {

struct OffscreenContext {
    Platform::GlSurface surface{Platform::GlSurface::Kind::Offscreen, {540, 960}};
};

class MeshJoiningTest : public OffscreenContext, public EngineTest {
protected:
    struct Frame {
        Picture picture;
        DrawStats stats;
    };

    Frame Draw(bool joins) {
        Drawing& drawing = Slot<Drawing>();
        drawing.SetJoinsMeshes(joins);
        drawing.TallyNextFrame();
        drawing.DrawFrame();
        return {drawing.ReadFrame(), drawing.Stats()};
    }

    /// The most that a channel of one pixel differs by, in 255ths.
    static int Difference(const Picture& a, const Picture& b) {
        int most = 0;
        for (std::size_t i = 0; i < a.bytes.size(); ++i) most = std::max(most, std::abs(a.bytes[i] - b.bytes[i]));
        return most;
    }
};

// Mirrored, turned, scaled and stretched toon models, one with a colour of its own and one that overlaps another: each
// pass draws those alike in one call, and the picture stays the same, the red one's body drawn apart. What rests is
// drawn from buffers kept from the frame before, what moves from new ones.
TEST_F(MeshJoiningTest, ModelsThatLookAlikeAreOneDrawAndLookAsTheyDidApart) {
    Spawn(R"({"position": [0, 0, -10], "Camera": {"orthographicSize": 10, "backgroundColor": "#BFE9F5"}})");
    Spawn(R"({"position": [-4, 4], "MeshRenderer": {"mesh": {"box": [2, 3, 1], "round": 0.3, "color": "go"}}})");
    Spawn(R"({"position": [4, 4], "scale": [-1, 1, 1], "rotation": [0, 0, 20],
              "MeshRenderer": {"mesh": {"solids": [{"box": [2, 3, 1], "round": 0.3, "at": [0.5, 0], "color": "go"},
                                                   {"sphere": 0.6, "at": [-1, 1, -0.5], "color": "video"}]}}})");
    const Ref<SceneObject> capsule = Spawn(
        R"({"position": [-3, -4], "scale": [1.5, 0.7, 1], "MeshRenderer": {"mesh": {"capsule": [1, 3], "axis": "x"}}})");
    Spawn(R"({"position": [-1.5, -3.5, -1], "MeshRenderer": {"mesh": {"sphere": 1.2, "color": "panel"}}})");
    Spawn(R"({"position": [4, -4], "MeshRenderer": {"mesh": {"sphere": 1.5}, "properties": {"_Color": "#F2554A"}}})");
    RunFrames();

    const Frame apart = Draw(false);
    const Frame joined = Draw(true);

    EXPECT_EQ(apart.stats.draws, 15);
    EXPECT_EQ(joined.stats.draws, 4) << "all the ink, all the shadows, the bodies, and the red body";
    EXPECT_EQ(joined.stats.triangles, apart.stats.triangles);
    EXPECT_LE(Difference(apart.picture, joined.picture), 2);
    const Color red = joined.picture.At(270 + 4 * 48, 480 + 4 * 48);
    EXPECT_GT(red.r, 0.7f);
    EXPECT_LT(red.g, 0.5f);
    int told = 0;
    for (const DrawTally& tally : joined.stats.tallies.value()) told += tally.draws;
    EXPECT_EQ(told, 4) << "every object tells its triangles, and each draw is told once";
    EXPECT_EQ(joined.stats.tallies->size(), apart.stats.tallies->size());

    // In the next frame all rest, and are drawn from what was kept; then the capsule moves, and is drawn alone.
    RunFrames();
    const Frame resting = Draw(true);
    EXPECT_EQ(resting.stats.draws, 4);
    EXPECT_LE(Difference(apart.picture, resting.picture), 2);
    capsule->GetTransform()->SetPosition({-3, -3, 0});
    RunFrames();
    const Frame moved = Draw(true);
    EXPECT_EQ(moved.stats.draws, 7) << "the capsule's three passes apart from the rest";
    EXPECT_LE(Difference(Draw(false).picture, moved.picture), 2);
    EXPECT_GT(Difference(apart.picture, moved.picture), 100);
}

// What a shader reads beyond the corners' places, and what is drawn so small that its ink narrows, is drawn alone.
TEST_F(MeshJoiningTest, ATinyModelOrOneBentByItsShaderIsDrawnAlone) {
    Spawn(R"({"position": [0, 0, -10], "Camera": {"orthographicSize": 10}})");
    Spawn(R"({"position": [-4, 0], "MeshRenderer": {"mesh": {"box": 2}}})");
    Spawn(R"({"position": [-1, 0], "MeshRenderer": {"mesh": {"box": 2}}})");
    Spawn(R"({"position": [3, 0], "MeshRenderer": {"mesh": {"box": 0.05}}})");
    Spawn(R"({"position": [5, 0], "MeshRenderer": {"mesh": {"box": 2}, "material": "Materials/Characters/Goo"}})");
    RunFrames();

    const Frame apart = Draw(false);
    const Frame joined = Draw(true);

    EXPECT_EQ(apart.stats.draws - joined.stats.draws, 3) << "the two big boxes' three passes";
    EXPECT_LE(Difference(apart.picture, joined.picture), 2);
}

// What is kept of a resting mesh goes by the version of its arrays too, so an edit shows in the next frame.
TEST_F(MeshJoiningTest, AMeshEditedWhereItRestsIsDrawnAsItIsNow) {
    Spawn(R"({"position": [0, 0, -10], "Camera": {"orthographicSize": 10}})");
    std::vector<Ref<MeshRenderer>> renderers;
    for (const float x : {-4.f, 4.f}) {
        renderers.push_back(
            Spawn(fmt::format(R"({{"position": [{}, 0], "MeshRenderer": {{}}}})", x))->GetComponent<MeshRenderer>());
        renderers.back()->SetMesh(
            std::make_shared<Mesh>(Decode<std::shared_ptr<Mesh>>(DataValue::Parse(R"({"box": 2})"))->Data()));
    }
    RunFrames();
    Draw(true);
    RunFrames();
    Draw(true);
    std::vector<Vector3> corners = renderers[0]->GetMesh()->Vertices();
    for (Vector3& corner : corners) corner *= 2;
    renderers[0]->GetMesh()->SetVertices(std::move(corners));
    RunFrames();

    const Frame joined = Draw(true);
    EXPECT_LE(Difference(Draw(false).picture, joined.picture), 2);
}

// A textured toon body samples its picture; its ink and shadow read no picture, and are the plain ones' programs, so
// that the driver holds no copy of them.
TEST_F(MeshJoiningTest, APassThatReadsNoneOfAMaterialsKeywordsSharesItsProgram) {
    const std::shared_ptr<Shader> toon = Assets().Load<Shader>("Shaders/Toon");
    const std::set<std::string> textured{"TEXTURED"};
    for (int pass = 0; pass < std::ssize(toon->Passes()); ++pass) {
        const bool readsIt = toon->Passes().at(pass).name == "BODY";
        EXPECT_EQ(toon->GetProgram(pass, textured) != toon->GetProgram(pass, {}), readsIt) << pass;
    }
}

}  // namespace
