#pragma once

#include <span>

#include "engine/render/material.h"

namespace Engine {

class Drawable;
class Mesh;
struct IndexSpans;

struct BatchVertex {
    Vector3 position{0};
    Vector2 uv{0};
    Color color = Color::White();
};

/// Appends the four corners of a quad in the order that `DrawList::AddQuads` takes them.
void AppendQuad(std::vector<BatchVertex>& vertices, const Rect& rect, const Rect& uv, Color color);

/// Which faces of a mesh a camera sees: those that it shows unturned, or those that it turns away (`turned`); `even`
/// when it is scaled alike along all three axes, which keeps the way that the ink pushes each corner out.
struct ShownSides {
    bool turned = false;
    bool even = false;
};

/// How batched triangles look. Neighbours in the drawing order with equal styles become one draw.
struct BatchStyle {
    const Material* material = nullptr;  ///< "Materials/Sprite" when null; the UI wants "Materials/Overlay".
    Texture* texture = nullptr;          ///< Stands in for the material's main texture; without either, white.
    const PropertyBlock* properties = nullptr;
    std::optional<Rect> clip;  ///< In world x and y.
};

/// What one camera is about to draw. Whatever is handed over by address must last until the frame is drawn.
class DrawList {
public:
    /// One pass over a mesh, or over a run of batched triangles.
    struct Item {
        const PropertyValue* Find(PropertyId id) const;

        BatchStyle style;
        RenderState state;
        int pass = 0;
        int sortingLayer = 0;
        int sortingOrder = 0;
        float depth = 0;
        const Mesh* mesh = nullptr;
        Matrix4 matrix{1};
        int firstIndex = 0;
        int indexCount = 0;
        const Drawable* source = nullptr;  ///< Who added it; a run of batched triangles keeps its first's.
    };

    /// `pixelSize` is that of the target.
    DrawList(const Matrix4& view, const Matrix4& projection, Vector2Int pixelSize);

    const Matrix4& View() const { return view; }
    const Matrix4& Projection() const { return projection; }
    Vector2Int PixelSize() const { return pixelSize; }
    float PixelsPerUnit() const { return projection[1][1] * static_cast<float>(pixelSize.y) / 2; }
    /// The camera's axes in the world, for quads that face it.
    Vector3 Right() const { return {view[0][0], view[1][0], view[2][0]}; }
    Vector3 Up() const { return {view[0][1], view[1][1], view[2][1]}; }
    Vector3 Forward() const { return {view[0][2], view[1][2], view[2][2]}; }

    /// Places what is added from now on, on behalf of `source`. What is added under one setting and queue keeps its
    /// order.
    void SetSorting(int layer, int order, Vector3 worldPosition, const Drawable* source = nullptr);

    /// Four vertices each: bottom left, top left, top right, bottom right.
    void AddQuads(std::span<const BatchVertex> corners, const BatchStyle& style, const Matrix4& toWorld = Matrix4(1));
    void AddTriangles(std::span<const BatchVertex> points, std::span<const int> triangles, const BatchStyle& style,
                      const Matrix4& toWorld = Matrix4(1));
    /// `indexLimit` draws only the sub-mesh's first indices. The passes that lay a shadow draw `silhouette` instead
    /// when it is given: the same shape in fewer triangles, whose flat, faint shape shows no facets. Under an
    /// `indexLimit` it takes the place of the mesh only with a `silhouetteLimit` of its own. The passes marked
    /// `coarse` draw `coarse` instead when it is given and the whole mesh is drawn: a build of the same model with
    /// fewer sides, which they only rim the body with.
    void AddMesh(const Mesh& mesh, int subMesh, const Matrix4& toWorld, const Material& material,
                 const PropertyBlock* properties = nullptr, std::optional<int> onlyPass = {},
                 std::optional<int> indexLimit = {}, const Mesh* silhouette = nullptr,
                 std::optional<int> silhouetteLimit = {}, const Mesh* coarse = nullptr);

    /// Of triangles that are not drawn in this frame, such as a graphic's that is still clear: rasterises their picture
    /// now for the size at which they would be drawn, so that the frame that first shows them need not.
    void Prepare(std::span<const BatchVertex> triangles, Texture& texture, const Matrix4& toWorld) const;

    /// Puts the items in drawing order.
    void Sort();
    /// Joins neighbours that can be one draw.
    void Merge();

    const std::vector<Item>& Items() const& { return items; }
    /// A list about to go hands its items over, so that a loop over a fresh list's items reads live ones.
    std::vector<Item> Items() && { return std::move(items); }
    const std::vector<BatchVertex>& Vertices() const { return vertices; }
    const std::vector<int>& Indices() const { return indices; }

private:
    /// The parts of a mesh that its passes draw: `shadow` stands in for it in the passes that lay a shadow, `coarse`
    /// in the coarse ones, and the spans leave out what a pass does not need, as far as it is known which faces are
    /// shown.
    struct MeshParts {
        struct Twin {
            const Item* item = nullptr;
            const IndexSpans* spans = nullptr;
        };
        const IndexSpans* spans = nullptr;
        std::optional<ShownSides> sides;
        Twin shadow;
        Twin coarse;
    };

    void AddBatch(std::span<const BatchVertex> points, int firstIndex, BatchStyle style, const Matrix4& toWorld);
    void AddPasses(Item item, std::optional<int> onlyPass, const MeshParts& parts);
    void RequestSharpness(Texture& texture, std::array<BatchVertex, 3> triangle) const;

    Matrix4 view;
    Matrix4 projection;
    Vector2Int pixelSize;
    Item placement;
    std::shared_ptr<Material> spriteMaterial;
    std::vector<Item> items;
    std::vector<BatchVertex> vertices;
    std::vector<int> indices;
};

}  // namespace Engine
