/*
 * Draws a scene in which two shaders fail to compile, and checks that each failure is reported
 * once, under the shader's file name, while a good mesh still appears. The test adds the shaders
 * and their materials as assets, spawns a camera and four boxes, draws two frames off screen and
 * reads back a pixel.
 */
#include "engine/render/drawing.h"
#include "engine/render/shader.h"
#include "platform/gl_surface.h"
#include "support/engine_test.h"

namespace {

/// A GL context, made before the runtime and closed after it.
struct OffscreenContext {
    Platform::GlSurface surface{Platform::GlSurface::Kind::Offscreen, {540, 960}};
};

// The order of the bases matters: the first is constructed first and destroyed last, so the
// context outlives the engine.
class DrawingFaultsTest : public OffscreenContext, public EngineTest {};

TEST_F(DrawingFaultsTest, AShaderThatDoesNotCompileNamesItsFileOnceAndTheRestIsDrawn) {
    // The second is one whose meshes may be drawn several in one call.
    for (const std::string name : {"Broken", "BrokenBatched"}) {
        const std::string pragma = name == "BrokenBatched" ? "#pragma batches\n" : "";
        // `nowhere` is not declared, which makes the compilation fail.
        Assets().Add("Shaders/" + name, std::make_shared<Shader>(pragma + "void main() { gl_Position = nowhere; }\n"));
        Assets().AddText("Materials/" + name + ".json",
                         fmt::format(R"({{"$type": "Material", "shader": "Shaders/{}"}})", name));
    }
    Spawn(R"({"position": [0, 0, -10], "Camera": {"backgroundColor": "#FFFFFF"}})");
    Spawn(R"({"MeshRenderer": {"mesh": {"box": 4, "color": "#000000"}}})");
    Spawn(R"({"MeshRenderer": {"mesh": {"box": 4}, "material": "Materials/Broken"}})");
    Spawn(R"({"position": [1, 0], "MeshRenderer": {"mesh": {"box": 4}, "material": "Materials/BrokenBatched"}})");
    Spawn(R"({"position": [-1, 0], "MeshRenderer": {"mesh": {"box": 4}, "material": "Materials/BrokenBatched"}})");
    // One for each shader, although three boxes use them over two frames.
    expectedExceptions = 2;

    for (int frame = 0; frame < 2; ++frame) Slot<Drawing>().DrawFrame();

    EXPECT_TRUE(WasLogged("Shaders/Broken.glsl: "));
    EXPECT_TRUE(WasLogged("Shaders/BrokenBatched.glsl: "));
    const Picture picture = Slot<Drawing>().ReadFrame();
    // The middle of the 540 by 960 surface, where the black box stands before a white background.
    EXPECT_LT(picture.At(270, 480).r, 0.5f) << "the good box is drawn";
}

}  // namespace
