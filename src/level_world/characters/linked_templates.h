#pragma once

#include "game_services/assets/asset_link_wrapper.h"
#include "game_services/assets/asset_loading_queue.h"

/// Loading and unloading for a data asset's map from skins to templates. A skin without an entry gives nothing.
namespace Drennick::LinkedTemplates {

template <class Skin>
using Map = OrderedMap<Skin, Kestro::Services::AssetLinkWrapper>;

template <class Skin>
Ref<SceneObject> Load(Map<Skin>& templates, Skin skin) {
    auto* entry = templates.Find(skin);
    if (!entry) return nullptr;
    return entry->link.template GetAsset<SceneObject>();
}

template <class Skin>
bool TryRequest(Map<Skin>& templates, Skin skin, Callback<> loaded) {
    auto* entry = templates.Find(skin);
    if (entry) Kestro::Services::AssetLoadingQueue::RequestAsset(entry->link, std::move(loaded));
    return entry != nullptr;
}

template <class Skin>
bool TryUnload(Map<Skin>& templates, Skin skin) {
    auto* entry = templates.Find(skin);
    if (entry) entry->link.Unload();
    return entry != nullptr;
}

}  // namespace Drennick::LinkedTemplates
