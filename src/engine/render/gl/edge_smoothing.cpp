#include "engine/render/gl/edge_smoothing.h"

#include <GLES3/gl3.h>

#include "engine/render/gl/program.h"

namespace Engine {
namespace {

constexpr const char* Source = R"(
#ifdef VERTEX
out vec2 vUv;

void main() {
    // One triangle that covers the screen.
    vec2 corner = vec2(float(gl_VertexID & 1), float(gl_VertexID >> 1)) * 2.0;
    vUv = corner;
    gl_Position = vec4(corner * 2.0 - 1.0, 0.0, 1.0);
}
#else
in vec2 vUv;
out vec4 fragColor;
uniform sampler2D uPicture;
uniform vec2 uTexel;

const float LeastContrast = 0.05;      // of brightness, below which nothing is smoothed
const float RelativeContrast = 0.125;  // of the brightest of the five pixels

float Luma(vec4 color) { return dot(color.rgb, vec3(0.299, 0.587, 0.114)); }
// Beyond the picture's border, the border.
float LumaAt(ivec2 pixel) {
    return Luma(texelFetch(uPicture, clamp(pixel, ivec2(0), textureSize(uPicture, 0) - 1), 0));
}
vec4 Between(vec2 uv) { return textureLod(uPicture, uv, 0.0); }

// A software renderer runs every line for every pixel, branches included: the pixel and its four neighbours are
// read as they are, and only the two samples that smooth are filtered.
void main() {
    ivec2 pixel = ivec2(gl_FragCoord.xy);
    vec4 centre = texelFetch(uPicture, pixel, 0);
    float m = Luma(centre);
    float n = LumaAt(pixel + ivec2(0, 1));
    float s = LumaAt(pixel - ivec2(0, 1));
    float e = LumaAt(pixel + ivec2(1, 0));
    float w = LumaAt(pixel - ivec2(1, 0));
    float highest = max(max(max(n, s), max(e, w)), m);
    float range = highest - min(min(min(n, s), min(e, w)), m);
    // The way along the edge, square to the way brightness changes; the pixel takes the mean of two points on it.
    vec2 along = vec2(s - n, w - e);
    along = along / max(length(along), 1e-5) * 0.5 * uTexel;
    vec4 smoothed = (Between(vUv - along) + Between(vUv + along)) * 0.5;
    float isEdge = step(max(LeastContrast, highest * RelativeContrast), range);
    fragColor = mix(centre, smoothed, isEdge);
}
#endif
)";

}  // namespace

EdgeSmoothing::EdgeSmoothing() : program(std::make_unique<Program>(Source)) {}

EdgeSmoothing::~EdgeSmoothing() = default;

void EdgeSmoothing::Apply(unsigned picture, Vector2Int size) const {
    for (const GLenum feature : {GL_BLEND, GL_CULL_FACE, GL_DEPTH_TEST, GL_STENCIL_TEST, GL_SCISSOR_TEST}) {
        glDisable(feature);
    }
    program->Use();
    for (const Program::Uniform& uniform : program->Uniforms()) {
        if (uniform.id == PropertyId("uTexel")) glUniform2f(uniform.location, 1.f / size.x, 1.f / size.y);
        if (uniform.id == PropertyId("uPicture")) glUniform1i(uniform.location, 0);
    }
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, picture);
    glBindVertexArray(0);
    glDrawArrays(GL_TRIANGLES, 0, 3);
}

}  // namespace Engine
