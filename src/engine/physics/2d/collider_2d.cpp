/*
 * Keeps active colliders listed in the `World2D` and builds their shapes from the authored fields.
 * A setter stores its value and then calls `MarkReshaped`. `LocalShape` leaves the offset out,
 * `ShapeToWorld` adds it as the translation, and `Triangulate` joins the two.
 */
#include "engine/physics/2d/collider_2d.h"

#include "engine/physics/2d/rigidbody_2d.h"
#include "engine/physics/2d/world_2d.h"

namespace Engine {
namespace {

// Tests the sign before the cast, so that -1 throws instead of turning into a huge index.
size_t CheckedPathIndex(int index, int count) {
    if (index < 0 || index >= count) throw OutOfRangeError(fmt::format("There is no path {} among {}", index, count));
    return size_t(index);
}

}  // namespace

void Collider2D::SetOffset(Vector2 value) {
    offset = value;
    MarkReshaped();
}

Rigidbody2D* Collider2D::AttachedBody() const {
    return FindBody<Rigidbody2D>();
}

Triangulation Collider2D::Triangulate() const {
    return LocalShape().Transformed(ShapeToWorld()).Triangulate();
}

// The columns are the object's x and y axes without their z, then the offset taken through the
// whole matrix. At (5, 0), with a scale of 2, no rotation and an offset of (1, 0), the shape's
// origin lands at (7, 0).
glm::mat3x2 Collider2D::ShapeToWorld() const {
    const Matrix4 world = GetTransform()->LocalToWorld();
    return {Vector2(world[0]), Vector2(world[1]), Vector2(MultiplyPoint(world, ToVector3(offset)))};
}

void Collider2D::OnActivated() {
    Slot<World2D>().Add(*this);
}

void Collider2D::OnDeactivated() {
    Slot<World2D>().Remove(*this);
}

void CircleCollider2D::SetRadius(float value) {
    radius = value;
    MarkReshaped();
}

Shape2D CircleCollider2D::LocalShape() const {
    return {Shape2D::Kind::Circle, {Loop(1, Vector2(0))}, radius};
}

void BoxCollider2D::SetSize(Vector2 value) {
    size = value;
    MarkReshaped();
}

Shape2D BoxCollider2D::LocalShape() const {
    const Vector2 half = size * 0.5f;
    // A size of (2, 1) gives (-1, -0.5), (1, -0.5), (1, 0.5), (-1, 0.5).
    return {Shape2D::Kind::Area, {Loop{-half, {half.x, -half.y}, half, {-half.x, half.y}}}};
}

const Loop& PolygonCollider2D::GetPath(int index) const {
    return paths[CheckedPathIndex(index, PathCount())];
}

void PolygonCollider2D::SetPath(int index, Loop path) {
    paths[CheckedPathIndex(index, PathCount())] = std::move(path);
    MarkReshaped();
}

void PolygonCollider2D::SetPaths(std::vector<Loop> value) {
    paths = std::move(value);
    MarkReshaped();
}

Shape2D PolygonCollider2D::LocalShape() const {
    return {Shape2D::Kind::Area, paths};
}

void EdgeCollider2D::SetPoints(std::vector<Vector2> value) {
    // A line rewritten at every frame mostly stays as it was, and should let what lies on it sleep.
    if (value == points) return;
    points = std::move(value);
    MarkReshaped();
}

Shape2D EdgeCollider2D::LocalShape() const {
    return {Shape2D::Kind::Line, {points}};
}

}  // namespace Engine
