#pragma once

#include "engine/render/mesh.h"

namespace Drennick::Pipes {

/// The straight ribbed tube that a hose's material bends along its rope: x runs from 0 to 1 along the hose, and
/// wide and narrow bands alternate. Its radial normals point inwards, towards the axis.
class TubeMesh {
public:
    /// `precission` sections, even ones of `radius1` and odd ones of `radius2`.
    static std::shared_ptr<Mesh> CreateMesh(int precission, float radius1, float radius2);
};

}  // namespace Drennick::Pipes
