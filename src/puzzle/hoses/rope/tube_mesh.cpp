#include "puzzle/hoses/rope/tube_mesh.h"

namespace Drennick::Pipes {
namespace {

constexpr int ringSides = 16;
constexpr int ringVertices = ringSides + 1;  // The last repeats the first, to close the texture's seam.
constexpr float secondRingOffset = 0.33f;    // Share of a section that the flat top of its band takes.
constexpr float axialSlope = 0.25f;

}  // namespace

std::shared_ptr<Mesh> TubeMesh::CreateMesh(int precission, float radius1, float radius2) {
    MeshData data;
    const int rings = 2 * precission + 2;
    data.vertices.reserve(rings * ringVertices);
    for (int ring = 0; ring < rings; ++ring) {
        const int section = ring / 2;
        const bool isFirstRing = ring % 2 == 0;
        const bool isEven = section % 2 == 0;
        const float radius = isEven ? radius1 : radius2;
        const float x = (section + (isFirstRing ? 0.f : secondRingOffset)) / precission;
        const float slope = (isEven == isFirstRing) ? axialSlope : -axialSlope;
        for (int k = 0; k < ringVertices; ++k) {
            const float angle = 2 * Mathf::pi * k / ringSides;
            data.vertices.emplace_back(x, radius * std::sin(angle), -radius * std::cos(angle));
            data.normals.emplace_back(slope, -std::sin(angle), std::cos(angle));
            data.uvs.emplace_back(static_cast<float>(k) / ringSides, x);
        }
    }
    std::vector<int> triangles;
    triangles.reserve(192 * precission);
    for (int ring = 0; ring < 2 * precission; ++ring) {
        for (int j = 0; j < ringSides; ++j) {
            const int a = ring * ringVertices + j;
            triangles.insert(triangles.end(),
                             {a, a + 1, a + ringVertices + 1, a, a + ringVertices + 1, a + ringVertices});
        }
    }
    data.subMeshes.push_back(std::move(triangles));
    return std::make_shared<Mesh>(std::move(data));
}

}  // namespace Drennick::Pipes
