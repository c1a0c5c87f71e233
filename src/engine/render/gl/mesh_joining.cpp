#include "engine/render/gl/mesh_joining.h"

#include "engine/render/gl/program.h"
#include "engine/render/mesh.h"
#include "engine/render/shader.h"

namespace Engine {
namespace {

constexpr float ReferenceHeight = 1920;

/// The parameters that the painter sets for each draw itself.
bool IsBuiltIn(PropertyId id) {
    static const std::array builtIns{PropertyId("uModel"),        PropertyId("uView"),       PropertyId("uProjection"),
                                     PropertyId("uNormalMatrix"), PropertyId("uScreenUnit"), PropertyId("uScreenSize"),
                                     PropertyId("uTime")};
    return std::ranges::find(builtIns, id) != builtIns.end();
}

/// Whether two items of one program draw alike, but for their meshes and places.
bool LookAlike(const DrawList::Item& a, const DrawList::Item& b, const Program& program) {
    if (a.state != b.state || a.style.clip != b.style.clip || a.style.texture != b.style.texture) return false;
    if (a.style.material == b.style.material && a.style.properties == b.style.properties) return true;
    static const PropertyValue zero;
    for (const Program::Uniform& uniform : program.Uniforms()) {
        if (IsBuiltIn(uniform.id)) continue;
        const PropertyValue* first = a.Find(uniform.id);
        const PropertyValue* second = b.Find(uniform.id);
        if (first != second && (first ? *first : zero) != (second ? *second : zero)) return false;
    }
    return true;
}

/// Which draws in a state may go before their neighbours with nothing changed that a player sees: solids that write
/// their depth keep what they hide whatever comes first, and a pixel takes one shadow, of the one colour that shadows
/// have, whichever comes first. Others keep their order.
enum class Reordering { None, Solids, Shadows };

Reordering ReorderingOf(const RenderState& state) {
    using enum RenderState::Blend;
    if (state.blend == Off && state.writesDepth && state.testsDepth) return Reordering::Solids;
    if (state.oncePerPixel && !state.writesDepth) return Reordering::Shadows;
    return Reordering::None;
}

bool SameBucket(const DrawList::Item& a, const DrawList::Item& b) {
    return a.sortingLayer == b.sortingLayer && a.sortingOrder == b.sortingOrder && a.state.queue == b.state.queue &&
           a.pass == b.pass;
}

/// Of the mesh's indices, taken one sub-mesh after another as its buffers hold them.
std::span<const int> IndicesOf(const Mesh& mesh, int first, int count) {
    for (int subMesh = 0, start = 0; subMesh < mesh.SubMeshCount(); ++subMesh) {
        const std::vector<int>& indices = mesh.Triangles(subMesh);
        const int end = start + static_cast<int>(indices.size());
        if (first >= start && first + count <= end) return std::span(indices).subspan(first - start, count);
        start = end;
    }
    throw OutOfRangeError("A draw reaches past the indices of its mesh");
}

template <class T>
void AppendOrFill(std::vector<T>& to, const std::vector<T>& from, std::size_t count, T filler) {
    if (from.size() >= count) {
        to.insert(to.end(), from.begin(), from.begin() + static_cast<std::ptrdiff_t>(count));
    } else {
        to.resize(to.size() + count, filler);
    }
}

}  // namespace

JoinedDraws::JoinedDraws(const DrawList& list, bool joins) : list(list) {
    // The draws that the next item may join: those of its bucket that it may be drawn before, or only the last.
    std::vector<std::size_t> open;
    const DrawList::Item* previous = nullptr;
    for (const DrawList::Item& item : list.Items()) {
        const Reordering reordering = ReorderingOf(item.state);
        if (!previous || !SameBucket(*previous, item) || ReorderingOf(previous->state) != reordering) open.clear();
        previous = &item;
        const Program* program = nullptr;
        if (!joins || !CanJoin(item, program)) {
            draws.push_back({&item});
            if (reordering == Reordering::None) open.clear();
            continue;
        }
        const auto alike = [&](std::size_t at) {
            const DrawList::Item& first = *draws[at].item;
            return first.style.material->GetShader() == item.style.material->GetShader() && first.pass == item.pass &&
                   first.style.material->Keywords() == item.style.material->Keywords() &&
                   LookAlike(first, item, *program);
        };
        if (const auto found = std::ranges::find_if(open, alike); found != open.end()) {
            draws[*found].members.push_back(&item);
            continue;
        }
        draws.push_back({&item, {&item}});
        if (reordering == Reordering::None) open.clear();
        open.push_back(draws.size() - 1);
    }
    for (Draw& draw : draws) {
        if (draw.members.size() == 1) draw.members.clear();
        if (!draw.members.empty()) Place(draw);
    }
    if (!joined.vertices.empty()) buffers.emplace(joined);
}

// A shader that batches reads its model's matrices only to place corners, normals and grains, and the size on screen
// only to narrow the ink of what is drawn small, to a fifth of that size.
bool JoinedDraws::CanJoin(const DrawList::Item& item, const Program*& program) const {
    if (!item.mesh || !item.style.material) return false;
    Shader* shader = item.style.material->GetShader().get();
    if (!shader || !shader->Batches() || shader->MovesVertices()) return false;
    program = shader->GetProgram(item.pass, item.style.material->Keywords());
    if (!program) return false;
    static constexpr PropertyId inkWidthId{"_InkWidth"};
    const PropertyValue* inkWidth = item.Find(inkWidthId);
    const Vector3 size = item.mesh->GetBounds().Transformed(list.View() * item.matrix).size;
    const float onScreen = std::max(size.x, size.y) * list.Projection()[1][1] * ReferenceHeight / 2;
    return !inkWidth || onScreen * 0.2f >= inkWidth->vector.x;
}

void JoinedDraws::Place(Draw& draw) {
    draw.firstIndex = joined.subMeshes.empty() ? 0 : static_cast<int>(joined.subMeshes[0].size());
    if (joined.subMeshes.empty()) joined.subMeshes.emplace_back();
    std::vector<int>& indices = joined.subMeshes[0];
    for (const DrawList::Item* member : draw.members) {
        const int first = FirstVertexOf(*member->mesh, member->matrix);
        // A mirrored model is wound the other way; its corners are now placed, so its triangles are turned back.
        const bool mirrored = glm::determinant(glm::mat3(member->matrix)) < 0;
        const std::span<const int> own = IndicesOf(*member->mesh, member->firstIndex, member->indexCount);
        for (std::size_t at = 0; at + 2 < own.size(); at += 3) {
            indices.push_back(first + own[at]);
            indices.push_back(first + own[at + (mirrored ? 2 : 1)]);
            indices.push_back(first + own[at + (mirrored ? 1 : 2)]);
        }
    }
    draw.indexCount = static_cast<int>(indices.size()) - draw.firstIndex;
}

int JoinedDraws::FirstVertexOf(const Mesh& mesh, const Matrix4& matrix) {
    for (const Placed& done : placed) {
        if (done.mesh == &mesh && done.matrix == matrix) return done.firstVertex;
    }
    const int first = static_cast<int>(joined.vertices.size());
    placed.push_back({&mesh, matrix, first});
    const MeshData& data = mesh.Data();
    const std::size_t count = data.vertices.size();
    // As the shaders' uNormalMatrix turns normals: by the cofactors.
    const glm::mat3 m(matrix);
    glm::mat3 normals(glm::cross(m[1], m[2]), glm::cross(m[2], m[0]), glm::cross(m[0], m[1]));
    if (glm::determinant(m) < 0) normals = -normals;
    for (const Vector3& vertex : data.vertices) joined.vertices.push_back(MultiplyPoint(matrix, vertex));
    const std::size_t start = joined.normals.size();
    AppendOrFill(joined.normals, data.normals, count, -Axis::forward);
    for (std::size_t i = start; i < joined.normals.size(); ++i) joined.normals[i] = normals * joined.normals[i];
    AppendOrFill(joined.grains, data.grains, count, Vector3(0));
    for (std::size_t i = start; i < joined.grains.size(); ++i) joined.grains[i] = m * joined.grains[i];
    AppendOrFill(joined.uvs, data.uvs, count, Vector2(0));
    AppendOrFill(joined.colors, data.colors, count, Color::White());
    AppendOrFill(joined.finishes, data.finishes, count, Vector3(1));
    return first;
}

}  // namespace Engine
