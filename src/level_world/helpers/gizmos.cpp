/*
 * Draws debug shapes as thin flat bands. The ring and the box outline are built from DrawLine,
 * which makes a new four-vertex mesh for each line, so one ring costs 24 meshes.
 */
#include "level_world/helpers/gizmos.h"

#include "engine/render/drawing.h"
#include "engine/render/mesh_renderer.h"

namespace Utils {

void Gizmos::DrawLine(Vector3 from, Vector3 to, Color color) {
    constexpr float halfWidth = 0.03f;
    // Lies across the line within x and y: a line along x gets 0.03 on either side in y. A line
    // with no length in x and y gives a zero cross product.
    const Vector3 side = Normalized(glm::cross(to - from, Axis::forward)) * halfWidth;
    MeshData band;
    band.vertices = {from - side, from + side, to + side, to - side};
    band.colors.assign(4, color);
    band.subMeshes = {{0, 1, 2, 0, 2, 3}};
    Slot<Drawing>().Immediate().DrawMesh(std::make_shared<Mesh>(std::move(band)), Matrix4(1),
                                         Material::Require("Materials/Overlay"));
}

void Gizmos::DrawWireSphere(Vector3 centre, float radius, Color color) {
    constexpr int sides = 24;
    const auto corner = [&](int i) {
        return centre + AngleAxis(360.0f * i / sides, Axis::forward) * Axis::up * radius;
    };
    // Corner 24 is at 360 degrees, back on corner 0, which closes the ring.
    for (int i = 0; i < sides; ++i) DrawLine(corner(i), corner(i + 1), color);
}

void Gizmos::DrawWireBox(const Bounds& box, Color color) {
    const Vector3 min = box.Min();
    const Vector3 max = box.Max();
    // Only the face at `min.z` is drawn.
    const std::array<Vector3, 4> corners{min, {max.x, min.y, min.z}, {max.x, max.y, min.z}, {min.x, max.y, min.z}};
    for (int i = 0; i < 4; ++i) DrawLine(corners[i], corners[(i + 1) % 4], color);
}

void Draw_CubeGizmo::DrawGizmos() const {
    Gizmos::DrawWireBox(GetComponent<MeshRenderer>()->GetBounds(), GizmosColors::Yellow);
}

}  // namespace Utils
