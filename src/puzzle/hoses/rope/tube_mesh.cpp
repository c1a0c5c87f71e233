#include "puzzle/hoses/rope/tube_mesh.h"

namespace Drennick::Pipes {
namespace {

// The camera looks at the half of a ring around angle 0 and sees the rest only as the ink line behind the rim, so the
// far half takes fewer sides. Both halves meet at the rim, at a quarter and three quarters of a turn.
constexpr int nearSides = 4;
constexpr int farSides = 2;
constexpr int ringSides = nearSides + farSides;
constexpr int ringVertices = TubeMesh::RingVertices;  // The last repeats the first, to close the texture's seam.
static_assert(ringVertices == ringSides + 1 && TubeMesh::IndicesPerRing == 6 * ringSides);
constexpr float secondRingOffset = 0.33f;  // Share of a section that the flat top of its band takes.
constexpr float axialSlope = 0.25f;

/// Of a full turn, at vertex `k` of a ring.
float TurnAt(int k) {
    constexpr int quarter = nearSides / 2;
    if (k <= quarter) return 0.25f * k / quarter;
    if (k <= quarter + farSides) return 0.25f + 0.5f * (k - quarter) / farSides;
    return 0.75f + 0.25f * (k - quarter - farSides) / quarter;
}

/// Where ring `ring` lies along the tube.
float RingX(int ring, int precission) {
    return (ring / 2 + (ring % 2 == 0 ? 0.f : secondRingOffset)) / precission;
}

/// Rings of vertices at `turns`, joined side by side.
std::shared_ptr<Mesh> CreateTube(int precission, float radius1, float radius2, const std::vector<float>& turns) {
    MeshData data;
    const int rings = 2 * precission + 2;
    const int size = static_cast<int>(turns.size());
    data.vertices.reserve(rings * size);
    for (int ring = 0; ring < rings; ++ring) {
        const int section = ring / 2;
        const bool isFirstRing = ring % 2 == 0;
        const bool isEven = section % 2 == 0;
        const float radius = isEven ? radius1 : radius2;
        const float x = RingX(ring, precission);
        const float slope = (isEven == isFirstRing) ? axialSlope : -axialSlope;
        for (const float turn : turns) {
            const float angle = 2 * Mathf::pi * turn;
            data.vertices.emplace_back(x, radius * std::sin(angle), -radius * std::cos(angle));
            data.normals.emplace_back(slope, -std::sin(angle), std::cos(angle));
            data.uvs.emplace_back(turn, x);
        }
    }
    std::vector<int> triangles;
    triangles.reserve(2 * precission * 6 * (size - 1));
    for (int ring = 0; ring < 2 * precission; ++ring) {
        for (int j = 0; j + 1 < size; ++j) {
            const int a = ring * size + j;
            triangles.insert(triangles.end(), {a, a + 1, a + size + 1, a, a + size + 1, a + size});
        }
    }
    data.subMeshes.push_back(std::move(triangles));
    return std::make_shared<Mesh>(std::move(data));
}

}  // namespace

std::shared_ptr<Mesh> TubeMesh::CreateMesh(int precission, float radius1, float radius2) {
    std::vector<float> turns;
    for (int k = 0; k < ringVertices; ++k) turns.push_back(TurnAt(k));
    return CreateTube(precission, radius1, radius2, turns);
}

std::shared_ptr<Mesh> TubeMesh::CreateSilhouette(int precission, float radius1, float radius2) {
    static_assert(SilhouetteIndicesPerRing == 12);
    return CreateTube(precission, radius1, radius2, {-0.25f, 0, 0.25f});
}

int TubeMesh::IndicesCovering(int precission, float share, int indicesPerRing) {
    int ring = 0;
    while (ring < 2 * precission && RingX(ring, precission) < share) ++ring;
    // One band more: the one that closes the tube at its end, and a spare against rounding on the graphics side.
    return std::min(ring + 1, 2 * precission) * indicesPerRing;
}

}  // namespace Drennick::Pipes
