/*
 * Draws a box, hides it, and unloads until its shader's programs are gone, then shows it again and
 * expects the same bytes. A program outlives the first unload after it was drawn with and goes at
 * the next.
 */
#include "engine/render/drawing.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/shader.h"
#include "platform/gl_surface.h"
#include "support/engine_test.h"

namespace {

struct OffscreenContext {
    Platform::GlSurface surface{Platform::GlSurface::Kind::Offscreen, {540, 960}};
};

// Bases are built in the order listed, so the GL context exists before the engine and outlives it.
class ProgramMemoryTest : public OffscreenContext, public EngineTest {
protected:
    ProgramMemoryTest() { Spawn(R"({"position": [0, 0, -10], "Camera": {"backgroundColor": "#FFFFFF"}})"); }

    static Picture Draw() {
        Slot<Drawing>().DrawFrame();
        return Slot<Drawing>().ReadFrame();
    }
};

TEST_F(ProgramMemoryTest, AProgramNotDrawnWithSinceTheLastUnloadIsLetGoAndCompiledAgainToDrawTheSame) {
    // The name "nowhere" is undeclared, so this never compiles. Its box stays active through every
    // draw, and a second attempt would exceed the one expected exception.
    Assets().Add("Shaders/Broken", std::make_shared<Shader>("void main() { gl_Position = nowhere; }\n"));
    Assets().AddText("Materials/Broken.json", R"({"$type": "Material", "shader": "Shaders/Broken"})");
    const Ref<SceneObject> box = Spawn(R"({"MeshRenderer": {"mesh": {"box": 4, "color": "#C04020"}}})");
    Spawn(R"({"MeshRenderer": {"mesh": {"box": 1}, "material": "Materials/Broken"}})");
    expectedExceptions = 1;  // A failed program stays failed, and is reported once.
    const Picture before = Draw();
    Shader& toon = *box->GetComponent<MeshRenderer>()->SharedMaterial()->GetShader();
    const int drawnWith = toon.ProgramCount();
    ASSERT_GE(drawnWith, 2) << "the body and its ink at least";

    // Hidden but not destroyed, the box keeps its material, which the reference to the shader
    // relies on.
    box->SetActive(false);
    Assets().UnloadUnused();  // Drawn with since they were compiled.
    EXPECT_EQ(toon.ProgramCount(), drawnWith);
    Draw();
    Assets().UnloadUnused();
    EXPECT_EQ(toon.ProgramCount(), 0);

    box->SetActive(true);
    EXPECT_TRUE(Draw().bytes == before.bytes);
    EXPECT_EQ(toon.ProgramCount(), drawnWith);
}

}  // namespace
