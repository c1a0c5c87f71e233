#pragma once

#include "engine/engine.h"

namespace Modules::General {

/// Whatever a path holds: an object template, a shared asset, or nothing.
struct LoadedAsset {
    static LoadedAsset Load(const std::string& path);

    explicit operator bool() const { return object || asset; }

    /// A `shared_ptr` for an asset type; a `Ref` for `SceneObject` or a component. Nothing when it is no `T`.
    template <class T>
    auto As() const {
        if constexpr (std::derived_from<T, Engine::Asset>) {
            // One picture file serves as a texture and as a sprite.
            const std::shared_ptr<T> same = std::dynamic_pointer_cast<T>(asset);
            return same || !asset || asset->AssetPath().empty() ? same : Assets().Load<T>(asset->AssetPath());
        } else if constexpr (std::same_as<T, SceneObject>) {
            return object;
        } else {
            return object ? object->GetComponent<T>() : nullptr;
        }
    }

    /// A copy of the template in the scene, or of the data asset.
    LoadedAsset Copy() const;

    Ref<SceneObject> object;
    std::shared_ptr<Engine::Asset> asset;
};

}  // namespace Modules::General
