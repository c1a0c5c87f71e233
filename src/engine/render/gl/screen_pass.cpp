/*
 * Joins a fixed vertex stage and a given fragment stage into one program, then draws a single
 * triangle with it, reading the source picture from texture unit 0.
 */
#include "engine/render/gl/screen_pass.h"

#include <GLES3/gl3.h>

#include "engine/render/gl/program.h"

namespace Engine {
namespace {

// Vertices 0, 1 and 2 land at (-1, -1), (3, -1) and (-1, 3), a triangle that contains the whole
// clip square. The text stops just after #else, so the fragment code follows it and the
// constructor adds the #endif.
constexpr std::string_view Vertex = R"(
#ifdef VERTEX
void main() {
    // One triangle that covers the screen.
    vec2 corner = vec2(float(gl_VertexID & 1), float(gl_VertexID >> 1)) * 2.0;
    gl_Position = vec4(corner * 2.0 - 1.0, 0.0, 1.0);
}
#else
)";

constexpr std::string_view Copy = R"(
out vec4 fragColor;
uniform sampler2D uPicture;

void main() { fragColor = texelFetch(uPicture, ivec2(gl_FragCoord.xy), 0); }
)";

}  // namespace

ScreenPass::ScreenPass(std::string_view fragment)
    : program(std::make_unique<Program>(fmt::format("{}{}\n#endif\n", Vertex, fragment))) {}

// Defined here because deleting the program needs its complete type.
ScreenPass::~ScreenPass() = default;

void ScreenPass::Apply(unsigned picture) const {
    for (const GLenum feature : {GL_BLEND, GL_CULL_FACE, GL_DEPTH_TEST, GL_STENCIL_TEST, GL_SCISSOR_TEST}) {
        glDisable(feature);
    }
    program->Use();
    for (const Program::Uniform& uniform : program->Uniforms()) {
        if (uniform.id == PropertyId("uPicture")) glUniform1i(uniform.location, 0);
    }
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, picture);
    glBindVertexArray(0);
    glDrawArrays(GL_TRIANGLES, 0, 3);
}

PictureCopy::PictureCopy() : ScreenPass(Copy) {}

}  // namespace Engine
