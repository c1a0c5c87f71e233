#pragma once

#include "engine/engine.h"

namespace Engine {

class MeshRenderer;

enum class EmissionShapeType { Box, Disc, Ring };
ENUM_NAMES(EmissionShapeType, Box, Disc, Ring);

/// Where particles are born, in their system's space. With no size it is a point.
struct EmissionShape {
    /// From the shape's centre.
    Vector3 PickPoint() const;

    EmissionShapeType type = EmissionShapeType::Box;
    Vector3 size{0};
    Vector3 offset{0};

    AUTHORED_RECORD(EmissionShape, type, size, offset);
};

/// The surfaces of some meshes, as they are posed now.
class EmissionSurface {
public:
    EmissionSurface() = default;
    explicit EmissionSurface(const std::vector<Ref<MeshRenderer>>& renderers);

    /// In the world, evenly by area. Nothing when there is no mesh, or the one drawn is gone.
    std::optional<Vector3> PickPoint() const;

private:
    struct Triangle {
        Ref<Transform> part;
        std::array<Vector3, 3> corners;
        float areaSoFar;
    };

    std::vector<Triangle> triangles;
};

}  // namespace Engine
