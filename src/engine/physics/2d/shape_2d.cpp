/*
 * Cuts collider shapes into pieces for the solver, and into triangles for other callers.
 * PieceMaker does the cutting and passes each piece to a callback: AttachShape's makes a fixture
 * from it, Refit's overwrites the shape of a fixture already there. Refit relies on equal cuts
 * coming in equal order, so it matches pieces by their position in the list. The pieces are locals
 * of the maker and live only while the callback runs.
 */
#include "engine/physics/2d/shape_2d.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <functional>

#include "engine/physics/2d/solver_math_2d.h"

namespace Engine {
namespace {

// Only Triangulate uses this, as the solver gets true circles. The chords cut in by at most 1 -
// cos(pi / 32) of the radius, about 0.5%.
constexpr int circleSegments = 32;

Loop CircleLoop(Vector2 centre, float radius) {
    Loop loop;
    for (int i = 0; i < circleSegments; ++i) {
        const float angle = 2 * Mathf::pi * float(i) / circleSegments;
        loop.push_back(centre + Vector2(std::cos(angle), std::sin(angle)) * radius);
    }
    return loop;
}

std::vector<b2Vec2> ToSolverPoints(std::span<const Vector2> points) {
    std::vector<b2Vec2> converted;
    converted.reserve(points.size());
    for (const Vector2& point : points) converted.push_back(ToSolver(point));
    return converted;
}

/// The solver asserts on a convex piece that its own welding reduces to a line.
bool IsSliver(std::span<const Vector2> convex) {
    // For a triangle 1 long and h high, with h small, the area is h / 2 and the perimeter about 2,
    // so it is a sliver once h falls below about b2_linearSlop. A negative area, from corners in
    // the opposite order, counts as one too.
    float perimeter = 0;
    for (size_t i = 0; i < convex.size(); ++i) perimeter += glm::distance(convex[i], convex[(i + 1) % convex.size()]);
    return SignedArea(convex) < perimeter * b2_linearSlop / 4;
}

/// Cuts one shape into the solver's pieces and hands each to `add`.
struct PieceMaker {
    b2BodyType bodyType;
    std::function<void(const b2Shape&)> add;
    Outline hollow;

    void Make(const Shape2D& shape) {
        switch (shape.kind) {
            case Shape2D::Kind::Circle:
                AddCircle(shape.paths[0][0], shape.radius);
                break;
            case Shape2D::Kind::Area:
                AddArea(Outline(shape.paths));
                break;
            case Shape2D::Kind::Line:
                AddLine(shape.paths[0]);
                break;
        }
    }

    void AddCircle(Vector2 centre, float radius) {
        b2CircleShape circle;
        circle.m_p = ToSolver(centre);
        circle.m_radius = radius;
        // A NaN radius fails the first comparison and an infinite one fails b2IsValid, so neither
        // reaches the solver.
        if (radius >= b2_linearSlop && b2IsValid(radius) && circle.m_p.IsValid()) add(circle);
    }

    void AddLine(const Loop& path) {
        const std::vector<b2Vec2> points = ToSolverPoints(WeldPath(path, Outline::weldDistance));
        // Four welded points give three edges; a path welded down to one point gives none.
        for (size_t i = 1; i < points.size(); ++i) {
            b2EdgeShape edge;
            edge.SetTwoSided(points[i - 1], points[i]);
            add(edge);
        }
    }

    void AddConvex(std::span<const Vector2> corners) {
        if (IsSliver(corners)) return;
        b2PolygonShape polygon;
        polygon.Set(ToSolverPoints(corners).data(), int32(corners.size()));
        add(polygon);
    }

    void AddTriangles(const Triangulation& mesh) {
        const auto corner = [&](size_t i) { return mesh.vertices[size_t(mesh.triangles[i])]; };
        for (size_t i = 0; i < mesh.triangles.size(); i += 3) AddConvex(Loop{corner(i), corner(i + 1), corner(i + 2)});
    }

    /// A rim has no inner seams for things to catch on, and is far cheaper to rebuild than triangles.
    void AddRim(Outline outline) {
        for (const Loop& loop : outline.Loops()) {
            b2ChainShape chain;
            chain.CreateLoop(ToSolverPoints(loop).data(), int32(loop.size()));
            add(chain);
        }
        hollow = std::move(outline);
    }

    void AddArea(Outline outline) {
        // With b2_maxPolygonVertices at its usual 8, a convex octagon becomes one polygon on any
        // body. With nine corners it becomes a rim on a static body and triangles on others, since
        // a chain has no mass.
        if (outline.IsConvex() && outline.Loops()[0].size() <= b2_maxPolygonVertices) {
            AddConvex(outline.Loops()[0]);
        } else if (bodyType == b2_staticBody) {
            AddRim(std::move(outline));
        } else {
            AddTriangles(outline.Triangulate());
        }
    }
};

template <class Piece>
bool CopyPiece(b2Shape& into, const b2Shape& from) {
    // The casts hold only because Overwrite has compared the types.
    static_cast<Piece&>(into) = static_cast<const Piece&>(from);
    return true;
}

/// A chain owns its corners and numbers its children by them, so it is never overwritten.
bool Overwrite(b2Shape& into, const b2Shape& from) {
    if (into.GetType() != from.GetType()) return false;
    switch (from.GetType()) {
        case b2Shape::e_circle:
            return CopyPiece<b2CircleShape>(into, from);
        case b2Shape::e_edge:
            return CopyPiece<b2EdgeShape>(into, from);
        case b2Shape::e_polygon:
            return CopyPiece<b2PolygonShape>(into, from);
        default:
            return false;
    }
}

}  // namespace

Shape2D Shape2D::Transformed(const glm::mat3x2& matrix) const {
    Shape2D moved = *this;
    for (Loop& path : moved.paths) {
        for (Vector2& point : path) point = matrix * glm::vec3(point, 1);
    }
    // Scales of 2 and 3 turn a radius of 0.5 into 1.5.
    moved.radius *= std::max(glm::length(matrix[0]), glm::length(matrix[1]));
    return moved;
}

Triangulation Shape2D::Triangulate() const {
    if (kind == Kind::Line) return {};
    return Outline(kind == Kind::Circle ? std::vector<Loop>{CircleLoop(paths[0][0], radius)} : paths).Triangulate();
}

Fixtures2D AttachShape(const Shape2D& shape, b2Body& body, const b2FixtureDef& settings) {
    Fixtures2D made;
    b2FixtureDef definition = settings;
    PieceMaker maker{body.GetType(), [&](const b2Shape& piece) {
                         // CreateFixture clones the shape, so the pointer need only hold during
                         // the call.
                         definition.shape = &piece;
                         made.pieces.push_back(body.CreateFixture(&definition));
                     }};
    maker.Make(shape);
    made.hollow = std::move(maker.hollow);
    return made;
}

bool Refit(const Shape2D& shape, const Fixtures2D& fixtures) {
    if (fixtures.pieces.empty() || !fixtures.hollow.Loops().empty()) return false;
    size_t count = 0;
    bool fits = true;
    PieceMaker maker{fixtures.pieces.front()->GetBody()->GetType(), [&](const b2Shape& piece) {
                         // If three edges are attached and four come, the fourth finds count at 3
                         // and clears fits, after three were overwritten. If only two come, fits
                         // stays true and the final comparison of counts fails.
                         fits = fits && count < fixtures.pieces.size() &&
                                Overwrite(*fixtures.pieces[count]->GetShape(), piece);
                         ++count;
                     }};
    maker.Make(shape);
    return fits && count == fixtures.pieces.size();
}

}  // namespace Engine
