#pragma once

#include "engine/ui/graphics/graphic.h"

namespace Engine {

class Sprite;

/// The way in which an image appears as its fill amount rises. The round ways start at the top.
enum class FillMethod { None, Right, Left, Up, Down, Clockwise, CounterClockwise };
ENUM_NAMES(FillMethod, None, Right, Left, Up, Down, Clockwise, CounterClockwise);

/// A sprite, or a plain colour. A sprite with a border is sliced: its corners keep their size.
class Image : public Graphic {
public:
    const std::shared_ptr<Sprite>& GetSprite() const { return sprite; }
    void SetSprite(std::shared_ptr<Sprite> value) { Change(sprite, std::move(value)); }
    void SetFillAmount(float value) { Change(fillAmount, Mathf::Clamp01(value)); }

    Vector2 PreferredSize() const override;

private:
    std::vector<UiMesh> BuildMeshes(const Rect& rect) const override;
    void ApplyFill(UiMesh& mesh, const Rect& rect) const;

    std::shared_ptr<Sprite> sprite;
    bool preserveAspect = false;
    float borderScale = 1;
    FillMethod fill = FillMethod::None;
    float fillAmount = 1;

    AUTHORED_FIELDS(Image, Graphic, sprite, preserveAspect, borderScale, fill, fillAmount);
};

/// A texture, such as one that a camera draws into.
class RawImage : public Graphic {
public:
    const std::shared_ptr<Texture>& GetTexture() const { return texture; }
    void SetTexture(std::shared_ptr<Texture> value) { Change(texture, std::move(value)); }

private:
    std::vector<UiMesh> BuildMeshes(const Rect& rect) const override;

    std::shared_ptr<Texture> texture;
    Rect uvRect{0, 0, 1, 1};

    AUTHORED_FIELDS(RawImage, Graphic, texture, uvRect);
};

}  // namespace Engine
