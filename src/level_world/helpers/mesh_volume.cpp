/*
 * Sums a mesh's signed volume sub-mesh by sub-mesh, copying vertices and indices into two lasting
 * buffers so that repeated calls can reuse their memory.
 */
#include "level_world/helpers/mesh_volume.h"

namespace Kestro::HelperClasses::MeshVolume {

namespace {

struct Buffers {
    Buffers() {
        VerticesBuffer.reserve(2000);
        TrianglesBuffer.reserve(2000);
    }

    std::vector<Vector3> VerticesBuffer;
    std::vector<int> TrianglesBuffer;
};

}  // namespace

float Calculate(const Mesh& mesh, float scale) {
    Buffers& buffers = Slot<Buffers>();
    buffers.VerticesBuffer.assign(mesh.Vertices().begin(), mesh.Vertices().end());
    float volume = 0;
    for (int subMesh = 0; subMesh < mesh.SubMeshCount(); ++subMesh) {
        const std::vector<int>& triangles = mesh.Triangles(subMesh);
        buffers.TrianglesBuffer.assign(triangles.begin(), triangles.end());
        volume += Calculate(buffers.VerticesBuffer, buffers.TrianglesBuffer, scale);
    }
    // The sign is dropped only here, since a sub-mesh alone may be an open surface: parts of 5 and
    // -2 make 3, not 7.
    return std::abs(volume);
}

float Calculate(const std::vector<Vector3>& vertices, const std::vector<int>& triangles, float scale) {
    float volume = 0;
    // Seven indices give two triangles, and an empty list gives 0; a bound of `size() - 2` would
    // wrap around there.
    for (std::size_t i = 0; i + 2 < triangles.size(); i += 3) {
        const auto at = [&](std::size_t k) { return vertices.at(static_cast<std::size_t>(triangles[i + k])); };
        volume += SignedVolumeOfTriangle(at(0), at(1), at(2)) * scale;
    }
    return volume;
}

float SignedVolumeOfTriangle(Vector3 p1, Vector3 p2, Vector3 p3) {
    // The corners (1,0,0), (0,1,0) and (0,0,1) give 1/6, and swapping two of them gives -1/6.
    return glm::dot(p1, glm::cross(p2, p3)) / 6.0f;
}

}  // namespace Kestro::HelperClasses::MeshVolume
