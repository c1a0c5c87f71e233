#include "level_world/sand_liquid/mesh_generator.h"

#include "engine/physics/2d/physics_2d.h"
#include "sand_test.h"

namespace Drennick {
namespace {

/// A generator over renderers and a collider of its own, and the grids to feed it.
class SandMeshTest : public SandTest {
protected:
    SandMeshTest() {
        const Ref<SceneObject> sand = Spawn(R"({"MeshRenderer": {}, "PolygonCollider2D": {},
                                                 "children": {"Walls": {"MeshRenderer": {}}}})");
        front = sand->GetComponent<MeshRenderer>();
        walls = sand->GetTransform()->Find("Walls")->GetComponent<MeshRenderer>();
        collider = sand->GetComponent<PolygonCollider2D>();
        generator.emplace(front, walls, collider, 0.4f);
    }

    /// A fresh field: full inside, half full on its rim.
    static DensityMap Field(int columns, int rows) {
        DensityMap map(columns, rows, 1);
        for (int x = 0; x < columns; ++x) {
            for (int y = 0; y < rows; ++y) {
                if (x == 0 || y == 0 || x == columns - 1 || y == rows - 1) map.At(x, y) = 0.5f;
            }
        }
        return map;
    }

    static Rect Bounds(const Loop& path) {
        Vector2 low(Mathf::infinity), high(-Mathf::infinity);
        for (const Vector2& point : path) {
            low = glm::min(low, point);
            high = glm::max(high, point);
        }
        return Rect::FromMinMax(low, high);
    }

    Ref<MeshRenderer> front;
    Ref<MeshRenderer> walls;
    Ref<PolygonCollider2D> collider;
    std::optional<MeshGenerator> generator;
};

TEST_F(SandMeshTest, AFreshFieldIsOneLoopJustInsideItsRim) {
    const float cell = 0.8f;
    generator->GenerateMesh(Field(19, 13), cell);

    ASSERT_EQ(collider->PathCount(), 1);
    const Rect bounds = Bounds(collider->GetPath(0));
    // The crossings lie 0.4 of a cell in from the rim nodes, which are half a cell in from the field's edge.
    EXPECT_NEAR(bounds.Min().x, -19 * cell / 2 + 0.9f * cell, 1e-4f);
    EXPECT_NEAR(bounds.Max().x, 19 * cell / 2 - 0.9f * cell, 1e-4f);
    EXPECT_NEAR(bounds.Min().y, -13 * cell / 2 + 0.9f * cell, 1e-4f);
    EXPECT_NEAR(bounds.Max().y, 13 * cell / 2 - 0.9f * cell, 1e-4f);
    EXPECT_GT(front->GetMesh()->TriangleCount(), 0);
    EXPECT_EQ(walls->GetMesh()->Vertices().size(), 4 * collider->GetPath(0).size());
    EXPECT_EQ(collider->GetPhysicsMaterial().friction, 0);
    EXPECT_EQ(collider->GetPhysicsMaterial().bounciness, 0);

    // The texture runs from the first node to the last.
    for (const Vector2& uv : front->GetMesh()->Uvs()) {
        EXPECT_GE(uv.x, 0);
        EXPECT_LE(uv.x, 1);
    }
}

TEST_F(SandMeshTest, NoSandLeavesNothing) {
    generator->GenerateMesh(Field(6, 6), 1);
    ASSERT_EQ(collider->PathCount(), 1);

    generator->GenerateMesh(DensityMap(6, 6, 0.69f), 1);
    EXPECT_EQ(collider->PathCount(), 0);
    EXPECT_EQ(front->GetMesh()->TriangleCount(), 0);
    EXPECT_EQ(walls->GetMesh()->TriangleCount(), 0);
}

TEST_F(SandMeshTest, AValueOfExactlyTheIsoLevelIsSand) {
    DensityMap map = Field(6, 6);
    for (int x = 1; x < 5; ++x) {
        for (int y = 1; y < 5; ++y) map.At(x, y) = MeshGenerator::isoLevel;
    }
    generator->GenerateMesh(map, 1);
    EXPECT_EQ(collider->PathCount(), 1);
    EXPECT_GT(front->GetMesh()->TriangleCount(), 0);
}

TEST_F(SandMeshTest, SeparateAreasAndHolesGiveALoopEach) {
    DensityMap apart = Field(12, 6);
    for (int y = 0; y < 6; ++y) apart.At(6, y) = 0;
    generator->GenerateMesh(apart, 1);
    EXPECT_EQ(collider->PathCount(), 2);

    DensityMap holed = Field(9, 9);
    for (int x = 3; x <= 5; ++x) {
        for (int y = 3; y <= 5; ++y) holed.At(x, y) = 0;
    }
    generator->GenerateMesh(holed, 1);
    ASSERT_EQ(collider->PathCount(), 2);
    // The collider is solid between the loops and open inside the hole.
    EXPECT_TRUE(Physics2D::OverlapPoint({0, 0}).empty());
    EXPECT_FALSE(Physics2D::OverlapPoint({-2.5f, 0}).empty());
}

TEST_F(SandMeshTest, DiagonalCornersJoinThroughTheSquare) {
    DensityMap map(2, 2, 0);
    map.At(0, 0) = 1;
    map.At(1, 1) = 1;
    generator->GenerateMesh(map, 1);
    // Configuration 5: one six-point polygon, fanned into four triangles.
    EXPECT_EQ(generator->Triangles().size(), 12u);
    EXPECT_EQ(generator->Vertices().size(), 6u);
    EXPECT_EQ(collider->PathCount(), 1);
}

}  // namespace
}  // namespace Drennick
