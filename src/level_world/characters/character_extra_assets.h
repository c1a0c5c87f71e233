#pragma once

#include "engine/render/texture.h"

namespace Drennick::Characters {

/// The two textures of a client's body: before fire has reached her, and after.
class CharacterExtraAssets : public Behaviour {
public:
    const std::shared_ptr<Texture>& normalTexture() const { return normalTexture2D; }
    const std::shared_ptr<Texture>& burnedTexture() const { return burnedTexture2D; }

private:
    std::shared_ptr<Texture> normalTexture2D;
    std::shared_ptr<Texture> burnedTexture2D;

    AUTHORED_FIELDS(CharacterExtraAssets, Behaviour, normalTexture2D, burnedTexture2D);
};

}  // namespace Drennick::Characters
