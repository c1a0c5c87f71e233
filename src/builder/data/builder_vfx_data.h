#pragma once

#include "engine/engine.h"
#include "framework/singletons/scriptable_singleton.h"

namespace Modules::UiKit::Builder {

/// When an effect plays: while the item waits for a choice, at each preview, and when it is built.
enum class ItemGroupVfxType { None = 0, Spot = 1, Switch = 2, Get = 3 };
ENUM_NAMES(ItemGroupVfxType, None, Spot, Switch, Get);

/// Where an item's effects appear, and which family of them.
struct ItemGroupVfxAnchor {
    static std::vector<std::string> AllFxList();

    Ref<Transform> anchor;
    std::string shape;

    AUTHORED_RECORD(ItemGroupVfxAnchor, anchor, shape);
};

/// The effect templates of the item groups, by shape and kind.
class BuilderVfxData : public General::ScriptableSingleton<BuilderVfxData> {
public:
    std::vector<std::string> VfxKeys() const { return vfx.Keys(); }
    Ref<SceneObject> Get(const std::string& key, ItemGroupVfxType type) const;
    /// Nothing when the anchor's shape has no such effect.
    Ref<SceneObject> GetInstantiated(const ItemGroupVfxAnchor& anchor, ItemGroupVfxType type) const;

private:
    OrderedMap<std::string, OrderedMap<ItemGroupVfxType, Ref<SceneObject>>> vfx;

    AUTHORED_FIELDS(BuilderVfxData, Asset, vfx);
};

}  // namespace Modules::UiKit::Builder
