#pragma once

#include <any>

#include "engine/animation/animator_controller.h"
#include "game_services/assets/asset_services.h"

namespace Kestro::Gui {

/// A model made ready to be shown on its own: `sceneObject` stands at the model's middle.
struct ItemUnlockObject {
    Ref<SceneObject> sceneObject;
    /// Where the model's feet are, below `sceneObject`.
    Vector3 bottomLocalPosition{0};
};

/// How an unlocked item of one kind is shown.
struct ItemUnlockTypeSettings {
    float cameraDistance = 0;
    std::shared_ptr<AnimatorController> runtimeAnimatorController;

    AUTHORED_RECORD(ItemUnlockTypeSettings, cameraDistance, runtimeAnimatorController);
};

/// Makes the model of an unlocked skin, connector or pet.
class ItemUnlockObjectFactory {
public:
    explicit ItemUnlockObjectFactory(Services::IAssetServices& assetServices);

    Ref<SceneObject> Create(Services::PlumberSkinType type, const Ref<Transform>& parent);
    Ref<SceneObject> Create(Services::ConnectorType type, const Ref<Transform>& parent);
    Ref<SceneObject> Create(Services::PetType type, const Ref<Transform>& parent);
    /// `itemEnum` holds a plumber skin, connector or pet type.
    Ref<SceneObject> SpawnByEnumType(const std::any& itemEnum);

    /// Puts `source` under a new object at the middle of its meshes' height.
    static ItemUnlockObject CreateMeshCenterWrapper(const Ref<SceneObject>& source);

private:
    Ref<Services::PlumberSkinAssetService> plumberSkins;
    Ref<Services::ConnectorSkinAssetService> connectorSkins;
    Ref<Services::PetSkinAssetService> petSkins;
};

}  // namespace Kestro::Gui
