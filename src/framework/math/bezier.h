#pragma once

#include <vector>

#include "engine/engine.h"

/// Points of Bezier curves. `t` is not clamped. A sampled curve leaves `start` out and ends on `end`.
namespace Modules::General::Bezier {

Vector3 GetLinearPoint(Vector3 start, Vector3 end, float t);
Vector3 GetQuadraticPoint(Vector3 start, Vector3 end, Vector3 pivot, float t);
Vector3 GetCubicPoint(Vector3 start, Vector3 end, Vector3 pivot1, Vector3 pivot2, float t);

std::vector<Vector3> GetLinearCurve(Vector3 start, Vector3 end, int pointsCount);
std::vector<Vector3> GetQuadraticCurve(Vector3 start, Vector3 end, Vector3 pivot, int pointsCount);

/// Bends sideways in the x-y plane, by `curviness` times half the distance. The ends must differ in x or y.
std::vector<Vector3> GetQuadraticCurve(Vector3 start, Vector3 end, float curviness, int pointsCount);

/// Pivots that coincide give the quadratic curve.
std::vector<Vector3> GetCubicCurve(Vector3 start, Vector3 end, Vector3 pivot1, Vector3 pivot2, int points);

}  // namespace Modules::General::Bezier
