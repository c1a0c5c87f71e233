/*
 * Turns the objects below a canvas into sheets of graphics and paints them. Collect walks the
 * hierarchy depth first, parents before children, and passes down the alpha, raycast blocking and
 * masks gathered on the way. Painter then tints each graphic, cuts its meshes along the sides of
 * those masks and submits the triangles under the sorting of the sheet's canvas.
 */
#include "engine/ui/canvas/canvas_sheet.h"

#include "engine/ui/canvas/canvas_group.h"

namespace Engine {
namespace {

/// The components of one object that the walk cares about.
struct UiParts {
    explicit UiParts(const SceneObject& object) {
        for (size_t i = 1; i < object.Components().size(); ++i) Sort(object.Components()[i].get());
    }

    // A canvas is noted even when disabled, because Collect has to stop there and leave out all
    // below it. Other components count only while enabled, so a disabled group does not fade and a
    // disabled mask does not cut. Of several graphics the first is taken.
    void Sort(Component* component) {
        if (typeid(*component) == typeid(Canvas)) canvas = static_cast<Canvas*>(component);
        if (!component->Enabled()) return;
        if (typeid(*component) == typeid(CanvasGroup)) group = static_cast<CanvasGroup*>(component);
        if (typeid(*component) == typeid(Mask)) mask = static_cast<Mask*>(component);
        if (!graphic) graphic = dynamic_cast<Graphic*>(component);
    }

    Canvas* canvas = nullptr;
    CanvasGroup* group = nullptr;
    Mask* mask = nullptr;
    Graphic* graphic = nullptr;
};

// The item is passed by value, so what a child adds does not reach its siblings: groups of alpha
// 0.5 inside each other give 0.25 below both. The sheet is an index, since a pointer would not
// outlast the growth of the vector. It is empty only until the first canvas, so the walk must
// start at an object that has one.
void Collect(const SceneObject& object, CanvasSheet::Item item, std::optional<size_t> sheet,
             std::vector<CanvasSheet>& sheets) {
    if (!object.ActiveInHierarchy()) return;
    const UiParts parts(object);
    if (parts.canvas && !parts.canvas->Enabled()) return;
    if (parts.canvas && (!sheet || parts.canvas->OverrideSorting())) {
        sheet = sheets.size();
        sheets.push_back({parts.canvas, {}});
    }
    if (parts.group) {
        item.alpha *= Mathf::Clamp01(parts.group->Alpha());
        item.blocksRaycasts &= parts.group->BlocksRaycasts();
    }
    item.graphic = parts.graphic;
    if (item.graphic) sheets[*sheet].items.push_back(item);
    // Added after the object's own graphic was stored, so a mask cuts what is below it but not the
    // graphic beside it.
    if (parts.mask) item.masks.push_back(parts.mask);
    for (const Transform* child : object.RawTransform().RawChildren()) Collect(child->RawObject(), item, sheet, sheets);
}

/// The sides of a mask's outline, in a graphic's local space.
void AddSides(const Mask& mask, const Transform& graphic, std::vector<HalfPlane>& sides) {
    const Matrix4 toGraphic = graphic.WorldToLocal() * mask.GetTransform()->LocalToWorld();
    std::vector<Vector2> points = mask.Outline();
    for (Vector2& point : points) point = MultiplyPoint(toGraphic, {point, 0});
    // A mirrored transform turns the outline's winding round, which would make each side keep its
    // outer half. Reversing the points restores it.
    if (glm::determinant(glm::mat2(toGraphic)) < 0) std::ranges::reverse(points);
    for (size_t i = 0; i < points.size(); ++i)
        sides.push_back({points[i], points[(i + 1) % points.size()] - points[i]});
}

/// Hands graphics over to a draw list.
class Painter {
public:
    explicit Painter(DrawList& list) : list(list) {}

    void Paint(const CanvasSheet::Item& item) {
        Color color = item.graphic->GetColor() * item.graphic->StateTint();
        color.a *= item.alpha;
        const Transform& transform = *item.graphic->GetTransform();
        // What is clear now is often about to fade in: its pictures are made ready, so that the first frame in which
        // it shows does not stall for them.
        if (color.a <= 0) {
            for (const UiMesh& mesh : item.graphic->Meshes()) {
                if (mesh.texture) list.Prepare(mesh.vertices, *mesh.texture, transform.LocalToWorld());
            }
            return;
        }

        std::vector<HalfPlane> sides;
        for (const Mask* mask : item.masks) AddSides(*mask, transform, sides);
        for (UiMesh mesh : item.graphic->Meshes()) {
            // Each side cuts what the earlier ones left, so only the part inside all the masks
            // remains. This needs convex outlines.
            for (const HalfPlane& side : sides) mesh.Clip(side);
            // A mesh with colours of its own still fades with the graphic and its groups.
            Submit(mesh, mesh.takesColor ? color : Color::White().WithAlpha(color.a), transform.LocalToWorld());
        }
    }

private:
    void Submit(UiMesh& mesh, Color color, const Matrix4& toWorld) {
        if (mesh.vertices.empty()) return;
        // The text shader takes the edge from the whole part of u, so that letters and outlines share one draw.
        const float packedEdge = 2 * std::round(mesh.glyphEdge * 255);
        // An edge of 0.2 becomes 2 * 51 = 102, so a u of 0.25 is sent as 102.25. The steps of 2
        // keep a u of 1 apart from the next edge's 0.
        for (BatchVertex& vertex : mesh.vertices) {
            vertex.color = vertex.color * color;
            vertex.uv.x += packedEdge;
        }
        while (indices.size() < mesh.vertices.size()) indices.push_back(static_cast<int>(indices.size()));

        BatchStyle style;
        style.material = (mesh.glyphEdge > 0 ? textMaterial : imageMaterial).get();
        style.texture = mesh.texture.get();
        list.AddTriangles(mesh.vertices, std::span(indices).first(mesh.vertices.size()), style, toWorld);
    }

    DrawList& list;
    std::shared_ptr<Material> imageMaterial = Material::Require("Materials/Overlay");
    std::shared_ptr<Material> textMaterial = Material::Require("Materials/Text");
    // Holds 0, 1, 2 and so on, as the vertices already come in triangle order. It grows to the
    // largest mesh, and smaller ones use its first part.
    std::vector<int> indices;
};

}  // namespace

void CanvasSheet::Draw(DrawList& list) const {
    const int layer = SortingLayers::ValueOf(canvas->SortingLayerName());
    // The position is the root's, so nested sheets do not sort by a place of their own.
    list.SetSorting(layer, canvas->SortingOrder(), canvas->RootCanvas()->GetTransform()->Position(), canvas);
    Painter painter(list);
    for (const Item& item : items) Guarded(item.graphic, [&] { painter.Paint(item); });
}

void CollectSheets(const Canvas& root, std::vector<CanvasSheet>& sheets) {
    // Without a sheet to begin with, the root opens the first one whatever its OverrideSorting
    // says.
    Collect(*root.GetObject(), {}, std::nullopt, sheets);
}

}  // namespace Engine
