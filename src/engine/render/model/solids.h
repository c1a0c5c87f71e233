#pragma once

#include "engine/render/model/contour.h"

namespace Engine {

/// The skin of one solid. Normals never jump, even at a sharp edge, which keeps the ink line around it unbroken.
struct Surface {
    struct Vertex {
        Vector3 position{};
        Vector3 normal{};
        Vector3 grain{};  // the direction in which the highlight is drawn out to a stripe; zero for a spot
        Vector2 uv{};
    };

    void Transform(const Matrix4& matrix);

    /// Spreads the texture once over the solid as seen from the front.
    void MapFromFront();

    std::vector<Vertex> vertices;
    std::vector<int> triangles;
};

enum class TubeCaps { Round, Flat, None };

/// The solids that models are made of. A greater `detail` gives more sides.
namespace Solids {

Surface Ellipsoid(Vector3 radii, float detail);

/// Turns a profile of (radius, height) corners around the y axis, closing it at the axis unless it is a `ring`.
Surface Lathe(std::vector<Corner> profile, bool ring, int sides, float detail);

/// An outline in x and y given a depth, centred on z = 0, its rims rounded by `bevel`.
Surface Extrusion(std::vector<Corner> outline, float depth, float bevel, float detail);

/// The texture's u runs from 0 to 1 along the path, and v around it.
Surface Tube(std::span<const Corner> path, float radius, bool closed, TubeCaps caps, float detail);

/// One face that looks at the camera.
Surface Quad(Vector2 size);

}  // namespace Solids
}  // namespace Engine
