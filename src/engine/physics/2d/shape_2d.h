#pragma once

#include "engine/physics/2d/outline.h"

class b2Body;
class b2Fixture;
struct b2FixtureDef;

namespace Engine {

/// The geometry of a 2D collider, whatever its class.
struct Shape2D {
    enum class Kind { Circle, Area, Line };

    Kind kind = Kind::Area;
    /// A circle has one path, which holds its centre.
    std::vector<Loop> paths;
    float radius = 0;

    /// A circle stays a circle, grown by the larger of the two scales.
    Shape2D Transformed(const glm::mat3x2& matrix) const;
    /// Empty for a line.
    Triangulation Triangulate() const;
};

/// What a shape became on a body of the solver.
struct Fixtures2D {
    std::vector<b2Fixture*> pieces;
    /// Set when the pieces are only the rim of an area, whose inside the solver then knows nothing of.
    Outline hollow;
};

/// Attaches a shape given in the body's space. Degenerate pieces are left out, so there may be none.
Fixtures2D AttachShape(const Shape2D& shape, b2Body& body, const b2FixtureDef& settings);
/// Fits the pieces of attached fixtures to a new shape of the same pieces, which keeps their contacts. False when the
/// shape makes other pieces, or a rim: then some may be fitted and others not, and the fixtures are to be made anew.
/// The solver learns of the new bounds only when the body is next moved or placed.
bool Refit(const Shape2D& shape, const Fixtures2D& fixtures);

}  // namespace Engine
