#include "engine/render/mesh.h"

#include "engine/core/frame_costs.h"
#include "engine/render/gl/buffers.h"
#include "engine/render/model/recipe.h"

namespace Engine {
namespace {

/// Appends one optional array to another, filling in where only one of the meshes has it.
template <class T>
void AppendArray(std::vector<T>& to, std::size_t start, const std::vector<T>& from, std::size_t count, T filler) {
    if (to.empty() && from.empty()) return;
    to.resize(start, filler);
    to.insert(to.end(), from.begin(), from.end());
    to.resize(start + count, filler);
}

/// A model drawn at this many pixels to its unit wants all the detail of its recipe, and at half of that half of it;
/// each level of detail serves sizes up to twice its own. A level's view, at about 22 pixels to a unit, takes a
/// quarter, which strays from the round by under a pixel; close-ups take all of it.
constexpr float FullDetailPixelsPerUnit = 96;

/// Of a triangle's normal along the view, below which it counts as seen side on, and as seen exactly side on.
constexpr float NearlySideOn = 0.1f;
constexpr float ExactlySideOn = 1e-4f;

Bounds BoundsAround(const std::vector<Vector3>& vertices) {
    Vector3 low = vertices.empty() ? Vector3(0) : vertices.front();
    Vector3 high = low;
    for (const Vector3& vertex : vertices) {
        low = glm::min(low, vertex);
        high = glm::max(high, vertex);
    }
    return Bounds::FromMinMax(low, high);
}

}  // namespace

Facing FacingOf(const MeshData& mesh, int a, int b, int c) {
    // Front faces run clockwise as seen by the camera, so their normals by the right hand point at it, along -z.
    const std::array corners{a, b, c};
    const auto at = [&](int corner) { return mesh.vertices.at(corners[corner]); };
    const Vector3 normal = glm::cross(at(1) - at(0), at(2) - at(0));
    const float length = glm::length(normal);
    const float along = length > 1e-12f ? normal.z / length : 0;
    if (std::abs(along) >= NearlySideOn) return along < 0 ? Facing::Toward : Facing::Away;
    if (std::abs(along) >= ExactlySideOn) return Facing::Edge;
    if (std::ssize(mesh.normals) != std::ssize(mesh.vertices)) return Facing::SideOn;
    const auto pushOf = [&](int corner) {
        // As the ink and the shadow push a corner out, on screen.
        const Vector2 way(mesh.normals.at(corners[corner]));
        const float ink = corners[corner] < std::ssize(mesh.finishes) ? mesh.finishes[corners[corner]].x : 1;
        return way / std::max(glm::length(way), 0.2f) * ink;
    };
    if (glm::distance(pushOf(0), pushOf(1)) < 1e-4f && glm::distance(pushOf(0), pushOf(2)) < 1e-4f) {
        return Facing::Hidden;
    }
    const float size =
        std::max({glm::distance(at(0), at(1)), glm::distance(at(1), at(2)), glm::distance(at(2), at(0))});
    int way = 0;
    for (const float push : {1e-3f, 1e-2f, 0.1f, 1.f, 10.f, 100.f}) {
        const auto pushed = [&](int corner) { return Vector2(at(corner)) + pushOf(corner) * (push * size); };
        const Vector2 first = pushed(1) - pushed(0);
        const Vector2 second = pushed(2) - pushed(0);
        const float area = first.x * second.y - first.y * second.x;
        const float least = 1e-6f * (1 + push) * (1 + push) * size * size;
        const int wayNow = area < -least ? -1 : area > least ? 1 : 0;
        if (wayNow == 0 || (way != 0 && wayNow != way)) return Facing::SideOn;
        way = wayNow;
    }
    return way < 0 ? Facing::PushedToward : Facing::PushedAway;
}

void OrderByFacing(MeshData& mesh, bool behind) {
    using enum Facing;
    // With ink, then without.
    static const std::map<Facing, std::pair<int, int>> ranks{
        {Hidden, {0, 13}}, {Away, {1, 12}},  {PushedAway, {2, 11}}, {SideOn, {3, 10}},
        {Edge, {4, 8}},    {Toward, {5, 7}}, {PushedToward, {6, 9}}};
    static const std::map<Facing, Facing> turned{
        {Toward, Away}, {Away, Toward}, {PushedToward, PushedAway}, {PushedAway, PushedToward}};
    for (std::vector<int>& indices : mesh.subMeshes) {
        std::vector<std::pair<int, std::array<int, 3>>> triangles;
        for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
            const std::array<int, 3> triangle{indices[i], indices[i + 1], indices[i + 2]};
            const bool inked = std::ranges::any_of(triangle, [&](int vertex) {
                return vertex >= std::ssize(mesh.finishes) || mesh.finishes[vertex].x != 0;
            });
            Facing facing = FacingOf(mesh, triangle[0], triangle[1], triangle[2]);
            if (behind && turned.contains(facing)) facing = turned.at(facing);
            const auto [withInk, without] = ranks.at(facing);
            triangles.emplace_back(inked ? withInk : without, triangle);
        }
        std::ranges::stable_sort(triangles, {}, &std::pair<int, std::array<int, 3>>::first);
        indices.clear();
        for (const auto& [rank, triangle] : triangles) indices.insert(indices.end(), triangle.begin(), triangle.end());
    }
}

std::pair<int, int> IndexSpans::Of(std::initializer_list<Facing> facings, bool inkedOnly) const {
    int from = std::numeric_limits<int>::max();
    int to = 0;
    for (const Facing facing : facings) {
        const auto at = static_cast<std::size_t>(facing);
        const int stop = inkedOnly ? endInked[at] : end[at];
        if (stop == 0) continue;
        from = std::min(from, first[at]);
        to = std::max(to, stop);
    }
    return to > 0 ? std::pair(from, to) : std::pair(0, 0);
}

Mesh::Mesh() = default;
Mesh::Mesh(MeshData data) : data(std::move(data)) {}
Mesh::~Mesh() = default;

const MeshData& Mesh::Data() const {
    if (std::exchange(needsBuilding, false)) {
        data = Build(0);
        isOrderedByFacing = true;
    }
    return data;
}

MeshData Mesh::Build(int level) const {
    const TimedWork work("building models", level > 0 ? fmt::format("{} at {}", AssetPath(), level) : AssetPath());
    MeshData built;
    ReadingContent(AssetPath().empty() ? "an inline model" : AssetPath() + ".json", Reader(),
                   [&] { built = BuildModel(*recipe, std::exp2(-static_cast<float>(level))); });
    return built;
}

MeshData& Mesh::Edit() {
    Data();
    ++version;
    buffers.reset();
    spans.clear();
    behind.reset();
    isOrderedByFacing = false;
    return data;
}

const std::vector<int>& Mesh::Triangles(int subMesh) const {
    static const std::vector<int> none;
    return subMesh >= 0 && subMesh < SubMeshCount() ? data.subMeshes[subMesh] : none;
}

int Mesh::TriangleCount() const {
    std::size_t count = 0;
    for (const std::vector<int>& indices : Data().subMeshes) count += indices.size() / 3;
    return static_cast<int>(count);
}

const IndexSpans& Mesh::Spans(int subMesh) const {
    if (spans.empty()) {
        for (const std::vector<int>& indices : Data().subMeshes) {
            const auto inked = [&](int vertex) {
                return vertex >= std::ssize(data.finishes) || data.finishes[vertex].x != 0;
            };
            IndexSpans found;
            for (std::size_t at = 0; at + 2 < indices.size(); at += 3) {
                const int a = indices[at], b = indices[at + 1], c = indices[at + 2];
                const auto facing = static_cast<std::size_t>(FacingOf(data, a, b, c));
                const int end = static_cast<int>(at) + 3;
                if (found.end[facing] == 0) found.first[facing] = end - 3;
                found.end[facing] = end;
                if (inked(a) || inked(b) || inked(c)) found.endInked[facing] = end;
            }
            spans.push_back(found);
        }
    }
    static const IndexSpans none;
    return subMesh >= 0 && subMesh < std::ssize(spans) ? spans[subMesh] : none;
}

void Mesh::SetVertices(std::vector<Vector3> values) {
    Edit().vertices = std::move(values);
    bounds.reset();
}

void Mesh::SetTriangles(std::vector<int> indices, int subMesh) {
    if (subMesh >= SubMeshCount()) data.subMeshes.resize(subMesh + 1);
    Edit().subMeshes.at(subMesh) = std::move(indices);
}

void Mesh::Clear() {
    Edit() = {};
    bounds.reset();
}

void Mesh::Append(const Mesh& other, const Matrix4& matrix) {
    MeshData added = other.Data();
    const glm::mat3 forNormals = glm::transpose(glm::inverse(glm::mat3(matrix)));
    for (Vector3& vertex : added.vertices) vertex = MultiplyPoint(matrix, vertex);
    for (Vector3& normal : added.normals) normal = Normalized(forNormals * normal);
    for (Vector3& grain : added.grains) grain = MultiplyVector(matrix, grain);

    const std::size_t start = Edit().vertices.size();
    const std::size_t count = added.vertices.size();
    AppendArray(data.vertices, start, added.vertices, count, Vector3(0));
    AppendArray(data.normals, start, added.normals, count, -Axis::forward);
    AppendArray(data.uvs, start, added.uvs, count, Vector2(0));
    AppendArray(data.colors, start, added.colors, count, Color::White());
    AppendArray(data.grains, start, added.grains, count, Vector3(0));
    AppendArray(data.finishes, start, added.finishes, count, Vector3(1));
    data.subMeshes.resize(std::max(data.subMeshes.size(), added.subMeshes.size()));
    for (std::size_t i = 0; i < added.subMeshes.size(); ++i) {
        if (glm::determinant(matrix) < 0) std::ranges::reverse(added.subMeshes[i]);
        for (const int index : added.subMeshes[i]) data.subMeshes[i].push_back(index + static_cast<int>(start));
    }
    bounds.reset();
}

void Mesh::RecalculateNormals() {
    std::vector<Vector3> normals(Vertices().size());
    for (const std::vector<int>& indices : data.subMeshes) {
        for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
            const Vector3 first = data.vertices.at(indices[i]);
            const Vector3 normal =
                glm::cross(data.vertices.at(indices[i + 1]) - first, data.vertices.at(indices[i + 2]) - first);
            for (std::size_t corner = i; corner < i + 3; ++corner) normals[indices[corner]] += normal;
        }
    }
    for (Vector3& normal : normals) normal = SqrLength(normal) > 0 ? glm::normalize(normal) : -Axis::forward;
    SetNormals(std::move(normals));
}

// A model that is drawn only from its coarser builds is framed and culled by the bounds of the full one, which is
// built for them alone and let go: kept, it would hold several times the memory of what is drawn.
Bounds Mesh::GetBounds() const {
    if (bounds) return *bounds;
    if (needsBuilding) return bounds.emplace(BoundsAround(Build(0).vertices));
    return bounds.emplace(BoundsAround(Vertices()));
}

void Mesh::ReadData(const DataValue& source, Reader& reader) {
    if (!recipe) recipe = std::make_unique<Recipe>();
    recipe->ReadData(source, reader);
    needsBuilding = true;
    ++version;
    spans.clear();
    bounds.reset();
    buffers.reset();
    coarser = {};
    behind.reset();
}

const Mesh& Mesh::ForScreen(float pixelsPerUnit, int coarsening) const {
    if (!recipe) return *this;
    // Sides grow with the root of the radius, so halving the detail halves the size at which the outline holds. A
    // mesh shrunk to nothing, such as a shard that has scaled away, takes the coarsest.
    const int coarsest = static_cast<int>(coarser.size());
    const float halvings = std::log2(FullDetailPixelsPerUnit / pixelsPerUnit);
    const int fitting = halvings < 1                              ? 0
                        : halvings < static_cast<float>(coarsest) ? static_cast<int>(halvings)
                                                                  : coarsest;
    const int level = std::min(fitting + std::max(coarsening, 0), coarsest);
    if (level == 0) return *this;
    std::unique_ptr<Mesh>& mesh = coarser.at(level - 1);
    isCoarserAskedFor.at(level - 1) = true;
    if (!mesh) {
        mesh = std::make_unique<Mesh>(Build(level));
        mesh->isOrderedByFacing = true;
        mesh->SetBounds(GetBounds());
    }
    return *mesh;
}

// A model seen close up once, or shrinking away, would otherwise keep the builds it was drawn from for good.
void Mesh::ShrinkToUse() {
    for (std::size_t level = 0; level < coarser.size(); ++level) {
        if (!std::exchange(isCoarserAskedFor[level], false)) coarser[level].reset();
    }
}

const Mesh& Mesh::SeenFromBehind() const {
    Data();
    if (!isOrderedByFacing) return *this;
    if (!behind) {
        MeshData twin = data;
        OrderByFacing(twin, true);
        behind = std::make_unique<Mesh>(std::move(twin));
        behind->SetBounds(GetBounds());
    }
    return *behind;
}

MeshBuffers& Mesh::Buffers() const {
    if (!buffers) buffers = std::make_unique<MeshBuffers>(Data());
    return *buffers;
}

}  // namespace Engine
