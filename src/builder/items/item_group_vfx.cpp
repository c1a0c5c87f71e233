/*
 * Spawns effects at an item's anchors in answer to the builder's events. The start of a preview
 * leaves spot effects standing, while a previewed variant or an unlock adds effects that are
 * destroyed after a fixed delay. The spots stay in a list until a preview starts on another item
 * or this item is unlocked.
 */
#include "builder/items/item_group_vfx.h"

#include "builder/items/item_group.h"
#include "builder/scene/scene_helpers.h"

namespace Modules::UiKit::Builder {

namespace {

constexpr float switchLifetime = 4;
constexpr float getLifetime = 2;

}  // namespace

void ItemGroupVfx::OnCreated() {
    // The group's id filters the events in all three handlers, so it must be found before the
    // first one arrives.
    itemGroup = RequireSibling<ItemGroup>(*this);
}

void ItemGroupVfx::OnActivated() {
    events.Join();
    events->ItemPreviewStarted.Add(this, &ItemGroupVfx::BuilderEvents_OnItemPreviewStarted);
    events->ItemVariantPreviewed.Add(this, &ItemGroupVfx::BuilderEvents_OnItemVariantPreviewed);
    events->ItemUnlocked.Add(this, &ItemGroupVfx::BuilderEvents_OnItemUnlocked);
}

std::vector<Ref<SceneObject>> ItemGroupVfx::Spawn(ItemGroupVfxType type) const {
    std::vector<Ref<SceneObject>> effects;
    for (const ItemGroupVfxAnchor& anchor : anchors) {
        // An anchor may yield no effect for a type; a null result is skipped, so the list holds
        // only real objects.
        if (const auto effect = BuilderVfxData::Instance()->GetInstantiated(anchor, type)) effects.push_back(effect);
    }
    return effects;
}

void ItemGroupVfx::DisposePreviewVfxs() {
    // The list is emptied as it is read, so a second call finds nothing to destroy again.
    for (const Ref<SceneObject>& effect : std::exchange(previewVfxs, {})) Destroy(effect);
}

void ItemGroupVfx::BuilderEvents_OnItemPreviewStarted(const std::string& itemId) {
    if (itemId != itemGroup->ItemId()) return DisposePreviewVfxs();
    for (const Ref<SceneObject>& effect : Spawn(ItemGroupVfxType::Spot)) previewVfxs.push_back(effect);
}

void ItemGroupVfx::BuilderEvents_OnItemVariantPreviewed(const ItemVariantPreviewInfo& info) {
    if (info.itemId != itemGroup->ItemId()) return;
    for (const Ref<SceneObject>& effect : Spawn(ItemGroupVfxType::Switch)) Destroy(effect, switchLifetime);
}

void ItemGroupVfx::BuilderEvents_OnItemUnlocked(const ItemUnlockInfo& info) {
    if (info.itemId != itemGroup->ItemId()) return;
    for (const Ref<SceneObject>& effect : Spawn(ItemGroupVfxType::Get)) Destroy(effect, getLifetime);
    DisposePreviewVfxs();
}

}  // namespace Modules::UiKit::Builder
