#pragma once

#include "engine/engine.h"
#include "engine/render/camera.h"

namespace Modules::UiKit::Builder {

class ItemGroup;
class LocationController;

/// Where in the scene an item is.
struct ItemQueryData {
    std::string itemId;
    Ref<LocationController> parentLocationController;
    Ref<ItemGroup> itemGroup;
};

/// The root of the builder's scene.
class BuilderController : public Behaviour {
public:
    /// The one made last.
    static Ref<BuilderController> Instance() { return Slot<Ref<BuilderController>>(); }
    /// The parent of what is spawned into the builder's world.
    static Ref<Transform> GameRoot();

    const Ref<SceneObject>& LocationUnlockVfx() const { return locationUnlockVfx; }
    const Ref<Camera>& BuilderCamera() const { return fairCamera; }
    /// What carries the camera: move this, not the camera.
    Ref<Transform> CameraCarrier() const;

    std::optional<ItemQueryData> QueryItem(const std::string& itemId) const;
    Ref<LocationController> FindLocationController(const std::string& locationId) const;
    /// The first of the locations that are open from the start.
    Ref<LocationController> HomeLocation() const;

private:
    void OnCreated() override;

    Ref<SceneObject> locationUnlockVfx;
    Ref<Camera> fairCamera;
    std::vector<Ref<LocationController>> locationItemsControllers;

    AUTHORED_FIELDS(BuilderController, Behaviour, locationUnlockVfx, fairCamera);
};

}  // namespace Modules::UiKit::Builder
