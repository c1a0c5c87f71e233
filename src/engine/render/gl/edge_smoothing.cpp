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
const float RelativeContrast = 0.125;  // of the brightest corner
const float Sharpness = 8.0;           // how far a nearly straight edge is followed

float Luma(vec4 color) { return dot(color.rgb, vec3(0.299, 0.587, 0.114)); }
vec4 At(vec2 uv) { return textureLod(uPicture, uv, 0.0); }

void main() {
    // Each corner sample is the mean of the four pixels around it.
    float nw = Luma(At(vUv + vec2(-0.5, 0.5) * uTexel));
    float ne = Luma(At(vUv + vec2(0.5, 0.5) * uTexel));
    float sw = Luma(At(vUv + vec2(-0.5, -0.5) * uTexel));
    float se = Luma(At(vUv + vec2(0.5, -0.5) * uTexel));
    vec4 centre = At(vUv);
    float m = Luma(centre);
    float highest = max(max(nw, ne), max(sw, se));
    float lowest = min(min(nw, ne), min(sw, se));
    float range = max(highest, m) - min(lowest, m);
    // The way along the edge, square to the way brightness changes; the samples are taken along it.
    vec2 along = vec2((sw + se) - (nw + ne), (nw + sw) - (ne + se));
    along = along / max(length(along), 1e-5);
    vec4 near = (At(vUv - along * 0.5 * uTexel) + At(vUv + along * 0.5 * uTexel)) * 0.5;
    vec2 further = clamp(along / max(min(abs(along.x), abs(along.y)) * Sharpness, 1e-5), -2.0, 2.0);
    vec4 far = near * 0.5 + (At(vUv - further * uTexel) + At(vUv + further * uTexel)) * 0.25;
    // The far samples may cross another edge; then the near ones serve.
    float farLuma = Luma(far);
    vec4 smoothed = farLuma < min(lowest, m) || farLuma > max(highest, m) ? near : far;
    float isEdge = step(max(LeastContrast, max(highest, m) * RelativeContrast), range);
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
