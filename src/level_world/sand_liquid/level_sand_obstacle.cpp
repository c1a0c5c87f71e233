/*
 * Turns the outline of a polygon collider into front, wall and shadow meshes when the object is
 * created. OnCreated rounds each path, extrudes its edges into wall and shadow strips, and gives
 * the rounded paths to the front object's collider, which BuildFront then triangulates. That order
 * matters, because BuildFront reads the paths back from the front collider. Offsets, angles and
 * the shadow switch come from the shared sand level data, while the corner radius and segment
 * count belong to the obstacle.
 */
#include "level_world/sand_liquid/level_sand_obstacle.h"

#include "engine/physics/2d/collider_2d.h"
#include "engine/render/mesh_renderer.h"
#include "game_services/data/data_hub.h"
#include "level_world/sand_liquid/sand_levels_data.h"

namespace Drennick {

namespace {

// Normalizing a zero vector would divide by zero, so a length up to 1e-5 gives exactly zero, which
// RoundCorner tests for.
Vector2 UnitOrZero(Vector2 v) {
    return glm::length(v) <= 1e-5f ? Vector2(0) : glm::normalize(v);
}

Vector3 Offset(int degrees, float length, float depth) {
    const float angle = float(degrees) * Mathf::degToRad;
    return {std::cos(angle) * length, std::sin(angle) * length, depth};
}

}  // namespace

void LevelSandObstacle::OnCreated() {
    const auto data = Kestro::Services::DataHub::Instance()->SandLevelsData();
    const bool hasShadow = data->EnableShadow();
    // The volume offset serves twice, as the shift in the plane and as the depth: at 90 degrees
    // and 0.5 the walls run to about (0, 0.5, 0.5).
    const Vector3 wallOffset = Offset(data->VolumeAngle(), data->VolumeOffset(), data->VolumeOffset());
    const Vector3 shadowOffset = Offset(data->ShadowAngle(), data->ShadowOffset(), 0);
    if (shadow) shadow->GetObject()->SetActive(hasShadow);

    const auto outline = GetComponent<PolygonCollider2D>();
    const auto frontCollider = front ? front->GetComponent<PolygonCollider2D>() : nullptr;
    // Without both colliders the meshes stay as they were, though the shadow object has already
    // been switched on or off.
    if (!outline || !frontCollider) return;

    std::vector<Loop> rounded;
    auto wallMesh = std::make_shared<Mesh>();
    auto shadowMesh = std::make_shared<Mesh>();
    for (const Loop& path : outline->Paths()) {
        const Loop& loop = rounded.emplace_back(RoundCorners(path));
        wallMesh->Append(*Extrude(loop, wallOffset));
        if (hasShadow) shadowMesh->Append(*Extrude(loop, shadowOffset));
    }
    // The paths are moved out here, so this has to follow the loop that extrudes them.
    frontCollider->SetPaths(std::move(rounded));
    BuildFront();

    wallMesh->RecalculateNormals();
    SetMesh(walls, std::move(wallMesh));
    if (!hasShadow) return SetMesh(shadow, std::make_shared<Mesh>());
    SetMesh(shadow, std::move(shadowMesh));
    // The shadow strips start from the same loop as the walls, so this shift makes them begin at
    // the far edge of the walls.
    shadow->SetLocalPosition(wallOffset);
}

void LevelSandObstacle::BuildFront() {
    const Triangulation shape = front->GetComponent<PolygonCollider2D>()->Triangulate();
    const Vector2 own(GetTransform()->Position());
    std::vector<Vector3> vertices;
    vertices.reserve(shape.vertices.size());
    // Subtracting the obstacle's position makes the vertices relative to it; rotation and scale
    // are not undone.
    for (const Vector2& vertex : shape.vertices) vertices.emplace_back(vertex - own, 0);
    // The triangulation runs counter-clockwise; a front face runs clockwise.
    std::vector<int> triangles = shape.triangles;
    for (std::size_t i = 0; i + 2 < triangles.size(); i += 3) std::swap(triangles[i + 1], triangles[i + 2]);
    auto mesh = std::make_shared<Mesh>();
    mesh->SetVertices(std::move(vertices));
    mesh->SetTriangles(std::move(triangles));
    mesh->RecalculateNormals();
    SetMesh(front, std::move(mesh));
}

std::shared_ptr<Mesh> LevelSandObstacle::Extrude(const Loop& path, Vector3 offset) {
    std::vector<Vector3> vertices;
    std::vector<int> triangles;
    for (std::size_t j = 0; j < path.size(); ++j) {
        const Vector3 p(path[j], 0);
        // The modulo joins the last point to the first, which closes the strip.
        const Vector3 q(path[(j + 1) % path.size()], 0);
        const int i = int(vertices.size());
        // Neighbouring edges share no vertices, so each quad keeps its own normal and the walls
        // look faceted.
        vertices.insert(vertices.end(), {p, q, p + offset, q + offset});
        triangles.insert(triangles.end(), {i, i + 3, i + 2, i + 1, i + 3, i});
    }
    auto mesh = std::make_shared<Mesh>();
    mesh->SetVertices(std::move(vertices));
    mesh->SetTriangles(std::move(triangles));
    mesh->RecalculateNormals();
    return mesh;
}

void LevelSandObstacle::SetMesh(const Ref<Transform>& holder, std::shared_ptr<Mesh> mesh) {
    if (!holder) return;
    if (const auto renderer = holder->GetComponent<MeshRenderer>()) renderer->SetMesh(std::move(mesh));
}

Loop LevelSandObstacle::RoundCorners(const Loop& path) const {
    Loop rounded;
    const std::size_t count = path.size();
    for (std::size_t i = 0; i < count; ++i) {
        // Adding count before subtracting 1 keeps the unsigned index from wrapping at i = 0. An
        // empty path skips the loop and gives an empty result.
        const std::vector<Vector2> arc = RoundCorner(path[(i + count - 1) % count], path[i], path[(i + 1) % count]);
        rounded.insert(rounded.end(), arc.begin(), arc.end());
    }
    return rounded;
}

// Fits a circle of the corner radius against both sides of the corner and samples the arc between
// the two touching points. For a = (-2, 0), b = (0, 0), c = (0, 2) and radius 0.3, the centre is
// (-0.3, 0.3), and the arc runs from (-0.3, 0) to (0, 0.3).
std::vector<Vector2> LevelSandObstacle::RoundCorner(Vector2 a, Vector2 b, Vector2 c) const {
    const float r = roundCornerRadius;
    const int n = roundCornerSegments;
    if (r <= 0 || n <= 0) return {b};
    const Vector2 u1 = UnitOrZero(b - a);
    const Vector2 u2 = UnitOrZero(b - c);
    const Vector2 bisector = UnitOrZero(u1 + u2);
    const float half = std::acos(std::clamp(glm::dot(u1, u2), -1.0f, 1.0f)) / 2;
    // A straight run, a spike or a repeated point has no corner to round: its centre would lie at infinity or at B.
    const bool isCorner = u1 != Vector2(0) && u2 != Vector2(0) && bisector != Vector2(0);
    if (!isCorner || std::sin(half) <= 1e-5f || std::tan(half) <= 1e-5f) return {b};

    const Vector2 centre = b - (r / std::sin(half)) * bisector;
    const float tangent = r / std::tan(half);
    const Vector2 start = b - u1 * tangent - centre;
    const Vector2 end = b - u2 * tangent - centre;
    const float from = std::atan2(start.y, start.x);
    const float to = std::atan2(end.y, end.x);
    const float twoPi = 2 * Mathf::pi;
    // These two lines give the signed shorter way round. From 170 to -170 degrees e is -340, and
    // -320 + 340 turns the arc by 20 degrees, not by -340.
    const float e = std::fmod(to - from, twoPi);
    const float delta = std::fmod(2 * e, twoPi) - e;

    std::vector<Vector2> points{centre + r * Vector2(std::cos(from), std::sin(from))};
    // The start point is already in the list, so n segments give n + 1 points.
    for (int k = 1; k <= n; ++k) {
        const float angle = from + float(k) * delta / float(n);
        points.push_back(centre + r * Vector2(std::cos(angle), std::sin(angle)));
    }
    return points;
}

}  // namespace Drennick
