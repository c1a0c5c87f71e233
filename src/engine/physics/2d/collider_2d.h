#pragma once

#include "engine/physics/2d/outline.h"
#include "engine/physics/collider_base.h"
#include "engine/physics/listeners.h"

namespace Engine {

class Rigidbody2D;
struct Shape2D;

/// A shape in the x,y plane. It belongs to the nearest `Rigidbody2D` at or above its object, and is static without one.
class Collider2D : public ColliderBase {
public:
    Vector2 Offset() const { return offset; }
    void SetOffset(Vector2 value);
    Rigidbody2D* AttachedBody() const;
    /// The shape as triangles in world x and y; none for an edge. Works while inactive too.
    Triangulation Triangulate() const;
    /// In the object's space, before the offset.
    virtual Shape2D LocalShape() const = 0;
    /// Takes the local shape to world x and y.
    glm::mat3x2 ShapeToWorld() const;

private:
    template <class, class, class>
    friend class TouchDelivery;

    void OnActivated() override;
    void OnDeactivated() override;

    mutable HeardBy<IPhysicsListener2D> heardBy;

    Vector2 offset{};

    AUTHORED_FIELDS(Collider2D, ColliderBase, offset);
};

/// A disc. It grows with the larger of its x and y scales.
class CircleCollider2D : public Collider2D {
public:
    float Radius() const { return radius; }
    void SetRadius(float value);
    Shape2D LocalShape() const override;

private:
    float radius = 0.5f;

    AUTHORED_FIELDS(CircleCollider2D, Collider2D, radius);
};

/// A rectangle centred on its offset.
class BoxCollider2D : public Collider2D {
public:
    Vector2 Size() const { return size; }
    void SetSize(Vector2 value);
    Shape2D LocalShape() const override;

private:
    Vector2 size{1, 1};

    AUTHORED_FIELDS(BoxCollider2D, Collider2D, size);
};

/// An area of closed paths of any winding; a path inside another is a hole.
class PolygonCollider2D : public Collider2D {
public:
    int PathCount() const { return int(paths.size()); }
    const Loop& GetPath(int index) const;
    void SetPath(int index, Loop path);
    const std::vector<Loop>& Paths() const { return paths; }
    void SetPaths(std::vector<Loop> value);
    Shape2D LocalShape() const override;

private:
    std::vector<Loop> paths;

    AUTHORED_FIELDS(PolygonCollider2D, Collider2D, paths);
};

/// An open line, solid from both sides.
class EdgeCollider2D : public Collider2D {
public:
    const std::vector<Vector2>& Points() const { return points; }
    void SetPoints(std::vector<Vector2> value);
    Shape2D LocalShape() const override;

private:
    std::vector<Vector2> points;

    AUTHORED_FIELDS(EdgeCollider2D, Collider2D, points);
};

}  // namespace Engine
