/*
 * Finds effect templates by shape and then by kind, and places copies of them under an anchor.
 */
#include "builder/data/builder_vfx_data.h"

namespace Modules::UiKit::Builder {

std::vector<std::string> ItemGroupVfxAnchor::AllFxList() {
    return BuilderVfxData::Instance()->VfxKeys();
}

Ref<SceneObject> BuilderVfxData::Get(const std::string& key, ItemGroupVfxType type) const {
    const auto* effects = vfx.Find(key);
    // An unknown shape ends here with null; GetOr covers a known shape that lacks this kind.
    return effects ? effects->GetOr(type) : nullptr;
}

Ref<SceneObject> BuilderVfxData::GetInstantiated(const ItemGroupVfxAnchor& anchor, ItemGroupVfxType type) const {
    const Ref<SceneObject> effect = Get(anchor.shape, type);
    return effect ? Instantiate(effect, anchor.anchor) : nullptr;
}

}  // namespace Modules::UiKit::Builder
