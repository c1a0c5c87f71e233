#pragma once

#include "engine/render/mesh.h"

namespace Drennick::Pipes {

/// The straight ribbed tube that a hose's material bends along its rope: x runs from 0 to 1 along the hose, and
/// wide and narrow bands alternate. Its radial normals point inwards, towards the axis.
class TubeMesh {
public:
    /// Of the band of triangles between one ring and the next.
    static constexpr int IndicesPerRing = 36;
    /// Vertices of a ring, the first at angle 0 (facing the camera); its sides are finer on that half.
    static constexpr int RingVertices = 7;

    /// Of a band of the silhouette.
    static constexpr int SilhouetteIndicesPerRing = 12;

    /// `precission` sections, even ones of `radius1` and odd ones of `radius2`.
    static std::shared_ptr<Mesh> CreateMesh(int precission, float radius1, float radius2);
    /// The same rings with only their rims and the point that faces the camera: the flat shadow that the material
    /// lays around the rims has the outline of the whole tube, with a third of its triangles.
    static std::shared_ptr<Mesh> CreateSilhouette(int precission, float radius1, float radius2);

    /// How many of the mesh's first indices draw all that lies within `share` of its length, with the end that closes
    /// it. The material folds what lies beyond onto the free end, where it is not seen.
    static int IndicesCovering(int precission, float share, int indicesPerRing = IndicesPerRing);
};

}  // namespace Drennick::Pipes
