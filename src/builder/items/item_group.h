#pragma once

#include "builder/data/builder_data.h"
#include "builder/service/hub_link.h"

namespace Modules::UiKit::Builder {

class ItemGroup;
class ItemGroupZeroBuilding;

/// The object that shows one variant of an item.
struct ItemGroupVariant {
    void SetItemGroup(const Ref<ItemGroup>& newItemGroup) { itemGroup = newItemGroup; }
    /// The ids that `variantId` may take.
    std::vector<std::string> GetItemVariantIds() const;

    Ref<ItemGroup> itemGroup;
    std::string variantId;
    Ref<SceneObject> variantObject;

    AUTHORED_RECORD(ItemGroupVariant, itemGroup, variantId, variantObject);
};

/// One item in the scene: a ruin at first, and then the previewed or the chosen variant.
class ItemGroup : public Behaviour {
public:
    const std::string& ItemId() const { return itemId; }
    const Ref<Transform>& CameraAnchor() const { return cameraAnchor; }
    const std::vector<ItemGroupVariant>& Variants() const { return variants; }
    int GetCount() const { return static_cast<int>(variants.size()); }

    void TryShowVariantImmediately(const std::string& variantId);
    /// Calls back when the ruin is gone; at once without one.
    void PlayZeroBuildingDestroying(Callback<> onFinish);

    // For authoring.
    /// What the name of a variant's object implies: one that ends in "_ads" costs a video.
    ItemUnlockType GetUnlockType(int index) const;
    virtual std::vector<std::string> GetAllItemIds() const { return BuilderData::Instance()->GetAllItemIds(); }
    virtual void OnValidated();

protected:
    void OnCreated() override;
    void OnActivated() override;
    void OnDeactivated() override { events.Leave(this); }
    virtual void BuilderEvents_OnItemVariantPreviewed(const ItemVariantPreviewInfo& info);
    virtual void SetAvailableWhenVisibleRootsActive(bool isActive);

    /// Hides the other variants, and gives the transform of this one at full size.
    Ref<Transform> ShowOnly(const std::string& variantId);
    /// Shows a variant squashed to `startHeight`, and lets it spring up.
    void PopUp(const std::string& variantId, float startHeight, float duration, Ease ease);

    HubLink events;

private:
    std::string itemId;
    std::vector<ItemGroupVariant> variants;
    Ref<Transform> cameraAnchor;
    std::vector<Ref<SceneObject>> availableWhenVisibleRoots;
    Ref<ItemGroupZeroBuilding> zeroBuilding;

    AUTHORED_FIELDS(ItemGroup, Behaviour, itemId, variants, cameraAnchor, availableWhenVisibleRoots, zeroBuilding);
};

}  // namespace Modules::UiKit::Builder
