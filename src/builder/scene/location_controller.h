#pragma once

#include "builder/service/hub_link.h"
#include "engine/tween/tween.h"

namespace Modules::UiKit::Builder {

class ItemGroup;
class LocationLockVisual;

/// One part of the town, with its items and decor. What lies under objects named "..._initial" shows only once it is
/// open, and drops into place when it is revealed.
class LocationController : public Behaviour {
public:
    static std::vector<std::string> GetAllLocationIds();

    const std::string& LocationId() const { return locationId; }
    /// The camera pose that frames the whole location.
    const Ref<Transform>& CameraAnchor() const { return cameraAnchor; }
    Ref<ItemGroup> FindItemGroup(const std::string& itemId) const;
    std::vector<std::string> GetItemGroupIds() const;
    Ref<LocationLockVisual> GetLockVisual() const;

    void InitializeLockedState(bool isLocked);
    /// The provider gives an item's variant, or nothing for one that is not built.
    void ShowUnlockedItemsImmediately(const std::function<std::string(const std::string&)>& unlockedVariantProvider);
    Sequence CreateInitialRootsShowSequence();

private:
    struct LocalParams {
        Vector3 position;
        Vector3 scale;
    };

    void OnCreated() override;
    void OnActivated() override;
    void OnDeactivated() override;
    void InitializeDecorObjects(const Ref<Transform>& root);
    void BuilderEvents_OnLocationVisualUnlockStarted(const std::string& unlockedLocationId);
    void AddDrop(const Sequence& sequence, const Ref<Transform>& child, float time);

    std::string locationId;
    Ref<Transform> cameraAnchor;
    Ref<Transform> decorRoot;
    std::vector<Ref<ItemGroup>> itemGroups;
    std::vector<Ref<Transform>> initialRoots;
    OrderedMap<Ref<Transform>, LocalParams> savedInitialChilderLocalParams;
    HubLink events;

    AUTHORED_FIELDS(LocationController, Behaviour, locationId, cameraAnchor, decorRoot);
};

}  // namespace Modules::UiKit::Builder
