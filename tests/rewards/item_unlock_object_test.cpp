/*
 * Checks the wrapper that is put around a model so that it can be handled by its middle, using one
 * scaled mesh whose bounds are easy to work out by hand.
 */
#include "rewards/unlock/item_unlock_object_factory.h"

#include "engine/render/mesh_renderer.h"
#include "support/engine_test.h"

namespace Kestro::Gui {
namespace {

class ItemUnlockObjectTest : public EngineTest {};

TEST_F(ItemUnlockObjectTest, TheWrapperStandsAtTheMiddleOfTheMeshesFromTheOriginUp) {
    const Ref<SceneObject> source = SceneObject::Create("Skin");
    source->GetTransform()->SetPosition({5, 1, 0});
    const Ref<SceneObject> part = SceneObject::Create("Body", source->GetTransform());
    part->GetTransform()->SetLocalPosition({0, 2, 0});
    part->GetTransform()->SetLocalScale(Vector3(2));
    auto mesh = std::make_shared<Mesh>();
    mesh->SetBounds(Bounds::FromMinMax({-1, 0, -1}, {1, 1.5f, 1}));  // 2 to 5 above the source's origin
    part->AddComponent<MeshRenderer>()->SetMesh(mesh);

    const ItemUnlockObject wrapped = ItemUnlockObjectFactory::CreateMeshCenterWrapper(source);
    EXPECT_EQ(wrapped.sceneObject->Name(), "Skin_mesh_center_wrapper");
    EXPECT_FALSE(wrapped.sceneObject->GetTransform()->Parent());
    EXPECT_EQ(source->GetTransform()->Parent(), wrapped.sceneObject->GetTransform());
    // The mesh spans 2 to 5 above the source, but the height is counted from the source's origin,
    // so it runs from 0 to 5 with its middle at 2.5, not 3.5. In the world that is 1 + 2.5 = 3.5,
    // and the bottom lies 2.5 below the wrapper.
    const Vector3 middle = wrapped.sceneObject->GetTransform()->Position();
    EXPECT_NEAR(middle.x, 5, 1e-4);
    EXPECT_NEAR(middle.y, 1 + 2.5f, 1e-4);
    EXPECT_NEAR(wrapped.bottomLocalPosition.y, -2.5f, 1e-4);
    EXPECT_NEAR(source->GetTransform()->Position().y, 1, 1e-4);
}

}  // namespace
}  // namespace Kestro::Gui
