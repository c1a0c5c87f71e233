/*
 * Turns an item's type into a scene object by passing it to the asset service of its kind, and can
 * wrap a model so that it is handled by its middle height. The two steps are independent: spawning
 * does not wrap, so a caller that wants the wrapper passes the spawned object on.
 */
#include "rewards/unlock/item_unlock_object_factory.h"

#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"

namespace Kestro::Gui {

using namespace Services;

ItemUnlockObjectFactory::ItemUnlockObjectFactory(IAssetServices& assetServices)
    : plumberSkins(assetServices.PlumberSkinAssetService()),
      connectorSkins(assetServices.ConnectorSkinAssetService()),
      petSkins(assetServices.PetSkinAssetService()) {}

Ref<SceneObject> ItemUnlockObjectFactory::Create(PlumberSkinType type, const Ref<Transform>& parent) {
    return plumberSkins->InstantiateSkin(type, parent);
}

Ref<SceneObject> ItemUnlockObjectFactory::Create(ConnectorType type, const Ref<Transform>& parent) {
    return connectorSkins->InstantiateSkin(type, parent);
}

Ref<SceneObject> ItemUnlockObjectFactory::Create(PetType type, const Ref<Transform>& parent) {
    return petSkins->InstantiateSkin(type, parent);
}

Ref<SceneObject> ItemUnlockObjectFactory::SpawnByEnumType(const std::any& itemEnum) {
    // The pointer form of any_cast gives null on a mismatch instead of throwing, so the kinds can
    // be tried in turn. The held type must match exactly; an empty value or a plain int ends in
    // the throw.
    if (const auto* plumber = std::any_cast<PlumberSkinType>(&itemEnum)) return Create(*plumber, nullptr);
    if (const auto* connector = std::any_cast<ConnectorType>(&itemEnum)) return Create(*connector, nullptr);
    if (const auto* pet = std::any_cast<PetType>(&itemEnum)) return Create(*pet, nullptr);
    throw OutOfRangeError("itemEnum");
}

ItemUnlockObject ItemUnlockObjectFactory::CreateMeshCenterWrapper(const Ref<SceneObject>& source) {
    const Ref<Transform> sourceTransform = source->GetTransform();
    const Matrix4 toSource = sourceTransform->WorldToLocal();
    Bounds box;
    for (const Ref<MeshRenderer>& renderer : sourceTransform->GetComponentsInChildren<MeshRenderer>(true)) {
        if (!renderer->GetMesh()) continue;
        const Bounds mesh = renderer->GetMesh()->GetBounds();
        // Brings each mesh's corners into the source's own space, so that the heights of all its
        // meshes can be joined in one box.
        const Matrix4 meshToSource = toSource * renderer->GetTransform()->LocalToWorld();
        box.Encapsulate(MultiplyPoint(meshToSource, mesh.Min()));
        box.Encapsulate(MultiplyPoint(meshToSource, mesh.Max()));
    }

    const Ref<SceneObject> wrapper = SceneObject::Create(source->Name() + "_mesh_center_wrapper", sourceTransform);
    const Ref<Transform> wrapperTransform = wrapper->GetTransform();
    // Only the height is centred; x and z stay on the source's pivot. A box from y = 0 to y = 2
    // puts the wrapper at y = 1 and gives a bottom of -1.
    wrapperTransform->SetLocalPosition({0, box.center.y, 0});
    // The wrapper was made as a child to be placed in the source's space. It has to leave before
    // the source goes under it, or each would be the other's parent.
    wrapperTransform->SetParent(nullptr, true);
    sourceTransform->SetParent(wrapperTransform, true);
    return {wrapper, {0, -box.size.y / 2, 0}};
}

}  // namespace Kestro::Gui
