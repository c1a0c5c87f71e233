/*
 * Gathers quads, triangles and meshes into draw items, one for each shader pass that applies, then
 * sorts and merges them. SetSorting fills a placement that later additions copy, so it has to come
 * before the geometry it places. Quads and triangles are moved into the world and share one vertex
 * and one index list, while a mesh keeps its own buffers and is placed by a matrix. Sort belongs
 * before Merge, which joins only neighbours.
 */
#include "engine/render/draw_list.h"

#include "engine/render/mesh.h"
#include "engine/render/texture.h"

namespace Engine {
namespace {

auto SortKey(const DrawList::Item& item) {
    const RenderQueue queue = item.state.queue;
    // Solid things go near to far, which hides the most, and pass by pass; see-through ones far to near.
    const bool blends = queue == RenderQueue::Transparent;
    // Compared from left to right. False sorts before true, so a backdrop comes first whatever its
    // sorting layer. See-through depths of 5 and 9 become -5 and -9, so the farther goes first.
    // Their pass counts as 0, which leaves the passes of one thing in the order they were added.
    return std::tuple(queue != RenderQueue::Backdrop, item.sortingLayer, item.sortingOrder, queue,
                      blends ? 0 : item.pass, blends ? -item.depth : item.depth);
}

// The render state need not be compared: for batched items it follows from the material and the
// pass. Two separate property blocks with the same values still join, but a block never joins with
// none.
bool CanJoin(const DrawList::Item& a, const DrawList::Item& b) {
    if (a.mesh || b.mesh || a.pass != b.pass) return false;
    const BatchStyle& first = a.style;
    const BatchStyle& second = b.style;
    if (first.material != second.material || first.texture != second.texture || first.clip != second.clip) return false;
    return first.properties == second.properties ||
           (first.properties && second.properties && first.properties->HasSameValues(*second.properties));
}

/// The faces of a mesh placed by `toWorld` that the camera sees, while it is turned only about the line of sight,
/// mirrored, or turned half a turn, and not flattened. Otherwise any face may be seen.
std::optional<ShownSides> SidesShown(const Matrix4& view, const Matrix4& toWorld) {
    const glm::mat3 model(toWorld);
    // The columns are the model's axes as the camera sees them: x and y must have no depth, and z
    // nothing but depth.
    const glm::mat3 seen = glm::mat3(view) * model;
    const float size = std::max({glm::length(seen[0]), glm::length(seen[1]), glm::length(seen[2])});
    const float leeway = 1e-4f * size;
    if (std::abs(seen[0].z) > leeway || std::abs(seen[1].z) > leeway || std::abs(seen[2].x) > leeway ||
        std::abs(seen[2].y) > leeway) {
        return std::nullopt;
    }
    // Culling goes by the winding on screen, and which winding is the front turns with a mirrored model.
    const float across = seen[0].x * seen[1].y - seen[0].y * seen[1].x;
    // The area that x and y span on screen grows with the square of the size and the volume with
    // its cube, so the limits are scaled to match.
    const float volume = glm::determinant(model);
    if (std::abs(across) < 1e-6f * size * size || std::abs(volume) < 1e-6f * size * size * size) return std::nullopt;
    // Even means the same scale on all three axes and no shear.
    const bool even = std::abs(glm::length(seen[0]) - size) < 1e-3f * size &&
                      std::abs(glm::length(seen[1]) - size) < 1e-3f * size &&
                      std::abs(glm::length(seen[2]) - size) < 1e-3f * size &&
                      std::abs(glm::dot(seen[0], seen[1])) < 1e-3f * size * size;
    // Unturned, both signs are positive and the result is false. Half a turn about y makes only
    // the area negative, so the mesh is turned. Mirroring in x makes both negative, so it is not.
    return ShownSides{(across > 0) != (volume > 0), even};
}

/// The indices of a sub-mesh that a pass needs, from its first one to one past its last.
std::pair<int, int> Needed(const IndexSpans& spans, int count, const ShaderPass& pass, RenderState::Cull cull,
                           bool inkedOnly, std::optional<ShownSides> sides) {
    using enum Facing;
    // A mesh cut short by an index limit comes here too, as AddMesh works out no sides for it, and
    // `count` then caps the end.
    if (!sides || cull == RenderState::Cull::Off) {
        const auto all = {Toward, Edge, SideOn, Away, Hidden, PushedToward, PushedAway};
        return {0, inkedOnly ? std::min(count, spans.Of(all, true).second) : count};
    }
    // Being turned swaps the two: culling back faces shows Toward on an unturned mesh and Away on
    // a turned one.
    const bool showsFront = (cull == RenderState::Cull::Back) != sides->turned;
    const Facing shown = showsFront ? Toward : Away;
    const Facing pushed = showsFront ? PushedToward : PushedAway;
    // A pass that draws in place needs the fewest groups. The others add the side-on faces and the
    // pushed ones, of which both kinds are kept when the scale is uneven.
    const auto [first, end] = pass.inPlace  ? spans.Of({shown, Edge}, inkedOnly)
                              : sides->even ? spans.Of({shown, Edge, SideOn, pushed}, inkedOnly)
                                            : spans.Of({shown, Edge, SideOn, PushedToward, PushedAway}, inkedOnly);
    // A silhouette can be cut short while the sides are known, so its spans may reach past
    // `count`.
    return {first, std::min(end, count)};
}

}  // namespace

void AppendQuad(std::vector<BatchVertex>& vertices, const Rect& rect, const Rect& uv, Color color) {
    // The corners go round the rectangle, as AddQuads expects when it splits four in a row into
    // two triangles.
    for (const Vector2& corner : {Vector2(0, 0), Vector2(0, 1), Vector2(1, 1), Vector2(1, 0)}) {
        vertices.push_back({Vector3(rect.Min() + rect.Size() * corner, 0), uv.Min() + uv.Size() * corner, color});
    }
}

const PropertyValue* DrawList::Item::Find(PropertyId id) const {
    // The property block overrides the material. The result is null when neither has the property.
    const PropertyValue* value = style.properties ? style.properties->Find(id) : nullptr;
    return value ? value : style.material->Find(id);
}

DrawList::DrawList(const Matrix4& view, const Matrix4& projection, Vector2Int pixelSize)
    : view(view), projection(projection), pixelSize(pixelSize) {}

void DrawList::SetSorting(int layer, int order, Vector3 worldPosition, const Drawable* source) {
    placement.source = source;
    placement.sortingLayer = layer;
    placement.sortingOrder = order;
    // One depth stands for all that is added next, taken at this point and not from the vertices.
    placement.depth = MultiplyPoint(view, worldPosition).z;
}

void DrawList::AddQuads(std::span<const BatchVertex> corners, const BatchStyle& style, const Matrix4& toWorld) {
    const int firstIndex = static_cast<int>(indices.size());
    // The vertices are appended later, in AddBatch, so their present count is the offset. With 8
    // stored, the first quad becomes 8 9 10 and 8 10 11. One to three corners left over are
    // ignored.
    for (std::size_t i = 0; i + 3 < corners.size(); i += 4) {
        const int a = static_cast<int>(vertices.size() + i);
        indices.insert(indices.end(), {a, a + 1, a + 2, a, a + 2, a + 3});
    }
    AddBatch(corners, firstIndex, style, toWorld);
}

void DrawList::AddTriangles(std::span<const BatchVertex> points, std::span<const int> triangles,
                            const BatchStyle& style, const Matrix4& toWorld) {
    const int firstIndex = static_cast<int>(indices.size());
    for (const int index : triangles) indices.push_back(static_cast<int>(vertices.size()) + index);
    AddBatch(points, firstIndex, style, toWorld);
}

void DrawList::AddBatch(std::span<const BatchVertex> points, int firstIndex, BatchStyle style, const Matrix4& toWorld) {
    Item item = placement;
    item.firstIndex = firstIndex;
    item.indexCount = static_cast<int>(indices.size()) - firstIndex;
    if (item.indexCount < 3) return;
    for (const BatchVertex& point : points) {
        vertices.push_back({MultiplyPoint(toWorld, point.position), point.uv, point.color});
    }
    // The list owns the sprite material because a style holds only a bare pointer to it.
    if (!style.material && !spriteMaterial) spriteMaterial = Material::Require("Materials/Sprite");
    if (!style.material) style.material = spriteMaterial.get();
    // An empty block becomes none, so that CanJoin can match the item with those that have no
    // block.
    if (style.properties && style.properties->IsEmpty()) style.properties = nullptr;
    // The material's own texture is written into the style, so an item that names it outright and
    // one that leaves it out can still join.
    if (!style.texture) {
        const PropertyValue* main = Item{style}.Find(Material::mainTextureId);
        style.texture = main ? main->texture.get() : nullptr;
    }
    if (style.texture) {
        const auto corner = [&](int index) { return vertices.at(indices.at(firstIndex + index)); };
        RequestSharpness(*style.texture, {corner(0), corner(1), corner(2)});
    }
    item.style = style;
    AddPasses(item, {}, MeshParts{});
}

// Asks for the sharpness that drawing these triangles would need, but adds nothing to the list.
void DrawList::Prepare(std::span<const BatchVertex> triangles, Texture& texture, const Matrix4& toWorld) const {
    if (triangles.size() < 3) return;
    std::array<BatchVertex, 3> triangle{triangles[0], triangles[1], triangles[2]};
    for (BatchVertex& corner : triangle) corner.position = MultiplyPoint(toWorld, corner.position);
    RequestSharpness(texture, triangle);
    texture.Prepare();
}

// The least stretched side of the first triangle, in the world: the middle of a sliced picture is stretched, but has
// no detail.
void DrawList::RequestSharpness(Texture& texture, std::array<BatchVertex, 3> triangle) const {
    std::optional<float> scale;
    // Two sides are enough for a quad from AppendQuad: the first runs along its height, the second
    // along its width.
    for (int side = 0; side < 2; ++side) {
        const BatchVertex& from = triangle[side];
        const BatchVertex& to = triangle[side + 1];
        const float texels = glm::length((to.uv - from.uv) * texture.Size());
        // A side that covers no texels says nothing about scale, and dividing by its length would
        // blow up. If both are like that, no scale is requested.
        if (texels < 1e-3f) continue;
        // Screen pixels per texel: 100 texels across 2 units at 25 pixels per unit give 50 / 100 =
        // 0.5.
        const float stretch = glm::distance(from.position, to.position) * PixelsPerUnit() / texels;
        scale = std::min(scale.value_or(stretch), stretch);
    }
    if (scale) texture.RequestScale(*scale);
}

void DrawList::AddMesh(const Mesh& mesh, int subMesh, const Matrix4& toWorld, const Material& material,
                       const PropertyBlock* properties, std::optional<int> onlyPass, std::optional<int> indexLimit,
                       const Mesh* silhouette, std::optional<int> silhouetteLimit, const Mesh* coarse) {
    // A mesh that the material bends, or that is cut short, may turn any face to the camera. One seen from behind
    // draws its twin ordered so.
    std::optional<ShownSides> sides;
    if (!indexLimit && material.GetShader() && !material.GetShader()->MovesVertices()) {
        sides = SidesShown(view, toWorld);
    }
    const bool isSeenFromBehind = sides && sides->turned;
    const auto seen = [&](const Mesh* built) { return built && isSeenFromBehind ? &built->SeenFromBehind() : built; };
    const Mesh& drawn = *seen(&mesh);

    const auto itemOf = [&](const Mesh& built) {
        Item item = placement;
        item.style = {&material, nullptr, properties};
        item.mesh = &built;
        item.matrix = toWorld;
        item.indexCount = static_cast<int>(built.Triangles(subMesh).size());
        // Sub-meshes lie one after another in the indices: after two of 30 and 12, the third
        // starts at 42.
        for (int i = 0; i < subMesh; ++i) item.firstIndex += static_cast<int>(built.Triangles(i).size());
        return item;
    };
    Item item = itemOf(drawn);
    // Rounded down to whole triangles, so a limit of 100 draws 99 indices.
    if (indexLimit) item.indexCount = std::clamp(*indexLimit / 3 * 3, 0, item.indexCount);
    if (item.indexCount <= 0) return;
    MeshParts parts{.spans = &drawn.Spans(subMesh), .sides = sides};
    // Only the whole of a mesh has coarser twins, unless the silhouette is cut short too.
    std::optional<Item> shadow;
    if (const Mesh* built = seen(silhouette); built && (!indexLimit || silhouetteLimit)) {
        shadow = itemOf(*built);
        if (silhouetteLimit) shadow->indexCount = std::clamp(*silhouetteLimit / 3 * 3, 0, shadow->indexCount);
        // A silhouette cut down to nothing is not passed on, and the shadow pass then draws the
        // mesh itself.
        if (shadow->indexCount > 0) parts.shadow = {&*shadow, &built->Spans(subMesh)};
    }
    std::optional<Item> coarser;
    if (const Mesh* built = seen(coarse); built && !indexLimit) {
        coarser = itemOf(*built);
        parts.coarse = {&*coarser, &built->Spans(subMesh)};
    }
    // The parts point at locals of this method, which is enough because AddPasses copies the items
    // before it returns.
    AddPasses(item, onlyPass, parts);
}

void DrawList::AddPasses(Item item, std::optional<int> onlyPass, const MeshParts& parts) {
    const Material& material = *item.style.material;
    if (!material.GetShader()) return;
    const std::vector<ShaderPass>& passes = material.GetShader()->Passes();
    for (item.pass = 0; item.pass < std::ssize(passes); ++item.pass) {
        if (onlyPass && *onlyPass != item.pass) continue;
        if (const std::optional<PropertyId>& condition = passes[item.pass].condition) {
            // A pass with a condition is drawn only when the property exists and its first
            // component is not zero.
            const PropertyValue* value = item.Find(*condition);
            if (!value || value->vector.x == 0) continue;
        }
        item.state = material.StateOfPass(item.pass);
        // The ink of a see-through thing must follow its body, and a backdrop's must stay under the shadows.
        if (item.state.queue == RenderQueue::Opaque) item.state.queue = material.StateOfPass(0).queue;
        // A fresh copy for each pass, so that a twin chosen for one does not carry over to the
        // next.
        Item added = item;
        const IndexSpans* spans = parts.spans;
        bool inkedOnly = passes[item.pass].inkedOnly;
        const bool laysShadow = item.state.queue == RenderQueue::Shadow;
        const MeshParts::Twin& twin = laysShadow                 ? parts.shadow
                                      : passes[item.pass].coarse ? parts.coarse
                                                                 : MeshParts::Twin{};
        if (twin.item) {
            // The twin brings its own mesh and index range, but the pass and state must be those
            // just worked out.
            added = *twin.item;
            added.pass = item.pass;
            added.state = item.state;
            spans = twin.spans;
            // A shadow twin is laid down whole, even if the pass wants only the inked part.
            inkedOnly = inkedOnly && !laysShadow;
        }
        if (spans) {
            const auto [first, end] =
                Needed(*spans, added.indexCount, passes[item.pass], added.state.cull, inkedOnly, parts.sides);
            if (end - first <= 0) continue;
            // Spans count from the start of the sub-mesh, so they are added to its first index.
            added.firstIndex += first;
            added.indexCount = end - first;
        }
        items.push_back(added);
    }
}

void DrawList::Sort() {
    // Sorts small keys with positions, then copies the items once into their new order. Only the
    // keys are compared, so ties stay in the order of adding.
    std::vector<std::pair<decltype(SortKey(placement)), std::size_t>> order;
    for (const Item& item : items) order.emplace_back(SortKey(item), order.size());
    std::ranges::stable_sort(order, [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<Item> sorted;
    sorted.reserve(items.size());
    for (const auto& entry : order) sorted.push_back(items[entry.second]);
    items = std::move(sorted);
}

void DrawList::Merge() {
    std::vector<Item> merged;
    std::vector<int> ordered;
    for (Item item : items) {
        if (!item.mesh) {
            // The indices are copied out in item order, which puts neighbours side by side. If one
            // item holds 0 to 5 and the next 12 to 17, the second moves to 6 to 11. Mesh items are
            // left alone, as their first index refers to their own mesh.
            const auto first = indices.begin() + std::exchange(item.firstIndex, static_cast<int>(ordered.size()));
            ordered.insert(ordered.end(), first, first + item.indexCount);
        }
        if (!merged.empty() && CanJoin(merged.back(), item)) {
            // Adding the counts is enough, because the joined item's indices were just placed
            // directly after the previous ones.
            merged.back().indexCount += item.indexCount;
        } else {
            merged.push_back(item);
        }
    }
    items = std::move(merged);
    indices = std::move(ordered);
}

}  // namespace Engine
