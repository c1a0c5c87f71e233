#pragma once

#include "engine/render/material.h"

/// A material's baked light, under whichever of its two names the shader uses.
namespace Modules::General::MaterialExtension {

inline constexpr const char* LIGHTMAP_KEY = "_Lightmap";
inline constexpr const char* AO_KEY = "_AO";

inline bool IsAOMaterial(const Material& mat) {
    return mat.HasProperty(AO_KEY);
}

inline std::shared_ptr<Texture> GetLightmapTexture(const Material& mat) {
    return mat.GetTexture(mat.HasProperty(LIGHTMAP_KEY) ? LIGHTMAP_KEY : AO_KEY);
}

inline void SetLightmapTexture(Material& mat, std::shared_ptr<Texture> texture) {
    const char* key = mat.HasProperty(LIGHTMAP_KEY) ? LIGHTMAP_KEY : AO_KEY;
    if (mat.HasProperty(key)) mat.SetTexture(key, std::move(texture));
}

}  // namespace Modules::General::MaterialExtension
