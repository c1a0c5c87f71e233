#pragma once

#include "engine/engine.h"

namespace Engine {

class MeshBuffers;
struct Recipe;

/// The arrays of a mesh. All but the positions may be left empty. Front faces run clockwise.
struct MeshData {
    std::vector<Vector3> vertices;
    std::vector<Vector3> normals;
    std::vector<Vector2> uvs;
    std::vector<Color> colors;
    std::vector<Vector3> grains;              ///< Directions in which highlights are drawn out.
    std::vector<Vector3> finishes;            ///< Strengths of ink, highlight and shade.
    std::vector<std::vector<int>> subMeshes;  ///< Triangle indices, a list for each material.
};

/// Which way a triangle of a mesh looks from a camera that looks along +z, as its corners lie. One seen nearly side on,
/// or too small to tell, is an edge: the passes that push corners out along their normals may turn it either way. One
/// seen exactly side on covers nothing where it lies, and shows only so pushed: toward or away whatever the push, or
/// either way (side on). Unless its corners share one normal, which pushes them all alike: then it is hidden, and
/// shows only on a model that turns.
enum class Facing { Toward, Edge, SideOn, Away, Hidden, PushedToward, PushedAway };
Facing FacingOf(const MeshData& mesh, int a, int b, int c);

/// Orders the triangles of each sub-mesh so that each pass draws as few as it can in one span, for a camera that sees
/// the mesh from the front, or from `behind`. Those with ink come first, so that the ink's pass can stop short of
/// those without, and the faces that look away lie at the ends.
void OrderByFacing(MeshData& mesh, bool behind = false);

/// Where the triangles of each facing lie among a sub-mesh's indices, as [first, end) spans, with and without those
/// that have no ink. A model orders them so that each pass draws as few as it can in one span: those with ink first,
/// hidden, away, pushed away, side on, edge, toward and pushed toward; then those without: toward, edge, pushed
/// toward, side on, pushed away, away and hidden.
struct IndexSpans {
    /// The span that holds every triangle of these facings; of those with ink only when `inkedOnly`.
    std::pair<int, int> Of(std::initializer_list<Facing> facings, bool inkedOnly) const;

    std::array<int, 7> first{};
    std::array<int, 7> end{};
    std::array<int, 7> endInked{};
};

/// Triangles, set by code or built on first use from a model's recipe. Content knows it as "Model".
class Mesh : public Asset {
public:
    Mesh();
    explicit Mesh(MeshData data);
    ~Mesh() override;

    const MeshData& Data() const;
    const std::vector<Vector3>& Vertices() const { return Data().vertices; }
    const std::vector<Vector3>& Normals() const { return Data().normals; }
    const std::vector<Vector2>& Uvs() const { return Data().uvs; }
    const std::vector<int>& Triangles(int subMesh = 0) const;
    int SubMeshCount() const { return static_cast<int>(Data().subMeshes.size()); }
    int TriangleCount() const;
    /// What each pass needs of the sub-mesh.
    const IndexSpans& Spans(int subMesh) const;
    /// A model's twin, with the same corners, whose triangles are ordered for a camera that sees it from behind, as
    /// it sees a head turned to face it. Itself when made by code.
    const Mesh& SeenFromBehind() const;

    void SetVertices(std::vector<Vector3> values);
    void SetNormals(std::vector<Vector3> values) { Edit().normals = std::move(values); }
    void SetUvs(std::vector<Vector2> values) { Edit().uvs = std::move(values); }
    void SetColors(std::vector<Color> values) { Edit().colors = std::move(values); }
    void SetTriangles(std::vector<int> indices, int subMesh = 0);
    void Clear();

    /// Adds the triangles of another mesh, as `matrix` places them.
    void Append(const Mesh& other, const Matrix4& matrix = Matrix4(1));
    void RecalculateNormals();

    /// Around the vertices, unless it has been set since they were.
    Bounds GetBounds() const;
    void SetBounds(const Bounds& value) { bounds = value; }
    void RecalculateBounds() { bounds.reset(); }

    /// Whether it holds its full build: made when it is drawn large or its arrays are read, never for its bounds alone.
    bool IsBuilt() const { return !needsBuilding; }
    /// Null for a mesh made by code.
    const Recipe* GetRecipe() const { return recipe.get(); }
    bool IsReloadable() const override { return recipe != nullptr; }
    /// The model as it is drawn at `pixelsPerUnit` pixels to one of its units: built again with fewer sides where it
    /// is small on screen, so that its outline stays within a fraction of a pixel of the round shape. Itself at full
    /// size, or when made by code. `coarsening` steps that many levels further down, as far as the coarsest.
    const Mesh& ForScreen(float pixelsPerUnit, int coarsening = 0) const;
    /// Lets go of the coarser builds that have not been asked for since the last call.
    void ShrinkToUse() override;
    void ReadData(const DataValue& source, Reader& reader);

    MeshBuffers& Buffers() const;
    /// Rises with every change of its arrays, so that what was made of them, under its `InstanceId()`, can tell that
    /// it is out of date.
    std::uint64_t Version() const { return version; }

private:
    MeshData& Edit();
    /// From the recipe, `level` halvings of the detail down.
    MeshData Build(int level) const;

    std::unique_ptr<Recipe> recipe;
    mutable MeshData data;
    mutable std::optional<Bounds> bounds;
    mutable std::vector<IndexSpans> spans;  // for each sub-mesh, once asked
    mutable std::unique_ptr<MeshBuffers> buffers;
    /// At a half, a quarter, an eighth and a sixteenth of the detail, and whether each has been asked for since the
    /// last `ShrinkToUse`.
    mutable std::array<std::unique_ptr<Mesh>, 4> coarser;
    mutable std::array<bool, 4> isCoarserAskedFor{};
    mutable std::unique_ptr<Mesh> behind;
    mutable bool isOrderedByFacing = false;
    mutable bool needsBuilding = false;
    std::uint64_t version = 0;

    AUTHORED_FIELDS(Mesh, Asset);
};

}  // namespace Engine
