#pragma once

#include "engine/engine.h"
#include "engine/tween/tween.h"

namespace Modules::UiKit::Builder {

/// How a locked location looks: bare ground under a bobbing icon.
class LocationLockVisual : public Behaviour {
public:
    void SetLockedImmediately(bool isLocked);
    /// The icon flies up to the camera and shrinks away, and then the ground changes.
    Sequence UnlockAnimated();
    void SetTerrainActive(bool isActive);
    void SetStaticRootsActive(bool isActive);

private:
    void OnCreated() override;
    void ShowGround(bool isLocked);

    Ref<Transform> buildingIconTransform;
    Ref<SceneObject> terrainRoot;
    std::vector<Ref<SceneObject>> earthStaticRoots;
    Vector3 savedBuildingIconLocalPosition{0};
    Quaternion savedBuildingIconLocalRotation;

    AUTHORED_FIELDS(LocationLockVisual, Behaviour, buildingIconTransform, terrainRoot, earthStaticRoots);
};

}  // namespace Modules::UiKit::Builder
