#pragma once

#include "level_world/sand_liquid/density_map.h"

namespace Engine {
class Mesh;
class MeshRenderer;
class PolygonCollider2D;
}  // namespace Engine

namespace Drennick {

/// Turns a density grid into the sand's front mesh, its side walls and the loops of its collider, by marching squares
/// with linear interpolation of the crossings. The outlines are traced through the triangles that share each vertex.
class MeshGenerator {
public:
    /// Grid values at or above it are sand.
    static constexpr float isoLevel = 0.7f;

    /// Three vertices of the front mesh.
    struct Triangle {
        int vertexIndexA = 0;
        int vertexIndexB = 0;
        int vertexIndexC = 0;

        int operator[](int i) const { return i == 0 ? vertexIndexA : i == 1 ? vertexIndexB : vertexIndexC; }
        bool Contains(int vertexIndex) const {
            return vertexIndexA == vertexIndex || vertexIndexB == vertexIndex || vertexIndexC == vertexIndex;
        }
    };

    /// `volume` is how deep the walls reach, in world units. The collider is made frictionless and dead, so that drops
    /// slide along the sand without bouncing.
    MeshGenerator(Ref<MeshRenderer> frontMesh, Ref<MeshRenderer> sideMesh, Ref<PolygonCollider2D> collider,
                  float volume);

    /// Rebuilds everything from the grid; `squareSize` is the distance between its nodes. The grid must be at least
    /// two nodes wide and high.
    void GenerateMesh(const DensityMap& map, float squareSize);

    /// The closed loops of the last generation, as vertex indices whose last repeats the first.
    const std::vector<std::vector<int>>& Outlines() const { return outlines; }
    const std::vector<Vector3>& Vertices() const { return vertices; }
    const std::vector<int>& Triangles() const { return triangles; }

private:
    // Where each grid node and each crossing on its upper and right edges has gone among the vertices; -1 for none.
    struct NodeIndices {
        int control = -1;
        int above = -1;
        int right = -1;
    };

    void BuildGrid(const DensityMap& map, float squareSize);
    void TriangulateSquare(int x, int y);
    int Vertex(int x, int y, int which);
    void MeshFromPoints(std::initializer_list<int> points);
    void AddTriangle(int a, int b, int c);
    void CalculateMeshOutlines();
    int GetConnectedOutlineVertex(int vertexIndex) const;
    bool IsOutlineEdge(int vertexA, int vertexB) const;
    void CreateWallsAndPaths();

    Ref<MeshRenderer> front;
    Ref<MeshRenderer> walls;
    Ref<PolygonCollider2D> wallCollider;
    float volumeOffset = 0.4f;

    int columns = 0;
    int rows = 0;
    float spacing = 1;
    Vector2 origin{0};  ///< Of node [0, 0].
    const DensityMap* grid = nullptr;
    std::vector<NodeIndices> nodes;
    std::vector<std::vector<Triangle>> triangleDictionary;  ///< By vertex index.
    std::vector<std::vector<int>> outlines;
    std::vector<bool> checkedVertices;
    std::vector<Vector3> vertices;
    std::vector<Vector2> uvs;
    std::vector<int> triangles;
};

}  // namespace Drennick
