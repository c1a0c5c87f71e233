#pragma once

#include "engine/render/mesh.h"

/// The volume that a closed mesh encloses, by summing the signed tetrahedra of its triangles with the origin.
/// It shares its buffers between calls, so it is for the main thread only.
namespace Kestro::HelperClasses::MeshVolume {

/// Positive whichever way the triangles wind; all sub-meshes count. `scale` multiplies the result.
float Calculate(const Mesh& mesh, float scale);
/// Signed: positive when the triangles wind outwards. `triangles` holds index triples.
float Calculate(const std::vector<Vector3>& vertices, const std::vector<int>& triangles, float scale);
float SignedVolumeOfTriangle(Vector3 p1, Vector3 p2, Vector3 p3);

}  // namespace Kestro::HelperClasses::MeshVolume
