#pragma once

#include "engine/render/draw_list.h"
#include "engine/render/texture.h"

namespace Engine {

/// A picture with a pivot, a size in the world and a nine-slice border. It loads from an SVG or a PNG.
class Sprite : public Asset {
public:
    explicit Sprite(std::shared_ptr<Texture> texture);

    bool IsReloadable() const override { return texture && texture->IsReloadable(); }

    /// In the picture's own pixels.
    Vector2 Size() const { return texture->Size(); }
    bool HasBorder() const { return border != Vector4(0); }

    /// Appends up to nine quads that fill `rect`; one pixel of the border covers `borderScale` units.
    void AppendSliced(std::vector<BatchVertex>& vertices, const Rect& rect, Color color, float borderScale = 1) const;

    std::shared_ptr<Texture> texture;
    Vector4 border{0};  ///< Left, bottom, right and top, in pixels.
    Vector2 pivot{0.5f};
    float pixelsPerUnit = 100;
};

}  // namespace Engine
