/*
 * Converts, shifts, mirrors, compares and limits vectors of two and three components. Arguments
 * are taken by value and the result is returned, so nothing passed in changes. Where Add, Sub and
 * Translate mix sizes, the second vector is converted to the size of the first. The flat versions
 * of CompareTo and Clamp go through the three-component ones.
 */
#pragma once

#include "engine/engine.h"
#include "framework/extensions/numeric_extension.h"

/// Copies of a vector with some of its components changed.
namespace Modules::General::VectorExtension {

inline Vector2 ToVector2(Vector3 vec3) {
    return {vec3.x, vec3.y};
}
using Engine::ToVector3;

inline Vector3 Add(Vector3 v, Vector2 vec2) {
    return v + ToVector3(vec2);
}
// The z of `vec3` is dropped before adding: (1, 2) and (3, 4, 5) give (4, 6).
inline Vector2 Add(Vector2 v, Vector3 vec3) {
    return v + ToVector2(vec3);
}
inline Vector3 Sub(Vector3 v, Vector2 vec2) {
    return v - ToVector3(vec2);
}
inline Vector2 Sub(Vector2 v, Vector3 vec3) {
    return v - ToVector2(vec3);
}

inline Vector3 Translate(Vector3 v, float deltaX, float deltaY, float deltaZ) {
    return v + Vector3(deltaX, deltaY, deltaZ);
}
inline Vector3 Translate(Vector3 v, Vector3 offset) {
    return v + offset;
}
inline Vector3 Translate(Vector3 v, Vector2 offset) {
    return Add(v, offset);
}
inline Vector2 Translate(Vector2 v, float deltaX, float deltaY) {
    return v + Vector2(deltaX, deltaY);
}
inline Vector2 Translate(Vector2 v, Vector2 offset) {
    return v + offset;
}
// A flat vector has no z to shift, so `deltaZ` becomes the z itself: (1, 2) moved by 3, 4, 5 gives
// (4, 6, 5).
inline Vector3 Translate(Vector2 v, float deltaX, float deltaY, float deltaZ) {
    return {v.x + deltaX, v.y + deltaY, deltaZ};
}

inline Vector3 SetX(Vector3 v, float x) {
    return {x, v.y, v.z};
}
inline Vector3 SetY(Vector3 v, float y) {
    return {v.x, y, v.z};
}
inline Vector3 SetZ(Vector3 v, float z) {
    return {v.x, v.y, z};
}
inline Vector2 SetX(Vector2 v, float x) {
    return {x, v.y};
}
inline Vector2 SetY(Vector2 v, float y) {
    return {v.x, y};
}

inline Vector3 FlipX(Vector3 v) {
    return SetX(v, -v.x);
}
inline Vector3 FlipY(Vector3 v) {
    return SetY(v, -v.y);
}
inline Vector3 FlipZ(Vector3 v) {
    return SetZ(v, -v.z);
}
inline Vector2 FlipX(Vector2 v) {
    return SetX(v, -v.x);
}
inline Vector2 FlipY(Vector2 v) {
    return SetY(v, -v.y);
}

/// Whether every component differs by less than `epsilon`; by default, not at all.
inline bool CompareTo(Vector3 a, Vector3 b, float epsilon = Mathf::epsilon) {
    // The comparison is strict, so an `epsilon` of 0 makes even equal vectors differ.
    return std::abs(a.x - b.x) < epsilon && std::abs(a.y - b.y) < epsilon && std::abs(a.z - b.z) < epsilon;
}

inline bool CompareTo(Vector2 a, Vector2 b, float epsilon = Mathf::epsilon) {
    return CompareTo(ToVector3(a), ToVector3(b), epsilon);
}

// Limits each component by itself, which can turn the vector: between -1 and 1, (3, 1, 0) becomes
// (1, 1, 0).
inline Vector3 Clamp(Vector3 v, float a, float b) {
    return {NumericExtension::Clamp(v.x, a, b), NumericExtension::Clamp(v.y, a, b), NumericExtension::Clamp(v.z, a, b)};
}

inline Vector2 Clamp(Vector2 v, float a, float b) {
    // The z added for the detour is limited too, then dropped, so it cannot affect the result.
    return ToVector2(Clamp(ToVector3(v), a, b));
}

}  // namespace Modules::General::VectorExtension
