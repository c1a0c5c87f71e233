/*
 * Turns a path of world points into a flat band of triangles that is rebuilt on every draw. The
 * base class does the geometry and asks WorldPoints for the path: a line gives its stored
 * positions, a trail the object's position followed by the marks it dropped as it moved.
 */
#include "engine/render/line_renderer.h"

#include "engine/render/draw_list.h"

namespace Engine {

Bounds RibbonRenderer::GetBounds() const {
    const std::vector<Vector3> points = WorldPoints();
    Bounds bounds{points.empty() ? GetTransform()->Position() : points.front()};
    for (const Vector3& point : points) bounds.Encapsulate(point);
    // An edge lies at most half the wider width from its point, which is what this adds on each
    // side.
    bounds.size += std::max(startWidth, endWidth);
    return bounds;
}

void RibbonRenderer::Draw(DrawList& list) {
    std::vector<Vector3> points = WorldPoints();
    // Neighbours that coincide would give a segment no direction, and a path of no length would
    // divide by zero below.
    points.erase(std::unique(points.begin(), points.end(), Approximately<3>), points.end());
    const int last = static_cast<int>(points.size()) - 1;
    if (last < 1) return;
    std::vector<float> distances{0};
    for (int i = 0; i < last; ++i) distances.push_back(distances.back() + glm::distance(points[i], points[i + 1]));

    std::vector<BatchVertex> edges;
    std::vector<int> triangles;
    for (int i = 0; i <= last; ++i) {
        const float along = distances[i] / distances.back();
        // Inner points take the direction between their two neighbours, which smooths the corners;
        // the ends take that of their one segment.
        const Vector3 heading = points[std::min(i + 1, last)] - points[std::max(i - 1, 0)];
        const Vector3 side =
            Normalized(glm::cross(list.Forward(), heading)) * glm::mix(startWidth, endWidth, along) / 2.f;
        const Color color = Lerp(startColor, endColor, along);
        edges.push_back({points[i] - side, {along, 0}, color});
        edges.push_back({points[i] + side, {along, 1}, color});
        // Each point adds two vertices, so the first segment is made of triangles 0, 1, 3 and 0,
        // 3, 2.
        if (i < last) triangles.insert(triangles.end(), {2 * i, 2 * i + 1, 2 * i + 3, 2 * i, 2 * i + 3, 2 * i + 2});
    }
    list.AddTriangles(edges, triangles, {SharedMaterials().front().get(), nullptr, &GetPropertyBlock()});
}

std::vector<Vector3> LineRenderer::WorldPoints() const {
    if (useWorldSpace) return positions;
    std::vector<Vector3> points;
    for (const Vector3& position : positions) points.push_back(GetTransform()->TransformPoint(position));
    return points;
}

void TrailRenderer::OnLateFrame() {
    while (!marks.empty() && Time::Now() - marks.back().time > time) marks.pop_back();
    const Vector3 position = GetTransform()->Position();
    // An object that stands still drops no marks, so its trail shortens to nothing as the old ones
    // expire.
    if (emitting && (marks.empty() || glm::distance(marks.front().position, position) >= minVertexDistance)) {
        marks.push_front({position, Time::Now()});
    }
}

void TrailRenderer::OnDeactivated() {
    // Without this, a trail switched on again elsewhere could stretch back to its old place.
    RibbonRenderer::OnDeactivated();
    Clear();
}

std::vector<Vector3> TrailRenderer::WorldPoints() const {
    std::vector<Vector3> points;
    if (emitting) points.push_back(GetTransform()->Position());
    for (const Mark& mark : marks) points.push_back(mark.position);
    return points;
}

}  // namespace Engine
