/*
 * Declares a component that follows one item's preview and unlock events and keeps hold of the
 * spot effects it has spawned.
 */
#pragma once

#include "builder/data/builder_vfx_data.h"
#include "builder/service/hub_link.h"

namespace Modules::UiKit::Builder {

class ItemGroup;

/// The effects around an item while the player chooses its variant.
class ItemGroupVfx : public Behaviour {
protected:
    void OnCreated() override;
    void OnActivated() override;
    void OnDeactivated() override { events.Leave(this); }
    virtual void DisposePreviewVfxs();
    virtual void BuilderEvents_OnItemPreviewStarted(const std::string& itemId);
    virtual void BuilderEvents_OnItemVariantPreviewed(const ItemVariantPreviewInfo& info);
    virtual void BuilderEvents_OnItemUnlocked(const ItemUnlockInfo& info);

private:
    std::vector<Ref<SceneObject>> Spawn(ItemGroupVfxType type) const;

    // Authored places for effects; Spawn makes at most one at each per call.
    std::vector<ItemGroupVfxAnchor> anchors;
    Ref<ItemGroup> itemGroup;
    // Holds only the spot effects. The other kinds go straight to a timed Destroy and are not
    // tracked.
    std::vector<Ref<SceneObject>> previewVfxs;
    HubLink events;

    AUTHORED_FIELDS(ItemGroupVfx, Behaviour, anchors);
};

}  // namespace Modules::UiKit::Builder
