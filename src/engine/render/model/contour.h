#pragma once

#include <span>

#include "engine/engine.h"

namespace Engine {

/// A corner of an outline or a path, as authored.
struct Corner {
    Vector3 position{};
    float radius = 0;
    float thickness = 1;  // scales a tube's radius here
};

/// A point of a line whose corners have been rounded. A sharp corner gives several, with turning tangents.
struct ContourPoint {
    Vector3 position{};
    Vector3 tangent{};
    Vector3 miter{};  // how the centre of the corner moves when both its sides move one unit towards it
    float radius = 0;
    float thickness = 1;
};

/// How many sides a circle needs to look round; always a multiple of four.
int CircleSides(float radius, float detail);

/// Replaces each corner by an arc, as wide as its radius asks and its neighbours leave room for.
std::vector<ContourPoint> RoundCorners(std::span<const Corner> corners, bool closed, float detail);

/// Twice the area that the corners enclose in x and y; positive when they run anticlockwise.
float SignedArea(std::span<const Corner> corners);

/// Cuts an anticlockwise polygon into anticlockwise triangles. Repeated points are fine.
std::vector<int> TriangulatePolygon(std::span<const Vector2> points);

}  // namespace Engine
