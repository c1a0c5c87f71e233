/*
 * Builds the cylinder as one mesh with a single submesh, laying down vertices in a fixed order and
 * then joining them by index. The order is bottom centre, bottom rim, top centre, top rim, then
 * top and bottom pairs for the sides, and the triangle code relies on it. The caps and sides keep
 * separate rim vertices because their normals differ.
 */
#include "level_world/helpers/procedural_cylinder.h"

namespace Kestro::HelperClasses::ProceduralCylinder {

namespace {

constexpr float fullTurn = 6.2831855f;

struct Ring {
    int sides;
    float radius;

    float Angle(int k) const { return static_cast<float>(k) / static_cast<float>(sides) * fullTurn; }
    Vector3 At(int k, float y) const { return {std::cos(Angle(k)) * radius, y, std::sin(Angle(k)) * radius}; }
    Vector3 Normal(int k) const { return {std::cos(Angle(k)), 0, std::sin(Angle(k))}; }
    Vector2 CapUv(int k) const { return {std::cos(Angle(k)) * 0.5f + 0.5f, std::sin(Angle(k)) * 0.5f + 0.5f}; }
};

}  // namespace

std::shared_ptr<Mesh> Create(float height, float radius, int nbSides) {
    const int n = nbSides;
    const Ring ring{n, radius};
    MeshData data;
    const auto add = [&](Vector3 vertex, Vector3 normal, Vector2 uv) {
        data.vertices.push_back(vertex);
        data.normals.push_back(normal);
        data.uvs.push_back(uv);
    };

    // The caps' rims take the angle of their vertex's own index, as their texture coordinates do.
    add({0, 0, 0}, -Axis::up, {0.5f, 0.5f});
    for (int k = 1; k <= n; ++k) add(ring.At(k, 0), -Axis::up, ring.CapUv(k));
    add({0, height, 0}, Axis::up, {0.5f, 0.5f});
    for (int j = n + 2; j <= 2 * n + 1; ++j) add(ring.At(j - n - 1, height), Axis::up, ring.CapUv(j));
    for (int m = 0; m <= n; ++m) {
        // The last pair repeats the first, so that the sides' texture closes at u = 1.
        const int k = m == n ? 0 : m;
        const float u = static_cast<float>(m) / static_cast<float>(n);
        add(ring.At(k, height), ring.Normal(k), {u, 1});
        add(ring.At(k, 0), ring.Normal(k), {u, 0});
    }

    std::vector<int>& triangles = data.subMeshes.emplace_back();
    const auto triangle = [&](int a, int b, int c) { triangles.insert(triangles.end(), {a, b, c}); };
    for (int k = 1; k < n; ++k) triangle(0, k, k + 1);
    // Index n + 1 is the top centre, so the last bottom triangle has to wrap to 1 by hand.
    triangle(0, n, 1);
    // The corners run the opposite way round from the bottom cap's, because this cap faces up.
    for (int j = n + 2; j < 2 * n + 1; ++j) triangle(j + 1, j, n + 1);
    triangle(n + 2, 2 * n + 1, n + 1);
    // Index of the top vertex of side pair m; its bottom partner comes right after. With n = 4 the
    // pairs start at 10, and top(4) = 18 is the repeated pair at the seam.
    const auto top = [&](int m) { return 2 * n + 2 + 2 * m; };
    for (int m = 0; m < n; ++m) {
        triangle(top(m + 1), top(m) + 1, top(m));
        triangle(top(m + 1), top(m + 1) + 1, top(m) + 1);
    }

    auto mesh = std::make_shared<Mesh>(std::move(data));
    mesh->RecalculateBounds();
    return mesh;
}

}  // namespace Kestro::HelperClasses::ProceduralCylinder
