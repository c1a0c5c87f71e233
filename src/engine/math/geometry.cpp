/*
 * Implements angles, rotations and box tests on top of glm. Euler angles are in degrees and turn
 * about z first, then x, then y, and ToEuler reads them back in the range of a full turn.
 * Degenerate input, such as zero vectors or parallel directions, is caught before it can cause a
 * division by zero or an undefined axis.
 */
#include "engine/math/geometry.h"

namespace Engine {
namespace {

float ToFullTurn(float radians) {
    const float degrees = radians * Mathf::radToDeg;
    // An angle of -90 reads as 270.
    if (degrees < -1e-4f) return degrees + 360;
    return std::max(degrees, 0.0f) + 0.0f;  // Rounding noise below zero must not read as 360, nor as -0.
}

Vector3 AnyPerpendicular(Vector3 v) {
    // Crossing v with a nearly parallel axis would give a tiny, imprecise vector, so a v close to
    // the z axis is crossed with up instead.
    return Normalized(glm::cross(std::abs(v.z) < 0.9f ? Axis::forward : Axis::up, v));
}

}  // namespace

float Angle(Vector3 from, Vector3 to) {
    const float lengths = std::sqrt(SqrLength(from) * SqrLength(to));
    if (lengths < 1e-15f) return 0;
    // Rounding can push the cosine just past 1, where acos returns NaN.
    return std::acos(Mathf::Clamp(glm::dot(from, to) / lengths, -1, 1)) * Mathf::radToDeg;
}

float SignedAngle(Vector3 from, Vector3 to, Vector3 axis) {
    // The cross product points along the axis for a counterclockwise turn seen from its tip, so x
    // to y about z gives +90.
    return Angle(from, to) * Mathf::Sign(glm::dot(axis, glm::cross(from, to)));
}

float SignedAngle(Vector2 from, Vector2 to) {
    return SignedAngle(ToVector3(from), ToVector3(to), Axis::forward);
}

Quaternion FromEuler(Vector3 degrees) {
    const Vector3 radians = degrees * Mathf::degToRad;
    return glm::angleAxis(radians.y, Axis::up) * glm::angleAxis(radians.x, Axis::right) *
           glm::angleAxis(radians.z, Axis::forward);
}

Vector3 ToEuler(Quaternion rotation) {
    const glm::mat3 m = glm::mat3_cast(glm::normalize(rotation));
    // In the order used by FromEuler, this element of the matrix is -sin(x), whatever y and z are.
    const float sinX = -m[2][1];
    if (std::abs(sinX) > 0.999999f) {  // Looking straight up or down: y and z turn about the same axis.
        return {sinX > 0 ? 90 : 270, ToFullTurn(std::atan2(-m[0][2], m[0][0])), 0};
    }
    return {ToFullTurn(std::asin(sinX)), ToFullTurn(std::atan2(m[2][0], m[2][2])),
            ToFullTurn(std::atan2(m[0][1], m[1][1]))};
}

Quaternion AngleAxis(float degrees, Vector3 axis) {
    const Vector3 unit = Normalized(axis);
    return unit == Vector3(0) ? Quaternion() : glm::angleAxis(degrees * Mathf::degToRad, unit);
}

Quaternion LookRotation(Vector3 forward, Vector3 up) {
    const Vector3 z = Normalized(forward);
    if (z == Vector3(0)) return {};
    const Vector3 x = Normalized(glm::cross(up, z));
    // With `up` parallel to `forward` there is no sideways axis, so the shortest turn is used and
    // the roll is left to it.
    if (x == Vector3(0)) return FromToRotation(Axis::forward, z);
    return glm::quat_cast(glm::mat3(x, glm::cross(z, x), z));
}

Quaternion FromToRotation(Vector3 from, Vector3 to) {
    const Vector3 axis = Normalized(glm::cross(Normalized(from), Normalized(to)));
    // Without a cross product the directions are equal or opposite. The angle is then 0, where the
    // axis does not matter, or 180, where any perpendicular will do.
    return AngleAxis(Angle(from, to), axis == Vector3(0) ? AnyPerpendicular(Normalized(from)) : axis);
}

// Turns the direction along the arc and blends the length separately: halfway from (1, 0, 0) to
// (0, 3, 0) lies at 45 degrees with length 2.
Vector3 SlerpUnclamped(Vector3 from, Vector3 to, float t) {
    const float fromLength = glm::length(from);
    const float toLength = glm::length(to);
    if (fromLength < 1e-6f || toLength < 1e-6f) return LerpUnclamped(from, to, t);
    const float length = Mathf::LerpUnclamped(fromLength, toLength, t);
    const Vector3 a = from / fromLength;
    const Vector3 b = to / toLength;
    const float cosine = Mathf::Clamp(glm::dot(a, b), -1, 1);
    // The part of b at right angles to a; it vanishes when they point the same or opposite ways.
    Vector3 across = b - a * cosine;
    if (SqrLength(across) < 1e-12f) {
        if (cosine > 0) return a * length;
        across = glm::cross(a, std::abs(a.z) < 0.9f ? Axis::forward : Axis::right);
    }
    const float angle = std::acos(cosine) * t;
    return (a * std::cos(angle) + Normalized(across) * std::sin(angle)) * length;
}

float Angle(Quaternion from, Quaternion to) {
    // The dot product is the cosine of half the angle. Its sign is dropped because q and -q are
    // the same rotation.
    return 2 * std::acos(std::min(std::abs(glm::dot(from, to)), 1.0f)) * Mathf::radToDeg;
}

Matrix4 Trs(Vector3 position, Quaternion rotation, Vector3 scale) {
    const glm::mat3 axes = glm::mat3_cast(rotation);
    return {Vector4(axes[0] * scale.x, 0), Vector4(axes[1] * scale.y, 0), Vector4(axes[2] * scale.z, 0),
            Vector4(position, 1)};
}

bool Rect::Contains(Vector2 point) const {
    // The far edges are excluded, so a point on the border of two adjoining rectangles belongs to
    // one of them.
    return point.x >= x && point.x < x + width && point.y >= y && point.y < y + height;
}

bool Bounds::Contains(Vector3 point) const {
    // A point counts as a box of size 0, and touching is enough, so points on any face are inside.
    return Intersects({point, Vector3(0)});
}

bool Bounds::Intersects(const Bounds& other) const {
    return glm::all(glm::lessThanEqual(Min(), other.Max())) && glm::all(glm::lessThanEqual(other.Min(), Max()));
}

void Bounds::Encapsulate(Vector3 point) {
    *this = FromMinMax(glm::min(Min(), point), glm::max(Max(), point));
}

void Bounds::Encapsulate(const Bounds& other) {
    *this = FromMinMax(glm::min(Min(), other.Min()), glm::max(Max(), other.Max()));
}

Bounds Bounds::Transformed(const Matrix4& matrix) const {
    Vector3 turnedSize(0);
    // Absolute values add up each axis's reach, giving a box that encloses the turned one: size
    // (4, 2, 0) turned by 90 degrees about z becomes (2, 4, 0).
    for (int axis = 0; axis < 3; ++axis) turnedSize += glm::abs(Vector3(matrix[axis])) * size[axis];
    return {MultiplyPoint(matrix, center), turnedSize};
}

}  // namespace Engine
