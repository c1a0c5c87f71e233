#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/math/mathf.h"

// Space is left-handed with y up, and cameras look along +z. Angles are degrees.
// Vectors start as zero, quaternions and matrices as the identity. Scale vectors by floats only: `v * 2.0f`.
namespace Engine {

using Vector2 = glm::vec2;
using Vector3 = glm::vec3;
using Vector4 = glm::vec4;
using Vector2Int = glm::ivec2;
using Quaternion = glm::quat;
using Matrix4 = glm::mat4;

namespace Axis {
inline constexpr Vector3 right{1, 0, 0};
inline constexpr Vector3 up{0, 1, 0};
inline constexpr Vector3 forward{0, 0, 1};
}  // namespace Axis

template <int N>
using VectorOf = glm::vec<N, float>;

inline Vector3 ToVector3(Vector2 xy, float z = 0) {
    return {xy, z};
}

template <int N>
float SqrLength(const VectorOf<N>& v) {
    return glm::dot(v, v);
}

/// Zero for a vector shorter than 1e-5.
template <int N>
VectorOf<N> Normalized(const VectorOf<N>& v) {
    const float length = glm::length(v);
    return length > 1e-5f ? v / length : VectorOf<N>(0);
}

template <int N>
VectorOf<N> LerpUnclamped(const VectorOf<N>& a, const VectorOf<N>& b, float t) {
    return a + (b - a) * t;
}

template <int N>
VectorOf<N> Lerp(const VectorOf<N>& a, const VectorOf<N>& b, float t) {
    return LerpUnclamped(a, b, Mathf::Clamp01(t));
}

template <int N>
VectorOf<N> ClampLength(const VectorOf<N>& v, float maxLength) {
    return SqrLength(v) > maxLength * maxLength ? Normalized(v) * maxLength : v;
}

template <int N>
VectorOf<N> MoveTowards(const VectorOf<N>& from, const VectorOf<N>& to, float maxDistance) {
    const float distance = glm::distance(from, to);
    return distance <= maxDistance || distance == 0 ? to : from + (to - from) / distance * maxDistance;
}

/// Nearer to each other than 1e-5; `==` on vectors is exact.
template <int N>
bool Approximately(const VectorOf<N>& a, const VectorOf<N>& b) {
    return SqrLength(a - b) < 1e-10f;
}

/// In 0..180; 0 when either is zero.
float Angle(Vector3 from, Vector3 to);
float SignedAngle(Vector3 from, Vector3 to, Vector3 axis);
/// Positive counter-clockwise.
float SignedAngle(Vector2 from, Vector2 to);

/// Turns about z, then x, then y.
Quaternion FromEuler(Vector3 degrees);
/// Each angle in 0..360.
Vector3 ToEuler(Quaternion rotation);
Quaternion AngleAxis(float degrees, Vector3 axis);
Quaternion LookRotation(Vector3 forward, Vector3 up = Axis::up);
Quaternion FromToRotation(Vector3 from, Vector3 to);
/// Turns from one vector toward the other and blends their lengths; `t` is not clamped. Opposite vectors turn in
/// the plane of the view.
Vector3 SlerpUnclamped(Vector3 from, Vector3 to, float t);
float Angle(Quaternion from, Quaternion to);

Matrix4 Trs(Vector3 position, Quaternion rotation, Vector3 scale);

inline Vector3 MultiplyPoint(const Matrix4& matrix, Vector3 point) {
    return Vector3(matrix * Vector4(point, 1));
}

inline Vector3 MultiplyVector(const Matrix4& matrix, Vector3 vector) {
    return Vector3(matrix * Vector4(vector, 0));
}

/// An upright rectangle by its bottom left corner and its size.
struct Rect {
    static Rect FromMinMax(Vector2 min, Vector2 max) { return {min.x, min.y, max.x - min.x, max.y - min.y}; }

    Vector2 Min() const { return {x, y}; }
    Vector2 Max() const { return {x + width, y + height}; }
    Vector2 Size() const { return {width, height}; }
    Vector2 Center() const { return Min() + Size() * 0.5f; }
    bool Contains(Vector2 point) const;
    bool operator==(const Rect&) const = default;

    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;
};

/// An axis-aligned box by its centre and its full size.
struct Bounds {
    static Bounds FromMinMax(Vector3 min, Vector3 max) { return {(min + max) * 0.5f, max - min}; }

    Vector3 Extents() const { return size * 0.5f; }
    Vector3 Min() const { return center - Extents(); }
    Vector3 Max() const { return center + Extents(); }
    bool Contains(Vector3 point) const;
    bool Intersects(const Bounds& other) const;
    void Encapsulate(Vector3 point);
    void Encapsulate(const Bounds& other);
    /// The box around this one as `matrix` places it.
    Bounds Transformed(const Matrix4& matrix) const;

    Vector3 center{0};
    Vector3 size{0};
};

struct Ray {
    Vector3 GetPoint(float distance) const { return origin + direction * distance; }

    Vector3 origin{0};
    Vector3 direction{0, 0, 1};  ///< Of length 1.
};

}  // namespace Engine
