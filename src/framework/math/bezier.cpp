/*
 * Curves are sampled by one helper that calls a point function at evenly spaced `t`. Two kinds can
 * hand over to a simpler one: zero curviness gives the straight line, and coinciding cubic pivots
 * give the quadratic. Any other curviness is first turned into a pivot, and the curve is then
 * sampled like one whose pivot was given.
 */
#include "framework/math/bezier.h"

namespace Modules::General::Bezier {
namespace {

// A squared length: pivots closer than about 0.00001 units count as one.
constexpr float SamePivotSquaredDistance = 9.99999944e-11f;

template <class PointAt>
std::vector<Vector3> Sample(int pointsCount, PointAt pointAt) {
    if (pointsCount < 0) throw OutOfRangeError("A curve cannot have a negative number of points.");
    std::vector<Vector3> points;
    points.reserve(static_cast<size_t>(pointsCount));
    // Counting from 1 leaves `start` out: 4 points have t = 0.25, 0.5, 0.75 and 1. With 0 points
    // the loop does not run, so nothing is divided by 0.
    for (int i = 1; i <= pointsCount; ++i) {
        points.push_back(pointAt(1.0f / static_cast<float>(pointsCount) * static_cast<float>(i)));
    }
    return points;
}

}  // namespace

Vector3 GetLinearPoint(Vector3 start, Vector3 end, float t) {
    return start + (end - start) * t;
}

Vector3 GetQuadraticPoint(Vector3 start, Vector3 end, Vector3 pivot, float t) {
    const float u = 1 - t;
    return start * (u * u) + pivot * ((u + u) * t) + end * (t * t);
}

Vector3 GetCubicPoint(Vector3 start, Vector3 end, Vector3 pivot1, Vector3 pivot2, float t) {
    const float u = 1 - t;
    return start * (u * (u * u)) + pivot1 * (u * (3 * u) * t) + pivot2 * (3 * u * t * t) + end * (t * t * t);
}

std::vector<Vector3> GetLinearCurve(Vector3 start, Vector3 end, int pointsCount) {
    return Sample(pointsCount, [&](float t) { return GetLinearPoint(start, end, t); });
}

std::vector<Vector3> GetQuadraticCurve(Vector3 start, Vector3 end, Vector3 pivot, int pointsCount) {
    return Sample(pointsCount, [&](float t) { return GetQuadraticPoint(start, end, pivot, t); });
}

std::vector<Vector3> GetQuadraticCurve(Vector3 start, Vector3 end, float curviness, int pointsCount) {
    if (curviness == 0) return GetLinearCurve(start, end, pointsCount);
    const float height = glm::length(start - end) * 0.5f * curviness;
    const Vector3 middle = GetLinearPoint(start, end, 0.5f);
    const Vector2 back(middle.x - end.x, middle.y - end.y);
    const float length = glm::length(back);
    // Turns `back` by a quarter and scales it to `height`. From (0, 0) to (4, 0) with curviness 1,
    // `height` is 2 and `back` is (-2, 0), so the pivot is (2, -2); curviness -1 gives (2, 2).
    const Vector3 pivot(middle.x - back.y * height / length, middle.y + back.x * height / length, 0);
    return GetQuadraticCurve(start, end, pivot, pointsCount);
}

std::vector<Vector3> GetCubicCurve(Vector3 start, Vector3 end, Vector3 pivot1, Vector3 pivot2, int points) {
    const Vector3 apart = pivot1 - pivot2;
    if (glm::dot(apart, apart) < SamePivotSquaredDistance) return GetQuadraticCurve(start, end, pivot1, points);
    return Sample(points, [&](float t) { return GetCubicPoint(start, end, pivot1, pivot2, t); });
}

}  // namespace Modules::General::Bezier
