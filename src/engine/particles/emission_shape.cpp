/*
 * Picks random birth points, either inside a simple shape or on the triangles of meshes. A surface
 * copies its triangles once, in each part's own space, along with a running total of area. Each
 * pick searches those totals and then places the point by the part's transform at that moment.
 */
#include "engine/particles/emission_shape.h"

#include "engine/render/mesh_renderer.h"

namespace Engine {

Vector3 EmissionShape::PickPoint() const {
    // Returns before any draw, so a point emitter leaves the random sequence untouched.
    if (size == Vector3(0)) return size;
    if (type == EmissionShapeType::Box) {
        Vector3 point;
        for (int axis = 0; axis < 3; ++axis) point[axis] = Random::Range(-0.5f, 0.5f);
        return point * size;
    }
    const Vector2 point = Random::InsideUnitCircle();
    // Disc and ring lie in the xy plane with `size` as diameter, hence the half.
    return ToVector3(type == EmissionShapeType::Ring ? Normalized(point) : point) * size * 0.5f;
}

EmissionSurface::EmissionSurface(const std::vector<Ref<MeshRenderer>>& renderers) {
    float area = 0;
    for (const Ref<MeshRenderer>& renderer : renderers) {
        if (!renderer || !renderer->GetMesh()) continue;
        const Ref<Transform> part = renderer->GetTransform();
        const MeshData& mesh = renderer->GetMesh()->Data();
        for (const std::vector<int>& indices : mesh.subMeshes) {
            for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
                const Vector3 a = mesh.vertices.at(indices[i]);
                const Vector3 b = mesh.vertices.at(indices[i + 1]);
                const Vector3 c = mesh.vertices.at(indices[i + 2]);
                // Totals only grow, which keeps the list sorted for the search in `PickPoint`.
                // Areas 1 and 3 are stored as 1 and 4, so a draw of 2 lands on the second.
                area += glm::length(glm::cross(b - a, c - a)) / 2;
                triangles.push_back({part, {a, b, c}, area});
            }
        }
    }
}

std::optional<Vector3> EmissionSurface::PickPoint() const {
    if (triangles.empty()) return std::nullopt;
    // The draw cannot exceed the last total, so the search below finds a triangle.
    const float at = Random::Value() * triangles.back().areaSoFar;
    const Triangle& triangle = *std::ranges::lower_bound(triangles, at, {}, &Triangle::areaSoFar);
    if (!triangle.part) return std::nullopt;
    // A triangle widens from `a` towards the edge `bc`; without the root, points would crowd
    // around `a`.
    const float towardsEdge = std::sqrt(Random::Value());
    const float alongEdge = Random::Value();
    const auto& [a, b, c] = triangle.corners;
    return triangle.part->TransformPoint(Lerp(a, Lerp(b, c, alongEdge), towardsEdge));
}

}  // namespace Engine
