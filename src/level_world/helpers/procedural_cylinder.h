#pragma once

#include "engine/render/mesh.h"

namespace Kestro::HelperClasses::ProceduralCylinder {

/// A closed cylinder standing on the origin along y, with `nbSides` faces round it and its own seam.
std::shared_ptr<Mesh> Create(float height, float radius, int nbSides);

}  // namespace Kestro::HelperClasses::ProceduralCylinder
