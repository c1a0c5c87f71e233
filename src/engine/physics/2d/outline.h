#pragma once

#include <span>
#include <vector>

#include "engine/math/geometry.h"

namespace Engine {

/// A closed path: its last point joins its first.
using Loop = std::vector<Vector2>;

/// Triangles in the plane, three indices each, counter-clockwise with x to the right and y up.
struct Triangulation {
    std::vector<Vector2> vertices;
    std::vector<int> triangles;
};

/// Above zero for a counter-clockwise loop.
float SignedArea(std::span<const Vector2> loop);

/// Drops the points that are not finite or lie within `distance` of the one kept before.
std::vector<Vector2> WeldPath(std::span<const Vector2> path, float distance);

/// A filled area with holes. Paths may come in any order and winding: one inside another is a hole in it.
class Outline {
public:
    /// Twice the solver's slop: it refuses shorter edges.
    static constexpr float weldDistance = 0.01f;

    Outline() = default;
    /// Welds the paths, and drops repeated points, spikes and paths that enclose nothing.
    explicit Outline(std::span<const Loop> paths);

    /// The filled side is on the left: borders run counter-clockwise, holes clockwise.
    const std::vector<Loop>& Loops() const { return loops; }
    bool IsConvex() const;
    bool Contains(Vector2 point) const;
    /// The nearest point on any loop; `point` itself when there are none.
    Vector2 ClosestPoint(Vector2 point) const;
    Triangulation Triangulate() const;

private:
    struct Edge {
        Vector2 from;
        Vector2 to;
    };

    void Orient();
    void SortIntoBands();
    std::size_t BandAt(float y) const;

    std::vector<Loop> loops;
    /// For each hole the index of the border around it; -1 for a border.
    std::vector<int> borderOf;
    /// Every edge, in each band of equal height that its ends span, so that `Contains` looks only at the edges at a
    /// point's height: a dug field has hundreds, and each of its grains asks every step.
    std::vector<std::vector<Edge>> bands;
    float bottom = 0;
    float top = 0;
};

}  // namespace Engine
