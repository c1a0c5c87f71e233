/*
 * Builds triangle lists from four-cornered quads and cuts them along a half-plane. Every three
 * vertices form one triangle, and both steps keep that grouping.
 */
#include "engine/ui/graphics/ui_mesh.h"

namespace Engine {
namespace {

BatchVertex Between(const BatchVertex& a, const BatchVertex& b, float t) {
    return {Lerp(a.position, b.position, t), Lerp(a.uv, b.uv, t), Lerp(a.color, b.color, t)};
}

// Walks the triangle's edges, keeping corners at depth 0 or more and adding a vertex where an edge
// crosses the line. One corner outside leaves four vertices, hence the array's size.
void AddClipped(const BatchVertex* triangle, const HalfPlane& side, std::vector<BatchVertex>& output) {
    std::array<BatchVertex, 4> kept;
    size_t count = 0;
    for (int i = 0; i < 3; ++i) {
        const BatchVertex& from = triangle[i];
        const BatchVertex& to = triangle[(i + 1) % 3];
        const float fromDepth = side.Depth(from.position);
        const float toDepth = side.Depth(to.position);
        if (fromDepth >= 0) kept[count++] = from;
        // The depths differ in sign here, so the divisor is never zero. Depths 3 and -1 give 3 /
        // 4, three quarters along the edge.
        if ((fromDepth >= 0) != (toDepth >= 0)) kept[count++] = Between(from, to, fromDepth / (fromDepth - toDepth));
    }
    for (size_t i = 2; i < count; ++i) output.insert(output.end(), {kept[0], kept[i - 1], kept[i]});
}

}  // namespace

void UiMesh::AddQuad(const Rect& place, const Rect& uv, Color color) {
    std::vector<BatchVertex> corners;
    AppendQuad(corners, place, uv, color);
    AddQuads(corners);
}

void UiMesh::AddQuads(std::span<const BatchVertex> corners) {
    for (size_t first = 0; first < corners.size(); first += 4) {
        for (const size_t corner : {0, 1, 2, 0, 2, 3}) vertices.push_back(corners[first + corner]);
    }
}

void UiMesh::Clip(const HalfPlane& side) {
    // A mesh wholly inside keeps its vertices without a rebuild.
    if (std::ranges::all_of(vertices, [&](const BatchVertex& vertex) { return side.Depth(vertex.position) >= 0; }))
        return;
    std::vector<BatchVertex> kept;
    for (size_t i = 0; i < vertices.size(); i += 3) AddClipped(&vertices[i], side, kept);
    vertices = std::move(kept);
}

}  // namespace Engine
