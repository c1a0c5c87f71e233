#pragma once

#include "engine/engine.h"
#include "engine/physics/2d/outline.h"

namespace Engine {
class Mesh;
class MeshRenderer;
class PolygonCollider2D;
}  // namespace Engine

namespace Drennick {

/// A rock in the sand. Liquid cannot pass it and a finger cannot dig it; it builds its rounded face, walls and shadow
/// from the outline of its own collider.
class LevelSandObstacle : public Behaviour {
public:
    /// The arc that replaces corner `b` between its neighbours `a` and `c`; `b` alone where there is no corner to
    /// round, as on a straight line or a spike.
    std::vector<Vector2> RoundCorner(Vector2 a, Vector2 b, Vector2 c) const;
    Loop RoundCorners(const Loop& path) const;

private:
    void OnCreated() override;

    void BuildFront();
    static std::shared_ptr<Mesh> Extrude(const Loop& path, Vector3 offset);
    static void SetMesh(const Ref<Transform>& holder, std::shared_ptr<Mesh> mesh);

    Ref<Transform> front;
    Ref<Transform> walls;
    Ref<Transform> shadow;
    float roundCornerRadius = 0.3f;
    int roundCornerSegments = 4;
    bool updateMeshInEditor = false;
    float snapStep = 0.5f;

    AUTHORED_FIELDS(LevelSandObstacle, Behaviour, front, walls, shadow, roundCornerRadius, roundCornerSegments,
                    updateMeshInEditor, snapStep);
};

}  // namespace Drennick
