/*
 * Turns a draw list into GL calls. Both `Paint` methods prepare the stencil in `Begin`, have
 * JoinedDraws group the items, pass draws through `PaintDraw` to `PaintItem`, and finish with
 * `End`. The one that is given KeptDraws refreshes the picture of resting draws if it is stale,
 * copies it to the target and paints only the others over it. `state` remembers the render state
 * last set, so that an equal one is not set again, and `queued` adds up how much of the target has
 * been drawn since the last flush.
 */
#include "engine/render/gl/painter.h"

#include <GLES3/gl3.h>

#include "engine/render/drawable.h"
#include "engine/render/gl/buffers.h"
#include "engine/render/gl/kept_draws.h"
#include "engine/render/gl/mesh_joining.h"
#include "engine/render/mesh.h"
#include "engine/render/texture.h"

namespace Engine {
namespace {

constexpr float ReferenceHeight = 1920;

/// What a sampler reads when it is given no texture.
struct WhiteTexture : Texture {
    WhiteTexture() : Texture(1, 1) { SetPixels({0, 0}, {1, 1}, std::array<std::uint8_t, 4>{255, 255, 255, 255}); }
};

void Switch(GLenum feature, bool on) {
    (on ? glEnable : glDisable)(feature);
}

// Hashes a name while compiling, so that it can label a case in `SetBuiltIn`; two names with one
// hash would not compile there.
consteval std::uint32_t Id(const char* name) {
    return PropertyId(name).hash;
}

// The item's larger side in units of a screen 1920 high. Projection space is 2 high, hence the
// half: a side of 1 under a projection scale of 0.5 gives 480. Without a mesh, or with a shader
// that moves corners, the bounds tell nothing and the full height is returned.
float ScreenSize(const DrawList::Item& item, const DrawList& list) {
    if (!item.mesh || item.style.material->GetShader()->MovesVertices()) return ReferenceHeight;
    const Vector3 size = item.mesh->GetBounds().Transformed(list.View() * item.matrix).size;
    return std::max(size.x, size.y) * list.Projection()[1][1] * ReferenceHeight / 2;
}

void Tally(const DrawList::Item& item, std::vector<DrawTally>& tallies, int draws = 1) {
    const Shader& shader = *item.style.material->GetShader();
    DrawTally added{item.source ? item.source->GetObject()->Path() : "", shader.AssetPath(),
                    shader.Passes().at(item.pass).name};
    auto found = std::ranges::find_if(tallies, [&](const DrawTally& tally) {
        return tally.object == added.object && tally.shader == added.shader && tally.pass == added.pass;
    });
    // Inserting may move the whole array, so `found` has to be taken anew from what `insert`
    // returns.
    if (found == tallies.end()) found = tallies.insert(found, std::move(added));
    found->triangles += item.indexCount / 3;
    found->draws += draws;
}

/// Of the target, the share that the meshes of a draw cover at most: the boxes around them on screen. Other
/// triangles, such as sprites and text, count for nothing.
float ShareOfTarget(const JoinedDraws::Draw& draw, const DrawList& list) {
    // A box of 1 by 1 under a projection scale of 1 covers half of each side, a share of 0.25.
    // Each side is capped at 1, so one item counts for one full target at most, though the members
    // of a joined draw may add up to more.
    const auto shareOf = [&](const DrawList::Item& item) {
        if (!item.mesh || item.style.material->GetShader()->MovesVertices()) return 0.f;
        const Vector3 size = item.mesh->GetBounds().Transformed(list.View() * item.matrix).size;
        const Matrix4& projection = list.Projection();
        return std::min(size.x * projection[0][0] / 2, 1.f) * std::min(size.y * projection[1][1] / 2, 1.f);
    };
    float share = draw.members.empty() ? shareOf(*draw.item) : 0;
    for (const DrawList::Item* member : draw.members) share += shareOf(*member);
    return share;
}

}  // namespace

void Painter::Clear(std::optional<Color> color, bool depth) {
    // glClear obeys the scissor and the depth mask, so a clip or a draw without depth writes from
    // before would otherwise leave parts uncleared.
    glDisable(GL_SCISSOR_TEST);
    glDepthMask(GL_TRUE);
    if (color) glClearColor(color->r, color->g, color->b, color->a);
    glClear(GL_STENCIL_BUFFER_BIT | (color ? GL_COLOR_BUFFER_BIT : 0) | (depth ? GL_DEPTH_BUFFER_BIT : 0));
}

void Painter::Paint() {
    if (list.Items().empty()) return;
    Begin();
    const MeshBuffers batched(list);
    const JoinedDraws joined(list, joins);
    for (const JoinedDraws::Draw& draw : joined.Draws()) {
        if (PaintDraw(draw, batched)) Count(draw);
    }
    End();
}

// An empty list is not skipped here, as it is in the other `Paint`: the target must still be
// cleared to the background.
void Painter::Paint(KeptDraws& kept, RenderTexture& target, Color background) {
    using enum KeptDraws::Role;
    Begin();
    const MeshBuffers batched(list);
    const JoinedDraws joined(list, joins);
    const std::vector<JoinedDraws::Draw>& draws = joined.Draws();
    const std::vector<KeptDraws::Role> roles = kept.Choose(list, draws, background);
    if (kept.IsStale()) {
        kept.Target().BindAsTarget();
        Clear(background, true);
        for (std::size_t i = 0; i < draws.size(); ++i) {
            // Draws are painted in list order, so shadows in the picture still fall on the solids
            // that came before them.
            if (roles[i] != Drawn) PaintDraw(draws[i], batched, roles[i] == Covers);
        }
        End();
    }
    if (std::ranges::count(roles, Drawn) < std::ssize(roles)) {
        kept.Target().CopyTo(target);
        // The copy may change GL's state unseen by `state`, so the next draw has to set everything
        // again.
        state.reset();
        // Once a pixel, and not on what is marked as covering the shadows drawn from now on.
        glStencilFunc(GL_GREATER, 1, 3);
    } else {
        // Reached only when every draw is Drawn. The picture is then not stale either, so this
        // method has bound no other target and the clear goes to the one bound before the call.
        Clear(background, true);
    }
    for (std::size_t i = 0; i < draws.size(); ++i) {
        // Kept draws are counted without being painted, while one that fails to paint is not
        // counted.
        if (roles[i] != Drawn || PaintDraw(draws[i], batched)) Count(draws[i], roles[i] != Drawn);
    }
    End();
}

void Painter::Begin() const {
    glEnable(GL_DEPTH_TEST);
    // Passes where the lowest bit is still 0, and the replace then sets it to 1, so that a second
    // shadow is refused there. Failing the depth test keeps the old value: a hidden shadow does
    // not use up the pixel. None of this acts until `SetState` or `PaintItem` enables the stencil
    // test.
    glStencilFunc(GL_NOTEQUAL, 1, 1);
    glStencilOp(GL_KEEP, GL_KEEP, GL_REPLACE);
    MeshBuffers::SetDefaultAttributes();
}

bool Painter::PaintDraw(const JoinedDraws::Draw& draw, const MeshBuffers& batched, bool covers) {
    bool painted = false;
    Guarded(draw.item->style.material, [&] {
        if (draw.members.empty()) {
            painted = PaintItem(*draw.item, draw.item->mesh ? draw.item->mesh->Buffers() : batched, covers);
            return;
        }
        // Its corners are placed already, at any size that keeps the ink whole.
        DrawList::Item item = *draw.item;
        // Without a mesh, `ScreenSize` answers with the full height. The identity matrix goes with
        // corners that are already in world space, and makes `PaintItem` choose the winding of an
        // unmirrored model, which joining has given to mirrored ones as well.
        item.mesh = nullptr;
        item.matrix = Matrix4(1);
        item.firstIndex = draw.firstIndex;
        item.indexCount = draw.indexCount;
        painted = PaintItem(item, *draw.buffers, covers);
    });
    // Shares of 0.4, 0.4 and 0.3 reach 1.1 at the third draw, which flushes and starts again from
    // 0. GL can thus begin work on about a target's worth of pixels while later draws are still
    // being queued.
    if ((queued += ShareOfTarget(draw, list)) >= 1) {
        queued = 0;
        glFlush();
    }
    return painted;
}

// The rest is handed over too, so that it is shaded while the next camera's list is collected and queued, and not
// only once the frame is smoothed.
void Painter::End() {
    if (queued > 0) glFlush();
    queued = 0;
}

void Painter::Count(const JoinedDraws::Draw& draw, bool kept) {
    // A joined draw has its own index count; that of its item covers only the first member.
    const int triangles = (draw.members.empty() ? draw.item->indexCount : draw.indexCount) / 3;
    stats.triangles += triangles;
    if (kept) stats.keptTriangles += triangles;
    ++stats.draws;
    if (!stats.tallies) return;
    if (draw.members.empty()) Tally(*draw.item, *stats.tallies);
    // Each object tells what it drew, and the first the draw.
    for (const DrawList::Item* member : draw.members) Tally(*member, *stats.tallies, member == draw.item ? 1 : 0);
}

bool Painter::PaintItem(const DrawList::Item& item, const MeshBuffers& buffers, bool covers) {
    const Material& material = *item.style.material;
    const Program* program = material.GetShader()->GetProgram(item.pass, material.Keywords());
    if (!program) return false;
    // Uniforms go to the program in use, so this must come before `SetUniforms`.
    program->Use();
    SetState(item.state);
    SetClip(item.style.clip);
    SetUniforms(*program, item);
    // A matrix with a negative determinant mirrors the model and reverses its winding; without the
    // switch, culling would remove the wrong faces.
    glFrontFace(glm::determinant(glm::mat3(item.matrix)) < 0 ? GL_CCW : GL_CW);
    if (!covers) {
        buffers.Draw(item.firstIndex, item.indexCount);
        return true;
    }
    // The second bit of the stencil, where it is drawn.
    glEnable(GL_STENCIL_TEST);
    glStencilFunc(GL_ALWAYS, 2, 2);
    // Only the second bit is written, so the mark of a shadow already there survives: 0 becomes 2,
    // and 1 becomes 3. Pixels where the solid fails the depth test stay unmarked.
    glStencilMask(2);
    buffers.Draw(item.firstIndex, item.indexCount);
    glStencilFunc(GL_NOTEQUAL, 1, 1);
    // The mask also limits glClear, so it is opened again for the next clear and for the shadows'
    // own bit. The stencil test was enabled without `state` knowing, and the reset keeps an equal
    // state from being skipped with the test still on.
    glStencilMask(~0u);
    state.reset();
    return true;
}

void Painter::SetState(const RenderState& wanted) {
    // An empty `state` equals nothing, so after a reset everything below is set.
    if (std::exchange(state, wanted) == wanted) return;
    Switch(GL_BLEND, wanted.blend != RenderState::Blend::Off);
    // The source factor is one, so colours are expected already multiplied by their alpha: 0.5 at
    // alpha 0.5 over white gives 0.5 + 0.5 = 1.
    const GLenum kept = wanted.blend == RenderState::Blend::Add ? GL_ONE : GL_ONE_MINUS_SRC_ALPHA;
    glBlendFunc(GL_ONE, kept);
    Switch(GL_CULL_FACE, wanted.cull != RenderState::Cull::Off);
    glCullFace(wanted.cull == RenderState::Cull::Front ? GL_FRONT : GL_BACK);
    // GL writes no depth while the depth test is disabled, so a state that writes without testing
    // keeps it enabled and lets everything pass with GL_ALWAYS.
    Switch(GL_DEPTH_TEST, wanted.testsDepth || wanted.writesDepth);
    glDepthFunc(wanted.testsDepth ? GL_LEQUAL : GL_ALWAYS);
    glDepthMask(wanted.writesDepth);
    Switch(GL_STENCIL_TEST, wanted.oncePerPixel);
}

void Painter::SetClip(const std::optional<Rect>& clip) const {
    Switch(GL_SCISSOR_TEST, clip.has_value());
    if (!clip) return;
    const auto toPixel = [&](Vector2 world) {
        const Vector2 point(MultiplyPoint(list.Projection() * list.View(), Vector3(world, 0)));
        return Vector2Int(glm::round(glm::clamp(point * 0.5f + 0.5f, 0.f, 1.f) * Vector2(list.PixelSize())));
    };
    // Both corners are rounded before they are subtracted, so clips that share a border meet
    // without a gap or an overlap. On a target 1080 wide, 0.5 in projection space becomes 0.75 and
    // then pixel 810. A clip wholly outside is clamped to a size of 0 and shows nothing, and the
    // lower limit keeps out negative sizes, which glScissor rejects.
    const Vector2Int low = toPixel(clip->Min());
    const Vector2Int size = glm::max(toPixel(clip->Max()) - low, 0);
    glScissor(low.x, low.y, size.x, size.y);
}

void Painter::SetUniforms(const Program& program, const DrawList::Item& item) const {
    static const PropertyValue zero;
    int unit = 0;
    for (const Program::Uniform& uniform : program.Uniforms()) {
        if (SetBuiltIn(uniform, item)) continue;
        const PropertyValue* found = item.Find(uniform.id);
        // A program keeps its uniforms between draws, so a missing value is uploaded as zero
        // rather than left as the last item set it.
        const PropertyValue& value = found ? *found : zero;
        if (uniform.type != GL_SAMPLER_2D) {
            Program::Upload(uniform, value.array.empty() ? std::span(&value.vector, 1) : std::span(value.array));
            continue;
        }
        const bool isReplaced = item.style.texture && uniform.id == Material::mainTextureId;
        Texture* texture = isReplaced ? item.style.texture : value.texture.get();
        glActiveTexture(GL_TEXTURE0 + unit);
        (texture ? *texture : Slot<WhiteTexture>()).Bind();
        // Each sampler takes the next unit, as two textures of one draw would otherwise displace
        // each other.
        glUniform1i(uniform.location, unit++);
    }
}

bool Painter::SetBuiltIn(const Program::Uniform& uniform, const DrawList::Item& item) const {
    const int at = uniform.location;
    switch (uniform.id.hash) {
        case Id("uModel"):
            glUniformMatrix4fv(at, 1, GL_FALSE, &item.matrix[0].x);
            return true;
        case Id("uView"):
            glUniformMatrix4fv(at, 1, GL_FALSE, &list.View()[0].x);
            return true;
        case Id("uProjection"):
            glUniformMatrix4fv(at, 1, GL_FALSE, &list.Projection()[0].x);
            return true;
        case Id("uNormalMatrix"): {
            // Cofactors, which unlike the inverse still serve a flattened object.
            const glm::mat3 m(item.matrix);
            glm::mat3 normals(glm::cross(m[1], m[2]), glm::cross(m[2], m[0]), glm::cross(m[0], m[1]));
            // Mirroring by (-1, 1, 1) gives cofactors of (1, -1, -1), which would turn an upward
            // normal down; negated, they are (-1, 1, 1).
            if (glm::determinant(m) < 0) normals = -normals;
            glUniformMatrix3fv(at, 1, GL_FALSE, &normals[0].x);
            return true;
        }
        case Id("uScreenUnit"): {
            const Vector2 size = list.PixelSize();
            // Makes a unit equally long both ways: at 1080 by 1920 this is 2/1080 across and
            // 2/1920 up, one pixel each.
            glUniform2f(at, 2 / ReferenceHeight * size.y / size.x, 2 / ReferenceHeight);
            return true;
        }
        case Id("uScreenSize"):
            glUniform1f(at, ScreenSize(item, list));
            return true;
        case Id("uTime"):
            glUniform1f(at, Time::Now());
            return true;
        default:
            return false;
    }
}

}  // namespace Engine
