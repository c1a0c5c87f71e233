#include "engine/render/gl/mesh_joining.h"

#include "engine/render/gl/program.h"
#include "engine/render/shader.h"

namespace Engine {
namespace {

constexpr float ReferenceHeight = 1920;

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

/// The arrays that corners are placed into, kept from one placing to the next: growing them fills what they gain,
/// and every frame places thousands of corners, each of which is written anyway.
struct PlacingArrays {
    MeshData data;
};

/// Corners placed in the world, for the draws that are given them. What it holds lasts until the next one is made.
class Placing {
public:
    explicit Placing(const std::vector<JoinedDraws::Draw*>& draws) : data(Slot<PlacingArrays>().data) {
        std::size_t vertices = 0;
        std::size_t indices = 0;
        for (const JoinedDraws::Draw* draw : draws) {
            for (const DrawList::Item* member : draw->members) {
                if (!IsPlaced(*member)) {
                    placed.push_back({{member->mesh, member->matrix}, static_cast<int>(vertices)});
                    vertices += member->mesh->Vertices().size();
                }
                indices += member->indexCount;
            }
        }
        for (auto* values : {&data.vertices, &data.normals, &data.grains, &data.finishes}) values->resize(vertices);
        data.uvs.resize(vertices);
        data.colors.resize(vertices);
        data.subMeshes.resize(1);
        data.subMeshes[0].resize(indices);
        for (const auto& [mesh, first] : placed) Place(*mesh.first, mesh.second, first);
        int* to = data.subMeshes[0].data();
        for (JoinedDraws::Draw* draw : draws) to = Join(*draw, to);
    }

    const MeshData& Data() const { return data; }

private:
    bool IsPlaced(const DrawList::Item& member) const { return FirstVertexOf(member) >= 0; }

    int FirstVertexOf(const DrawList::Item& member) const {
        for (const auto& [done, first] : placed) {
            if (done.first == member.mesh && done.second == member.matrix) return first;
        }
        return -1;
    }

    int* Join(JoinedDraws::Draw& draw, int* to) {
        draw.firstIndex = static_cast<int>(to - data.subMeshes[0].data());
        for (const DrawList::Item* member : draw.members) {
            const int first = FirstVertexOf(*member);
            // A mirrored model is wound the other way; its corners are now placed, so its triangles are turned back.
            const bool mirrored = glm::determinant(glm::mat3(member->matrix)) < 0;
            const std::span<const int> own = IndicesOf(*member->mesh, member->firstIndex, member->indexCount);
            for (std::size_t i = 0; i + 2 < own.size(); i += 3, to += 3) {
                to[0] = first + own[i];
                to[1] = first + own[i + (mirrored ? 2 : 1)];
                to[2] = first + own[i + (mirrored ? 1 : 2)];
            }
        }
        draw.indexCount = static_cast<int>(to - data.subMeshes[0].data()) - draw.firstIndex;
        return to;
    }

    void Place(const Mesh& mesh, const Matrix4& matrix, int first) {
        const MeshData& from = mesh.Data();
        const auto start = static_cast<std::size_t>(first);
        const std::size_t count = from.vertices.size();
        // As the shaders' uNormalMatrix turns normals: by the cofactors.
        const glm::mat3 m(matrix);
        const Vector3 shift(matrix[3]);
        glm::mat3 normals(glm::cross(m[1], m[2]), glm::cross(m[2], m[0]), glm::cross(m[0], m[1]));
        if (glm::determinant(m) < 0) normals = -normals;
        const auto has = [&](const auto& values) { return values.size() >= count; };
        const bool hasNormals = has(from.normals), hasGrains = has(from.grains), hasUvs = has(from.uvs);
        const bool hasColors = has(from.colors), hasFinishes = has(from.finishes);
        // Written through pointers into arrays sized beforehand: this runs for every corner that moves, each frame.
        Vector3* const vertices = data.vertices.data() + start;
        Vector3* const turned = data.normals.data() + start;
        Vector3* const grains = data.grains.data() + start;
        for (std::size_t i = 0; i < count; ++i) vertices[i] = m * from.vertices[i] + shift;
        for (std::size_t i = 0; i < count; ++i) turned[i] = normals * (hasNormals ? from.normals[i] : -Axis::forward);
        for (std::size_t i = 0; i < count; ++i) grains[i] = hasGrains ? m * from.grains[i] : Vector3(0);
        CopyOrFill(from.uvs, hasUvs, Vector2(0), data.uvs.data() + start, count);
        CopyOrFill(from.colors, hasColors, Color::White(), data.colors.data() + start, count);
        CopyOrFill(from.finishes, hasFinishes, Vector3(1), data.finishes.data() + start, count);
    }

    template <class T>
    static void CopyOrFill(const std::vector<T>& from, bool has, const T& missing, T* to, std::size_t count) {
        if (has) {
            std::copy_n(from.data(), count, to);
        } else {
            std::fill_n(to, count, missing);
        }
    }

    MeshData& data;
    std::vector<std::pair<std::pair<const Mesh*, Matrix4>, int>> placed;
};

/// What the painter keeps from one frame to the next: where meshes were placed, the buffers of joined draws whose
/// meshes have all rested since, and those that what moves is placed in, one for each list that it moves in. Those not
/// drawn in a frame are let go in the next one.
struct JoinedMeshes {
    struct Kept {
        std::vector<std::vector<Part>> parts;  // draw by draw
        std::unique_ptr<MeshBuffers> buffers;
        std::vector<std::pair<int, int>> spans;  // the first index and the count of each draw
        int frame = 0;
    };

    /// Starts a new frame when `now` is one.
    void Turn(int now) {
        if (now == frame) return;
        std::erase_if(kept, [&](const Kept& entry) { return entry.frame != frame; });
        moving.resize(std::min(moving.size(), movingNow));
        movingNow = 0;
        placedBefore = std::move(placedNow);
        placedNow.clear();
        frame = now;
    }

    /// The next buffers for what moves, holding `placed`.
    const MeshBuffers& Moving(const MeshData& placed) {
        if (movingNow < moving.size()) {
            moving[movingNow]->Refill(placed);
        } else {
            moving.push_back(std::make_unique<MeshBuffers>(placed));
        }
        return *moving[movingNow++];
    }

    int frame = -1;
    std::set<Placement> placedBefore;
    std::set<Placement> placedNow;
    std::vector<Kept> kept;
    std::vector<std::unique_ptr<MeshBuffers>> moving;
    std::size_t movingNow = 0;  // of them, how many this frame has filled
};

}  // namespace

bool IsBuiltIn(PropertyId id) {
    static const std::array builtIns{PropertyId("uModel"),        PropertyId("uView"),       PropertyId("uProjection"),
                                     PropertyId("uNormalMatrix"), PropertyId("uScreenUnit"), PropertyId("uScreenSize"),
                                     PropertyId("uTime")};
    return std::ranges::find(builtIns, id) != builtIns.end();
}

Reordering ReorderingOf(const RenderState& state) {
    using enum RenderState::Blend;
    // Among see-through things, what is solid may still stand behind one that does not test depth.
    if (state.queue == RenderQueue::Transparent) return Reordering::None;
    if (state.blend == Off && state.writesDepth && state.testsDepth) return Reordering::Solids;
    if (state.oncePerPixel && !state.writesDepth) return Reordering::Shadows;
    return Reordering::None;
}

Placement PlacementOf(const DrawList::Item& item) {
    Placement placement{item.mesh->InstanceId(), item.mesh->Version()};
    std::copy_n(&item.matrix[0].x, 16, placement.matrix.begin());
    return placement;
}

Part PartOf(const DrawList::Item& item) {
    return {PlacementOf(item), item.firstIndex, item.indexCount};
}

JoinedDraws::JoinedDraws(const DrawList& list, bool joins) : list(list) {
    Group(joins);
    if (!joins) return;
    SplitResting();
    PlaceResting();
    std::vector<Draw*> others;
    for (Draw& draw : draws) {
        if (!draw.members.empty() && !draw.rests) others.push_back(&draw);
    }
    if (others.empty()) return;
    const Placing placing(others);
    const MeshBuffers& moving = Slot<JoinedMeshes>().Moving(placing.Data());
    for (Draw* draw : others) draw->buffers = &moving;
}

void JoinedDraws::Group(bool joins) {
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
}

// A draw that may go before its neighbours is split in two: what rests, and what has moved or is new.
void JoinedDraws::SplitResting() {
    JoinedMeshes& memory = Slot<JoinedMeshes>();
    memory.Turn(Time::FrameCount());
    std::vector<Draw> split;
    split.reserve(draws.size());
    for (Draw& draw : draws) {
        for (const DrawList::Item* member : draw.members) memory.placedNow.insert(PlacementOf(*member));
        if (draw.members.size() < 2 || ReorderingOf(draw.item->state) == Reordering::None) {
            if (draw.members.size() < 2) draw.members.clear();
            split.push_back(std::move(draw));
            continue;
        }
        Draw resting{.rests = true};
        Draw others;
        for (const DrawList::Item* member : draw.members) {
            (memory.placedBefore.contains(PlacementOf(*member)) ? resting : others).members.push_back(member);
        }
        for (Draw* part : {&resting, &others}) {
            if (part->members.empty()) continue;
            part->item = part->members.front();
            if (part->members.size() == 1) *part = {part->item};
            split.push_back(std::move(*part));
        }
    }
    draws = std::move(split);
}

void JoinedDraws::PlaceResting() {
    JoinedMeshes& memory = Slot<JoinedMeshes>();
    std::vector<Draw*> resting;
    std::vector<std::vector<Part>> parts;
    for (Draw& draw : draws) {
        if (!draw.rests) continue;
        resting.push_back(&draw);
        std::vector<Part>& own = parts.emplace_back();
        for (const DrawList::Item* member : draw.members) {
            own.push_back(PartOf(*member));
        }
    }
    if (resting.empty()) return;
    auto kept = std::ranges::find(memory.kept, parts, &JoinedMeshes::Kept::parts);
    if (kept == memory.kept.end()) {
        const Placing placing(resting);
        JoinedMeshes::Kept added{std::move(parts), std::make_unique<MeshBuffers>(placing.Data())};
        for (const Draw* draw : resting) added.spans.emplace_back(draw->firstIndex, draw->indexCount);
        memory.kept.push_back(std::move(added));
        kept = memory.kept.end() - 1;
    }
    kept->frame = memory.frame;
    for (std::size_t i = 0; i < resting.size(); ++i) {
        resting[i]->buffers = kept->buffers.get();
        std::tie(resting[i]->firstIndex, resting[i]->indexCount) = kept->spans.at(i);
    }
}

// A shader that batches reads its model's matrices only to place corners, normals and grains, and the size on screen
// only to narrow the ink of what is drawn small, to a fifth of that size.
bool JoinedDraws::CanJoin(const DrawList::Item& item, const Program*& program) const {
    if (!item.mesh || !item.style.material) return false;
    Shader* shader = item.style.material->GetShader().get();
    if (!shader || !shader->Batches() || shader->MovesVertices()) return false;
    // One that does not compile is reported here once, and left out when it is painted.
    Guarded(item.style.material, [&] { program = shader->GetProgram(item.pass, item.style.material->Keywords()); });
    if (!program) return false;
    static constexpr PropertyId inkWidthId{"_InkWidth"};
    const PropertyValue* inkWidth = item.Find(inkWidthId);
    const Vector3 size = item.mesh->GetBounds().Transformed(list.View() * item.matrix).size;
    const float onScreen = std::max(size.x, size.y) * list.Projection()[1][1] * ReferenceHeight / 2;
    return !inkWidth || onScreen * 0.2f >= inkWidth->vector.x;
}

}  // namespace Engine
