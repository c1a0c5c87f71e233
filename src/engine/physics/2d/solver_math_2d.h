#pragma once

#include <box2d/b2_math.h>

#include "engine/math/geometry.h"

// For this folder's source files only: no other header may bring in the solver's.
namespace Engine {

inline b2Vec2 ToSolver(Vector2 vector) {
    return {vector.x, vector.y};
}

inline Vector2 FromSolver(b2Vec2 vector) {
    return {vector.x, vector.y};
}

/// A rotation's turn about z, in radians.
inline float PlaneAngle(Quaternion rotation) {
    const Vector3 right = rotation * Axis::right;
    return std::atan2(right.y, right.x);
}

}  // namespace Engine
