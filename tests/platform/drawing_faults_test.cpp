#include "engine/render/drawing.h"
#include "engine/render/shader.h"
#include "platform/gl_surface.h"
#include "support/engine_test.h"

namespace {

/// A GL context, made before the runtime and closed after it.
struct OffscreenContext {
    Platform::GlSurface surface{Platform::GlSurface::Kind::Offscreen, {540, 960}};
};

class DrawingFaultsTest : public OffscreenContext, public EngineTest {};

TEST_F(DrawingFaultsTest, AShaderThatDoesNotCompileNamesItsFileOnceAndTheRestIsDrawn) {
    Assets().Add("Shaders/Broken", std::make_shared<Shader>("void main() { gl_Position = nowhere; }\n"));
    Assets().AddText("Materials/Broken.json", R"({"$type": "Material", "shader": "Shaders/Broken"})");
    Spawn(R"({"position": [0, 0, -10], "Camera": {"backgroundColor": "#FFFFFF"}})");
    Spawn(R"({"MeshRenderer": {"mesh": {"box": 4, "color": "#000000"}}})");
    Spawn(R"({"MeshRenderer": {"mesh": {"box": 4}, "material": "Materials/Broken"}})");
    expectedExceptions = 1;

    for (int frame = 0; frame < 2; ++frame) Slot<Drawing>().DrawFrame();

    EXPECT_TRUE(WasLogged("Shaders/Broken.glsl: "));
    const Picture picture = Slot<Drawing>().ReadFrame();
    EXPECT_LT(picture.At(270, 480).r, 0.5f) << "the good box is drawn";
}

}  // namespace
