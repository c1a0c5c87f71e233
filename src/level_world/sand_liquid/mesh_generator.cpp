/*
 * Builds the sand surface from a grid of densities. Each grid square is classified by which of its
 * corners are sand and cut into triangles, whose vertices are grid nodes and edge crossings that
 * neighbouring squares share through the nodes table. As triangles are added, each vertex also
 * collects those it belongs to, and the outlines are then found as edges that lie in one triangle
 * only. The outlines give the side walls and the collider loops, so triangulation has to be
 * finished before CreateWallsAndPaths runs.
 */
#include "level_world/sand_liquid/mesh_generator.h"

#include "engine/physics/2d/collider_2d.h"
#include "engine/render/mesh_renderer.h"

namespace Drennick {

namespace {

enum Which { Control, Above, Right };

/// Where the value crosses the iso level between a node and its neighbour, as a share of the way.
float Crossing(float surface, float neighbour) {
    if (neighbour == surface) return 0;
    // From 1.0 to a neighbour of 0.4 the share is (0.7 - 1.0) / (0.4 - 1.0) = 0.5, halfway along
    // the edge. Equal values were caught above because they would divide by zero.
    return Mathf::Clamp01((MeshGenerator::isoLevel - surface) / (neighbour - surface));
}

}  // namespace

MeshGenerator::MeshGenerator(Ref<MeshRenderer> frontMesh, Ref<MeshRenderer> sideMesh, Ref<PolygonCollider2D> collider,
                             float volume)
    : front(std::move(frontMesh)), walls(std::move(sideMesh)), wallCollider(std::move(collider)), volumeOffset(volume) {
    if (wallCollider) wallCollider->SetPhysicsMaterial({.friction = 0, .bounciness = 0});
}

void MeshGenerator::GenerateMesh(const DensityMap& map, float squareSize) {
    // The lists of the dictionary keep their room from one generation to the next.
    for (std::vector<Triangle>& list : triangleDictionary) list.clear();
    outlines.clear();
    checkedVertices.clear();
    uvs.clear();
    // This also resets the node indices to -1; old ones would point into the vertex list that is
    // emptied next.
    BuildGrid(map, squareSize);
    vertices.clear();
    triangles.clear();

    for (int x = 0; x < columns - 1; ++x) {
        for (int y = 0; y < rows - 1; ++y) TriangulateSquare(x, y);
    }

    const Vector2 bottomLeft = origin;
    const Vector2 topRight = origin + Vector2(columns - 1, rows - 1) * spacing;
    const Vector2 extent = topRight - bottomLeft;
    uvs.reserve(vertices.size());
    // Texture coordinates run from 0 at the first node to 1 at the last on both axes. A grid one
    // node wide would make the extent 0.
    for (const Vector3& vertex : vertices) uvs.push_back((Vector2(vertex) - bottomLeft) / extent);

    auto mesh = std::make_shared<Mesh>();
    mesh->SetVertices(vertices);
    mesh->SetUvs(uvs);
    mesh->SetTriangles(triangles);
    mesh->RecalculateNormals();
    if (front) front->SetMesh(std::move(mesh));

    CreateWallsAndPaths();
}

void MeshGenerator::BuildGrid(const DensityMap& map, float squareSize) {
    // Only the address is kept, and it is read while squares are triangulated, so the map has to
    // live until GenerateMesh returns.
    grid = &map;
    columns = map.Columns();
    rows = map.Rows();
    spacing = squareSize;
    // Centres the nodes on zero: 4 columns at spacing 1 put them at -1.5, -0.5, 0.5 and 1.5.
    origin = Vector2(-columns * spacing / 2 + spacing / 2, -rows * spacing / 2 + spacing / 2);
    nodes.assign(std::size_t(columns * rows), {});
}

// Returns the index of a node's own vertex or of one of its crossings, making the vertex on the
// first request. Neighbouring squares must get the same index, or IsOutlineEdge would not see that
// they share an edge and would draw outlines through the inside of the sand.
int MeshGenerator::Vertex(int x, int y, int which) {
    NodeIndices& node = nodes[std::size_t(x * rows + y)];
    int& index = which == Control ? node.control : which == Above ? node.above : node.right;
    if (index >= 0) return index;

    const float surface = grid->At(x, y);
    Vector2 position = origin + Vector2(x, y) * spacing;
    if (which == Above) position.y += spacing * Crossing(surface, y + 1 < rows ? grid->At(x, y + 1) : 0);
    if (which == Right) position.x += spacing * Crossing(surface, x + 1 < columns ? grid->At(x + 1, y) : 0);
    index = int(vertices.size());
    vertices.emplace_back(position, 0);
    // The dictionary never shrinks, so after a larger generation it already holds an empty list
    // for this index.
    if (triangleDictionary.size() < vertices.size()) triangleDictionary.emplace_back();
    checkedVertices.push_back(false);
    return index;
}

void MeshGenerator::TriangulateSquare(int x, int y) {
    const auto active = [&](int nx, int ny) { return grid->At(nx, ny) >= isoLevel; };
    // Top left counts 8, top right 4, bottom right 2 and bottom left 1; sand in both bottom
    // corners gives 3.
    const int configuration = (active(x, y + 1) ? 8 : 0) + (active(x + 1, y + 1) ? 4 : 0) + (active(x + 1, y) ? 2 : 0) +
                              (active(x, y) ? 1 : 0);
    if (configuration == 0) return;

    // Corners and the crossings on the square's edges; the neighbouring squares share them.
    const auto tL = [&] { return Vertex(x, y + 1, Control); };
    const auto tR = [&] { return Vertex(x + 1, y + 1, Control); };
    const auto bR = [&] { return Vertex(x + 1, y, Control); };
    const auto bL = [&] { return Vertex(x, y, Control); };
    const auto cT = [&] { return Vertex(x, y + 1, Right); };
    const auto cR = [&] { return Vertex(x + 1, y, Above); };
    const auto cB = [&] { return Vertex(x, y, Right); };
    const auto cL = [&] { return Vertex(x, y, Above); };

    // The points are taken in the order they are listed, since that decides the vertices' order.
    switch (configuration) {
        // The cases list their points clockwise, so the front triangles all face the same way.
        case 1: {
            int a = cB(), b = bL(), c = cL();
            MeshFromPoints({a, b, c});
            break;
        }
        case 2: {
            int a = cR(), b = bR(), c = cB();
            MeshFromPoints({a, b, c});
            break;
        }
        case 3: {
            int a = cR(), b = bR(), c = bL(), d = cL();
            MeshFromPoints({a, b, c, d});
            break;
        }
        case 4: {
            int a = cT(), b = tR(), c = cR();
            MeshFromPoints({a, b, c});
            break;
        }
        case 5: {
            // Two opposite corners are joined by a band across the square instead of becoming two
            // separate triangles.
            int a = cT(), b = tR(), c = cR(), d = cB(), e = bL(), f = cL();
            MeshFromPoints({a, b, c, d, e, f});
            break;
        }
        case 6: {
            int a = cT(), b = tR(), c = bR(), d = cB();
            MeshFromPoints({a, b, c, d});
            break;
        }
        case 7: {
            int a = cT(), b = tR(), c = bR(), d = bL(), e = cL();
            MeshFromPoints({a, b, c, d, e});
            break;
        }
        case 8: {
            int a = tL(), b = cT(), c = cL();
            MeshFromPoints({a, b, c});
            break;
        }
        case 9: {
            int a = tL(), b = cT(), c = cB(), d = bL();
            MeshFromPoints({a, b, c, d});
            break;
        }
        case 10: {
            int a = tL(), b = cT(), c = cR(), d = bR(), e = cB(), f = cL();
            MeshFromPoints({a, b, c, d, e, f});
            break;
        }
        case 11: {
            int a = tL(), b = cT(), c = cR(), d = bR(), e = bL();
            MeshFromPoints({a, b, c, d, e});
            break;
        }
        case 12: {
            int a = tL(), b = tR(), c = cR(), d = cL();
            MeshFromPoints({a, b, c, d});
            break;
        }
        case 13: {
            int a = tL(), b = tR(), c = cR(), d = cB(), e = bL();
            MeshFromPoints({a, b, c, d, e});
            break;
        }
        case 14: {
            int a = tL(), b = tR(), c = bR(), d = cB(), e = cL();
            MeshFromPoints({a, b, c, d, e});
            break;
        }
        case 15: {
            // Inside the sand: none of these can be on an outline.
            int a = tL(), b = tR(), c = bR(), d = bL();
            MeshFromPoints({a, b, c, d});
            // Marked as visited, they are passed over both as a start and as a next point when
            // outlines are traced.
            for (const int corner : {a, b, c, d}) checkedVertices[std::size_t(corner)] = true;
            break;
        }
        default:
            break;
    }
}

void MeshGenerator::MeshFromPoints(std::initializer_list<int> points) {
    const int* p = points.begin();
    // The polygon is fanned out from its first point: a, b, c, d, e becomes abc, acd and ade.
    for (std::size_t i = 2; i < points.size(); ++i) AddTriangle(p[0], p[i - 1], p[i]);
}

void MeshGenerator::AddTriangle(int a, int b, int c) {
    triangles.insert(triangles.end(), {a, b, c});
    const Triangle triangle{a, b, c};
    for (const int vertex : {a, b, c}) triangleDictionary[std::size_t(vertex)].push_back(triangle);
}

// Walks from an unvisited vertex along outline edges until no unvisited neighbour is left, then
// adds the start again to close the loop: 4, 7, 9 is stored as 4, 7, 9, 4. The start is marked
// before the walk so that the walk cannot step back onto it early.
void MeshGenerator::CalculateMeshOutlines() {
    for (int vertex = 0; vertex < int(vertices.size()); ++vertex) {
        if (checkedVertices[std::size_t(vertex)]) continue;
        int next = GetConnectedOutlineVertex(vertex);
        if (next < 0) continue;
        checkedVertices[std::size_t(vertex)] = true;
        std::vector<int>& outline = outlines.emplace_back(std::vector<int>{vertex});
        while (next >= 0) {
            outline.push_back(next);
            checkedVertices[std::size_t(next)] = true;
            next = GetConnectedOutlineVertex(next);
        }
        outline.push_back(vertex);
    }
}

int MeshGenerator::GetConnectedOutlineVertex(int vertexIndex) const {
    for (const Triangle& triangle : triangleDictionary[std::size_t(vertexIndex)]) {
        for (int j = 0; j < 3; ++j) {
            const int other = triangle[j];
            if (other == vertexIndex || checkedVertices[std::size_t(other)]) continue;
            if (IsOutlineEdge(vertexIndex, other)) return other;
        }
    }
    return -1;
}

// An edge on the rim belongs to one triangle, an inner one to two. The diagonal of a full square
// lies in both of its triangles and is rejected at the second.
bool MeshGenerator::IsOutlineEdge(int vertexA, int vertexB) const {
    int shared = 0;
    for (const Triangle& triangle : triangleDictionary[std::size_t(vertexA)]) {
        if (triangle.Contains(vertexB) && ++shared > 1) return false;
    }
    return shared == 1;
}

void MeshGenerator::CreateWallsAndPaths() {
    CalculateMeshOutlines();
    // The far edge of a wall is shifted in y as well as z: an offset of 0.4 gives (0, 0.4, 0.4).
    const Vector3 depth(0, volumeOffset, volumeOffset);
    std::vector<Vector3> wallVertices;
    std::vector<int> wallTriangles;
    std::vector<Loop> paths;
    paths.reserve(outlines.size());
    for (const std::vector<int>& outline : outlines) {
        Loop& path = paths.emplace_back();
        // A closed outline of 4 entries gives 3 walls and 3 path points, so the repeated start
        // does not enter the path twice.
        for (std::size_t j = 0; j + 1 < outline.size(); ++j) {
            const int i = int(wallVertices.size());
            const Vector3 p = vertices[std::size_t(outline[j])];
            const Vector3 q = vertices[std::size_t(outline[j + 1])];
            // Neighbouring walls share no vertices. Each has p, q and the same two moved by depth,
            // at i to i + 3, and both of its triangles are wound the same way.
            wallVertices.insert(wallVertices.end(), {p, q, p + depth, q + depth});
            wallTriangles.insert(wallTriangles.end(), {i, i + 3, i + 2, i + 1, i + 3, i});
            path.emplace_back(p.x, p.y);
        }
    }
    if (wallCollider) wallCollider->SetPaths(std::move(paths));

    auto mesh = std::make_shared<Mesh>();
    mesh->SetVertices(std::move(wallVertices));
    mesh->SetTriangles(std::move(wallTriangles));
    mesh->RecalculateNormals();
    if (walls) walls->SetMesh(std::move(mesh));
}

}  // namespace Drennick
